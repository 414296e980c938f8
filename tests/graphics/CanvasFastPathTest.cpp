// The canvas writes an RGB32 image's pixels itself and draws texts from glyphs laid out once;
// here every such fast path is compared with what the painter draws for the same calls.
#include "TestSupport.h"

#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/PaintBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The same calls on an RGB32 image (the fast paths) and on a premultiplied ARGB32 image, which
// the canvas leaves to the painter.
void ExpectSameAsPainter(const std::function<void(Canvas&)>& draw)
{
    QImage fast(120, 90, QImage::Format_RGB32);
    QImage painted(120, 90, QImage::Format_ARGB32_Premultiplied);
    for (QImage* image : { &fast, &painted }) {
        image->fill(QColor(240, 240, 240));
        PainterCanvas canvas(image);
        canvas.setFont(CanvasFontFrom(QApplication::font(), clBlack));
        draw(canvas);
        canvas.end();
    }
    int differing = 0;
    for (int y = 0; y < fast.height(); ++y)
        for (int x = 0; x < fast.width(); ++x)
            differing += (fast.pixel(x, y) & 0xFFFFFF) != (painted.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differing, 0);
}

// What reached the window's backing store (offscreen, the screen reads it back from there).
QImage Flushed(QWidget& window)
{
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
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

// Each mouse move draws a 3-pixel yellow line in XOR mode at the mouse's x, from top to bottom,
// as a cursor drag does.
void XorLineOnMove(PaintBox& box, int top, int bottom)
{
    box.onMouseMove = [&box, top, bottom](Qt::MouseButton, Qt::MouseButtons,
                          Qt::KeyboardModifiers, int x, int) {
        Canvas& c = box.canvas();
        c.setPenMode(PenMode::Xor);
        c.setPenColor(clYellow);
        c.setPenWidth(3);
        c.moveTo(x, top);
        c.lineTo(x, bottom);
        c.setPenMode(PenMode::Copy);
        c.setPenWidth(1);
    };
}

} // namespace

TEST(CanvasFastPath, LinesRectanglesFillsAndPixelsMatchThePainter)
{
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
    };
    const auto lines = [](Canvas& c) {
        const int ends[][4] = { { 10, 10, 100, 10 }, { 100, 20, 10, 20 }, { 15, 5, 15, 80 },
            { 25, 80, 25, 5 }, { 30, 30, 110, 60 }, { 110, 70, 30, 40 }, { 40, 5, 50, 85 },
            { 60, 85, 55, 5 }, { -20, -30, 200, 150 } };
        for (const auto& e : ends) {
            c.moveTo(e[0], e[1]);
            c.lineTo(e[2], e[3]);
        }
    };
    const Case cases[] = {
        { "thin lines", lines },
        { "wide lines",
            [&](Canvas& c) {
                c.setPenWidth(3);
                c.setPenColor(clBlue);
                lines(c);
            } },
        { "xor lines crossing",
            [&](Canvas& c) {
                c.setPenMode(PenMode::Xor);
                c.setPenColor(clYellow);
                lines(c);
                c.setPenWidth(3);
                lines(c);
                c.moveTo(16, 5);
                c.lineTo(16, 80);
            } },
        { "clipped",
            [&](Canvas& c) {
                c.setClipRect(QRect(20, 15, 60, 50));
                lines(c);
                c.setPenWidth(3);
                lines(c);
                c.setBrushColor(clGreen);
                c.rectangle(5, 5, 70, 70);
                c.setPixel(21, 16, clRed);
                c.setPixel(10, 10, clRed);
            } },
        { "rectangles and fills",
            [](Canvas& c) {
                c.setBrushColor(clRed);
                c.rectangle(10, 10, 50, 40);
                c.rectangle(60, 50, 55, 45); // reversed corners
                c.rectangle(70, 10, 71, 30); // one pixel wide
                c.setBrushColor(clSilver);
                c.fillRect(80, 5, 119, 89);
                c.setPenColor(clMaroon);
                c.rectangle(-10, 60, 30, 200);
            } },
        { "pixels",
            [](Canvas& c) {
                for (int x = -5; x < 130; x += 3)
                    c.setPixel(x, x * 2 / 3, clGreen);
            } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ExpectSameAsPainter(test.draw);
    }
}

TEST(CanvasFastPath, TextsMatchThePainterDrawingThemAtTheirBaseline)
{
    const QString texts[] = { QStringLiteral("RWL = 20.2"), QStringLiteral("(LOAD CONSTANT = 23 kg)"),
        QStringLiteral("lifts/minute = 0.2"), QStringLiteral(" 0.0 "), QStringLiteral("Wg|ÄÅ") };
    for (int pixels : { 11, 13, 16 }) {
        QImage fast(260, 40, QImage::Format_RGB32);
        QImage painted(260, 40, QImage::Format_RGB32);
        CanvasFont font;
        font.name = QStringLiteral("Arial");
        font.pixelHeight = pixels;
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            fast.fill(clWhite);
            painted.fill(clWhite);
            {
                PainterCanvas canvas(&fast);
                canvas.setFont(font);
                canvas.setFontColor(clBlue);
                canvas.setBrushColor(clYellow);
                // Twice: the second draw takes the glyphs laid out by the first.
                canvas.textOut(3, 2, text);
                canvas.setTransparentText(true);
                canvas.textOut(5, 20, text);
                canvas.textOut(5, 20, text);
            }
            {
                QPainter painter(&painted);
                painter.setFont(ToQFont(font));
                const QFontMetrics metrics = painter.fontMetrics();
                painter.fillRect(
                    QRect(3, 2, metrics.horizontalAdvance(text), metrics.height()), clYellow);
                painter.setPen(clBlue);
                painter.drawText(QPoint(3, 2 + metrics.ascent()), text);
                painter.drawText(QPoint(5, 20 + metrics.ascent()), text);
                painter.drawText(QPoint(5, 20 + metrics.ascent()), text);
            }
            EXPECT_EQ(fast, painted);
        }
    }
}

