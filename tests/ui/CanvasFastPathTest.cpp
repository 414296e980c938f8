// The canvas writes an RGB32 image's pixels itself and draws texts from glyphs laid out once;
// here every such fast path is compared with what the painter draws for the same calls.
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/PaintBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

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
        // Painting must have ended before the pixels are read below.
        canvas.end();
    }
    int differing = 0;
    // Compares colour only: the mask drops the top byte, which is alpha and has no meaning in an
    // RGB32 image. Counting all differing pixels shows in a failure whether one pixel is off or a
    // whole shape.
    for (int y = 0; y < fast.height(); ++y)
        for (int x = 0; x < fast.width(); ++x)
            differing += (fast.pixel(x, y) & 0xFFFFFF) != (painted.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differing, 0);
}

} // namespace

TEST(CanvasFastPath, LinesRectanglesFillsAndPixelsMatchThePainter)
{
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
    };
    const auto lines = [](Canvas& c) {
        // Horizontal and vertical lines run in both directions, since a line drawn backwards has
        // its open end on the other side. Then come flat and steep slopes, and last a line that
        // starts and ends outside the 120 x 90 image.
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
                // Xor shows mistakes that a plain pen hides: a pixel written twice returns to its
                // old colour, so an overlap handled differently from the painter leaves a mark.
                c.setPenMode(PenMode::Xor);
                c.setPenColor(clYellow);
                lines(c);
                c.setPenWidth(3);
                lines(c);
                // Lies right beside the line at x = 15. Three pixels wide, that one covers x 14 to
                // 16 and this one 15 to 17, so columns 15 and 16 are inverted by both.
                c.moveTo(16, 5);
                c.lineTo(16, 80);
            } },
        { "clipped",
            [&](Canvas& c) {
                // The clip keeps x 20 to 79 and y 15 to 64. The rectangle begins outside it, and
                // of the two pixels (21, 16) lies just inside and (10, 10) outside.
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
                // Reaches past the left and the bottom edge, so the fill and the outline both have
                // to be cut to the image.
                c.rectangle(-10, 60, 30, 200);
            } },
        { "pixels",
            [](Canvas& c) {
                // Starts left of and above the image, at (-5, -3), and ends right of it, at (127,
                // 84). Pixels outside must be dropped without touching a neighbouring row.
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
    // The strings include spaces at both ends, which count for the width of the background, and
    // letters with accents and descenders, which use the full height of the line.
    const QString texts[] = { QStringLiteral("RWL = 20.2"), QStringLiteral("(LOAD CONSTANT = 23 kg)"),
        QStringLiteral("lifts/minute = 0.2"), QStringLiteral(" 0.0 "), QStringLiteral("Wg|ÄÅ") };
    for (int pixels : { 11, 13, 16 }) {
        QImage fast(260, 40, QImage::Format_RGB32);
        // Both images are RGB32 here, as the reference is drawn by QPainter directly and not
        // through the canvas. That allows the images to be compared whole.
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
                // Up to here the text fills its box with the brush colour; from here on only the
                // glyphs are drawn, so the yellow must not appear at y = 20.
                canvas.setTransparentText(true);
                canvas.textOut(5, 20, text);
                canvas.textOut(5, 20, text);
            }
            {
                QPainter painter(&painted);
                painter.setFont(ToQFont(font));
                // textOut takes the top left corner of the text and drawText the baseline, so the
                // ascent is added to y. The background box is as wide as the advance and as high
                // as the font.
                const QFontMetrics metrics = painter.fontMetrics();
                painter.fillRect(
                    QRect(3, 2, metrics.horizontalAdvance(text), metrics.height()), clYellow);
                painter.setPen(clBlue);
                painter.drawText(QPoint(3, 2 + metrics.ascent()), text);
                painter.drawText(QPoint(5, 20 + metrics.ascent()), text);
                // Repeated because the canvas also drew this text twice: where glyph edges are
                // blended, a second pass makes them stronger.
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
    // Two strokes far apart stay two strips; joined into one box they would take in everything
    // from x 19 to 71.
    ASSERT_EQ(drawn.count, 2);
    // A pen of width 3 at x = 20 covers 19 to 21. The end point is left out, so y runs from 10 to
    // 59, which is 50 rows.
    EXPECT_EQ(drawn.rects[0], QRect(19, 10, 3, 50));
    EXPECT_EQ(drawn.rects[1], QRect(69, 10, 3, 50));
    // Taking the area also empties it, so each caller gets just what was drawn since the last
    // call.
    EXPECT_EQ(canvas.takeDrawnArea().count, 0);
    canvas.textOut(5, 5, QStringLiteral("x"));
    // Text is not followed strip by strip: after it the whole image counts as changed.
    EXPECT_TRUE(canvas.takeDrawnArea().everything);
}
