#include "TestSupport.h"

#include "forms/Indlg.h"
#include "model/LiftTask.h"
#include "platform/RadioGroup.h"

#include <QApplication>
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

// Tab and Shift+Tab stop once in the group, on its checked item, from either side; the arrow
// keys still move through every item.
TEST(RadioGroupFocus, TabLandsOnTheCheckedItem)
{
    QWidget form;
    auto* before = new QLineEdit(&form);
    auto* group = new RadioGroup("Guideline", { "1981", "1991", "other" }, 3, &form);
    auto* after = new QLineEdit(&form);
    group->setGeometry(0, 30, 240, 40);
    after->move(0, 80);
    group->setItemIndex(1);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, 1000));
    const auto press = [](Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        return QApplication::focusWidget();
    };
    before->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(press({}), group->button(1));
    EXPECT_EQ(press({}), after);
    EXPECT_EQ(press(Qt::ShiftModifier), group->button(1));
    EXPECT_EQ(press(Qt::ShiftModifier), before);

    // The arrow keys move the selection, and Tab follows it.
    group->button(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(group->button(1), Qt::Key_Right);
    EXPECT_EQ(group->itemIndex(), 2);
    before->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(press({}), group->button(2));
    // With nothing selected Tab still stops in the group.
    group->setItemIndex(-1);
    before->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(group->isAncestorOf(press({})));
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