// A drag step sends only the strips it changed to the screen; the rest of the box is not
// repainted.
TEST(CanvasFastPath, ADirectDrawingReportsOnlyWhatItChanged)
{
    QImage image(100, 80, QImage::Format_RGB32);
    image.fill(clWhite);
    PainterCanvas canvas(&image);
    canvas.setPenMode(PenMode::Xor);
    canvas.setPenWidth(3);
    canvas.moveTo(20, 10);
    canvas.lineTo(20, 60);
    canvas.moveTo(70, 10);
    canvas.lineTo(70, 60);
    PainterCanvas::DrawnArea drawn = canvas.takeDrawnArea();
    EXPECT_FALSE(drawn.everything);
    ASSERT_EQ(drawn.count, 2);
    EXPECT_EQ(drawn.rects[0], QRect(19, 10, 3, 50));
    EXPECT_EQ(drawn.rects[1], QRect(69, 10, 3, 50));
    EXPECT_EQ(canvas.takeDrawnArea().count, 0);
    canvas.textOut(5, 5, QStringLiteral("x"));
    EXPECT_TRUE(canvas.takeDrawnArea().everything);
}

// A widget over part of a box stays on the window while the box is repainted and drawn on
// beneath it: the box copies only what Qt lets it paint.
TEST(CanvasFastPath, ABoxCopiesNothingUnderAWidgetOverIt)
{
    QWidget window;
    window.resize(200, 150);
    PaintBox box(&window);
    box.setGeometry(10, 10, 120, 100);
    box.onPaint = [](PaintBox& b) {
        b.canvas().setPenColor(clBlue);
        for (int x = 0; x < b.width(); x += 7) {
            b.canvas().moveTo(x, 0);
            b.canvas().lineTo(x, b.height());
        }
    };
    XorLineOnMove(box, 5, 95);
    QWidget cover(&window);
    cover.setGeometry(80, 40, 100, 30);
    cover.setAutoFillBackground(true);
    QPalette palette = cover.palette();
    palette.setColor(QPalette::Window, clRed);
    cover.setPalette(palette);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const auto expectShown = [&](const char* when) {
        SCOPED_TRACE(when);
        const QImage shown = Flushed(window);
        int wrong = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x) {
                const QPoint at = box.mapTo(&window, QPoint(x, y));
                const QRgb expected = cover.geometry().contains(at)
                    ? clRed.rgb()
                    : box.image().pixel(x, y);
                wrong += (shown.pixel(at) & 0xFFFFFF) != (expected & 0xFFFFFF);
            }
        EXPECT_EQ(wrong, 0);
    };
    box.refresh();
    expectShown("refreshed");
    for (int x : { 20, 75, 100, 110 }) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 50), box.mapToGlobal(QPointF(x, 50)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &move);
        expectShown(("moved to " + std::to_string(x)).c_str());
    }
}

// A box bigger than a huge page has an image of its own making: drawn, copied to the window at
// every drag step and kept alive by a copy of it after the box has made another.
TEST(CanvasFastPath, ABigBoxsImageIsDrawnShownAndOutlivedByItsCopies)
{
    const auto draw = [](Canvas& c, int width, int height) {
        c.setPenColor(clBlue);
        for (int x = 0; x < width; x += 13) {
            c.moveTo(x, 0);
            c.lineTo(x, height);
        }
        c.setPenColor(clGreen);
        for (int y = 0; y < height; y += 11) {
            c.moveTo(0, y);
            c.lineTo(width, y);
        }
    };
    QWidget window;
    window.resize(1200, 1080);
    PaintBox box(&window);
    box.setGeometry(7, 5, 1100, 1000); // 4.4 MB of pixels
    box.onPaint = [&](PaintBox& b) { draw(b.canvas(), b.width(), b.height()); };
    XorLineOnMove(box, 100, 995);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box.refresh();

    QImage expected(box.size(), QImage::Format_RGB32);
    expected.fill(box.color());
    {
        PainterCanvas canvas(&expected);
        draw(canvas, box.width(), box.height());
    }
    EXPECT_EQ(box.image().convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(DifferingFromTheWindow(Flushed(window), window, box), 0);

    // Strips over rows in huge pages and in the small ones past them; apart, overlapping and at
    // the edges.
    const std::vector<int> steps[] = { { 300, 301, 900 }, { 2, 1097, 550, 552 } };
    for (const std::vector<int>& xs : steps)
        for (int x : xs) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 50), box.mapToGlobal(QPointF(x, 50)),
                Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&box, &move);
            SCOPED_TRACE("moved to " + std::to_string(x));
            EXPECT_EQ(DifferingFromTheWindow(Flushed(window), window, box), 0);
        }

    const QImage kept = box.image();
    const QImage keptPixels = kept.copy();
    box.resize(1090, 990);
    box.refresh();
    ASSERT_EQ(box.image().size(), QSize(1090, 990));
    EXPECT_NE(box.image().constBits(), kept.constBits());
    EXPECT_EQ(kept, keptPixels);
    EXPECT_EQ(DifferingFromTheWindow(Flushed(window), window, box), 0);
}
