#include "TestSupport.h"

#include "forms/Indlg.h"
#include "model/LiftTask.h"
#include "platform/RadioGroup.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

QPoint Centre(QWidget* w) { return w->rect().center(); }

// The click event comes only when the user changes the selection.
TEST(RadioGroupClick, OnlyAChangeOfSelectionRaisesIt)
{
    RadioGroup group("Units", { "metric", "empirial", "other" }, 1);
    group.resize(120, 90);
    group.show();
    int clicks = 0;
    group.onClick = [&] { ++clicks; };

    QTest::mouseClick(group.button(1), Qt::LeftButton, {}, Centre(group.button(1)));
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(group.button(1), Qt::LeftButton, {}, Centre(group.button(1)));
    EXPECT_EQ(clicks, 1) << "a click on the selected item";
    group.button(1)->setFocus();
    QTest::keyClick(group.button(1), Qt::Key_Space);
    EXPECT_EQ(clicks, 1) << "Space on the selected item";
    group.setItemIndex(0);
    EXPECT_EQ(clicks, 1) << "a selection by the program";
    QTest::mouseClick(group.button(0), Qt::LeftButton, {}, Centre(group.button(0)));
    EXPECT_EQ(clicks, 1) << "a click on the item the program selected";
    group.button(2)->setFocus();
    QTest::keyClick(group.button(2), Qt::Key_Space);
    EXPECT_EQ(clicks, 2) << "Space on another item";
    QTest::mouseClick(group.button(0), Qt::LeftButton, {}, Centre(group.button(0)));
    EXPECT_EQ(clicks, 3);
}

// Re-clicking "metric" neither reads the form (no message for a bad field) nor rewrites it.
TEST(RadioGroupClick, ReclickingTheUnitInForceLeavesTheFormAlone)
{
    TLiftTask task {};
    InitLiftTask(task);
    TDataDlg dlg(task);
    dlg.show();
    dlg.ShowValues();
    dlg.eH->setText("abc");
    dlg.eV->setText("75");
    QRadioButton* metric = dlg.rgUnits->button(0);
    QTest::mouseClick(metric, Qt::LeftButton, {}, Centre(metric));
    EXPECT_TRUE(ShownMessages().isEmpty());
    EXPECT_EQ(dlg.eH->text(), "abc");
    EXPECT_EQ(dlg.eV->text(), "75");
    QRadioButton* revised = dlg.rgYear->button(1);
    task.Model1991 = false; // switched elsewhere; the form still shows 1991 picked
    QTest::mouseClick(revised, Qt::LeftButton, {}, Centre(revised));
    EXPECT_FALSE(task.Model1991);
}

} // namespace
