// The main window's drawing areas copy their images into its backing store themselves: what
// the window shows is each area's image at its place, during a drag as well.
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "graphics/Viewer.h"
#include "platform/PaintBox.h"

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// What reached the window's backing store (offscreen, the screen reads it back from there).
QImage Flushed(QWidget& window)
{
    QCoreApplication::processEvents();
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The number of pixels of the box's image that differ from the flushed window at its place.
int DifferingFromTheWindow(const QImage& window, QWidget& top, PaintBox& box)
{
    const QPoint at = box.mapTo(&top, QPoint(0, 0));
    const QImage shown = window.copy(QRect(at, box.size()));
    const QImage image = box.image().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != image.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differing += (shown.pixel(x, y) & 0xFFFFFF) != (image.pixel(x, y) & 0xFFFFFF);
    return differing;
}

} // namespace

// The boxes copy their images into the window's backing store themselves; what reaches the
// window is each box's image at its place, after a repaint and after every drag step.
TEST(CanvasFastPath, TheWindowShowsEveryBoxsImageAtItsPlaceDuringADrag)
{
    auto form = StartMainWindow();
    form->FormPaint();
    const std::pair<const char*, PaintBox*> boxes[]
        = { { "pbFreq", form->pbFreq }, { "pbSumm", form->pbSumm }, { "pbHist", form->pbHist },
              { "HorizontalView", form->HorizontalView->ViewTab },
              { "VerticalView", form->VerticalView->ViewTab },
              { "DistanceView", form->DistanceView->ViewTab },
              { "AsymmetryView", form->AsymmetryView->ViewTab } };
    const auto expectShown = [&](const char* when) {
        SCOPED_TRACE(when);
        const QImage window = Flushed(*form);
        for (const auto& [name, box] : boxes) {
            SCOPED_TRACE(name);
            EXPECT_EQ(DifferingFromTheWindow(window, *form, *box), 0);
        }
    };
    expectShown("repainted");

    TViewTab* tab = form->HorizontalView->ViewTab;
    const TPlotGeometry g = tab->plotGeometry();
    const int y = (g.PlotTop + g.PlotBottom) / 2;
    QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(g.CursorX, y));
    ASSERT_TRUE(tab->dragging());
    expectShown("pressed");
    for (int x : { g.CursorX + 1, g.CursorX + 30, g.CursorX + 10, g.PlotLeft + 1 }) {
        QTest::mouseMove(tab, QPoint(x, y));
        expectShown(("moved to " + std::to_string(x)).c_str());
    }
    QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(g.PlotLeft + 1, y));
    expectShown("released");
}
