// A drag in the main window whose release is taken by a modal dialog ends without storing.
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"

#include <QDialog>
#include <QScopeGuard>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

bool PenIsRestored(TViewTab& tab)
{
    Canvas& c = tab.canvas();
    return c.penMode() == PenMode::Copy && SameRgb(c.penColor(), clBlack) && c.penWidth() == 1;
}

// Ctrl+P in the middle of a drag opens the modal print dialog, which takes the release.
TEST(InterruptedDragInTheMainWindow, PrintDialogEndsTheDrag)
{
    auto form = StartMainWindow();
    TViewTab* tab = form->HorizontalView->ViewTab;
    const QImage untouched = tab->image().copy();
    QWindow* window = form->windowHandle();
    const auto at = [&](int x) { return tab->mapTo(form.get(), QPoint(x, 100)); };
    bool held = true;
    const auto releaseAnyway = qScopeGuard([&] {
        if (held)
            QTest::mouseRelease(window, Qt::LeftButton, {}, at(150));
    });

    QTest::mousePress(window, Qt::LeftButton, {}, at(tab->plotGeometry().CursorX));
    QTest::mouseMove(window, at(150));
    ASSERT_TRUE(tab->dragging());
    AnswerNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);

    EXPECT_FALSE(tab->dragging());
    EXPECT_TRUE(PenIsRestored(*tab));
    EXPECT_TRUE(tab->image() == untouched);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at(150));
    held = false;
    EXPECT_EQ(form->LiftTask.H, 25.0f);
    EXPECT_TRUE(ShownMessages().isEmpty());
}

} // namespace
