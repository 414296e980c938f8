#include "TestSupport.h"

#include "app/DetailsDialog.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Tab walks the fields in reading order, through the date in one step; only the date's own
// keys change it, never text typed into it.
TEST(DetailsDialog, TabReadsInOrderAndTypingLeavesTheDateAlone)
{
    DetailsDialog dialog({ "Pallet", "K. Lee", "2024-03-05", "" });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 1000));
    dialog.eTitle->setFocus(Qt::TabFocusReason);
    const auto tab = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(tab(), dialog.eAnalyst);
    EXPECT_EQ(tab(), dialog.eNotes);
    QWidget* date = tab();
    EXPECT_TRUE(date == dialog.eDate || dialog.eDate->isAncestorOf(date));
    EXPECT_GT(dialog.eNotes->y(), dialog.eAnalyst->y());
    EXPECT_GT(dialog.eDate->y(), dialog.eNotes->y());

    QTest::keyClicks(date, QStringLiteral("19 x"));
    QTest::keyClick(date, Qt::Key_Backspace);
    EXPECT_EQ(dialog.details().date, "2024-03-05");
    QTest::keyClick(date, Qt::Key_Up);
    EXPECT_NE(dialog.details().date, "2024-03-05");

    QWidget* next = tab();
    EXPECT_FALSE(next == dialog.eDate || dialog.eDate->isAncestorOf(next));
}

} // namespace
