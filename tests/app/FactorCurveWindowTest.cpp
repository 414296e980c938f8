// The curve panels in the main window: a drag stores into the window's task.
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Colors.h"

#include <QScopeGuard>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The drag line is drawn in XOR: yellow only over the black the grab leaves, elsewhere the
// background's complement in red and green.
QColor DragLineOver(const QColor& background)
{
    // Red and green flip while blue stays: white 0xFFFFFF becomes 0x0000FF, blue, and black
    // becomes 0xFFFF00.
    return QColor::fromRgb((background.rgb() ^ 0xFFFF00) | 0xFF000000);
}

} // namespace

TEST(FactorCurveMainWindow, DraggingTheVerticalCursorChangesVAndItsMultiplier)
{
    auto form = StartMainWindow();
    TViewTab* tab = form->VerticalView->ViewTab;
    // The drag ends at the fixed pixel 150 and is read on row 100, so the test only holds at this
    // size.
    ASSERT_EQ(tab->size(), QSize(200, 207));
    const TPlotGeometry geometry = tab->plotGeometry();
    const float oldVM = form->LiftTask.VM;
    const int grab = geometry.CursorX;
    const int target = 150;
    QWindow* window = form->windowHandle();
    ASSERT_NE(window, nullptr);
    const auto inWindow = [&](int x) { return tab->mapTo(form.get(), QPoint(x, 100)); };

    QTest::mousePress(window, Qt::LeftButton, {}, inWindow(grab));
    bool held = true;
    // Releases the button if the test is left early. The normal release clears held, so the button
    // is never released twice.
    const auto releaseAnyway = qScopeGuard([&] {
        if (held)
            QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(target));
    });
    EXPECT_TRUE(tab->dragging());
    QTest::mouseMove(window, inWindow(target - 20));
    QTest::mouseMove(window, inWindow(target));
    // Read while the button is still down; after the release the same pixel must be the blue
    // cursor.
    EXPECT_TRUE(SameRgb(QColor(tab->image().pixel(target, 100)), DragLineOver(tab->color())));
    QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(target));
    held = false;

    const TLiftTask& task = form->LiftTask;
    // Pixels map linearly onto 0 to 200: PlotLeft stands for 0 and PlotRight for 200.
    const double expectedV = double(target - geometry.PlotLeft) * 200.0
        / double(geometry.PlotRight - geometry.PlotLeft);
    EXPECT_FLOAT_EQ(task.V, float(expectedV));
    EXPECT_FLOAT_EQ(form->VerticalView->GetValue(), float(expectedV));
    // The multiplier is 1 at V = 75 and loses 0.003 per unit either way, so V = 175 gives 0.7.
    EXPECT_NEAR(task.VM, 1.0 - 0.003 * std::fabs(task.V - 75.0), 1e-6);
    EXPECT_NE(task.VM, oldVM);
    EXPECT_TRUE(SameRgb(QColor(tab->image().pixel(target, 100)), clBlue));
}
