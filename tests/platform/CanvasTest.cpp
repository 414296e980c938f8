/*
 * Checks the drawing layer at three levels: PainterCanvas by the pixels it leaves on an image,
 * RecordingCanvas by the calls and state it keeps, and PaintBox by when it paints and what
 * survives between paints. The pixel tests share the ImageCanvas fixture, whose readers end the
 * canvas before they look at the image, after which a test may go on drawing with the same canvas
 * and its settings. Font size conversion and RoundToInt are tested without an image.
 */
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/PaintBox.h"
#include "platform/RecordingCanvas.h"
#include "platform/Rounding.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// A 40 x 30 white image with a canvas of its own, as a paint box has.
class ImageCanvas : public testing::Test {
protected:
    ImageCanvas()
        : image(40, 30, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        canvas.setDevice(&image);
    }

    QColor at(int x, int y)
    {
        // Ending the canvas first makes sure the drawing has reached the image; the next drawing
        // call can follow without setting the device again.
        canvas.end();
        return image.pixelColor(x, y);
    }

    // The columns of row y (or rows of column x) that are not white.
    std::vector<int> inkedColumns(int y)
    {
        canvas.end();
        std::vector<int> result;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                result.push_back(x);
        return result;
    }
    std::vector<int> inkedRows(int x)
    {
        canvas.end();
        std::vector<int> result;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != Qt::white)
                result.push_back(y);
        return result;
    }

    // The canvas keeps a pointer to the image, so the image is declared first: members are
    // destroyed in reverse order, and the image must outlive the canvas.
    QImage image;
    PainterCanvas canvas;
};

std::vector<int> Range(int first, int last)
{
    std::vector<int> result;
    for (int i = first; i <= last; ++i)
        result.push_back(i);
    return result;
}

TEST_F(ImageCanvas, LinesExcludeTheirEndPointInEitherDirection)
{
    canvas.moveTo(5, 3);
    canvas.lineTo(10, 3);
    EXPECT_EQ(inkedColumns(3), Range(5, 9));
    // The excluded pixel is the end point, not the larger coordinate: from 10 to 5 the line covers
    // 6 to 10, where from 5 to 10 it covered 5 to 9.
    canvas.moveTo(10, 6);
    canvas.lineTo(5, 6);
    EXPECT_EQ(inkedColumns(6), Range(6, 10));
    canvas.moveTo(20, 12);
    canvas.lineTo(20, 4);
    EXPECT_EQ(inkedRows(20), Range(5, 12));
    canvas.moveTo(30, 4);
    canvas.lineTo(30, 4); // a zero-length line draws nothing
    EXPECT_TRUE(inkedRows(30).empty());
    // Even a line that draws nothing leaves the pen at its end point, from which a following
    // lineTo would start.
    EXPECT_EQ(canvas.penPos(), QPoint(30, 4));
}

TEST_F(ImageCanvas, ConnectedLinesMeetWithoutDoubleXorAtTheJoint)
{
    canvas.setPenMode(PenMode::Xor);
    canvas.setPenColor(clBlue);
    canvas.moveTo(5, 5);
    // The first line covers rows 5 to 14 and leaves out (5, 15); the second starts there and
    // covers columns 5 to 14. The joint is thus inverted once, and (15, 15), the end of the
    // second, stays white.
    canvas.lineTo(5, 15);
    canvas.lineTo(15, 15);
    // White XOR blue is yellow; a joint drawn twice would turn white again.
    EXPECT_TRUE(SameRgb(at(5, 15), clYellow));
    EXPECT_TRUE(SameRgb(at(5, 5), clYellow));
    EXPECT_TRUE(SameRgb(at(14, 15), clYellow));
    EXPECT_TRUE(SameRgb(at(15, 15), clWhite));
}

TEST_F(ImageCanvas, WideVerticalLineCoversThreeColumns)
{
    canvas.setPenWidth(3);
    canvas.moveTo(20, 5);
    canvas.lineTo(20, 25);
    EXPECT_EQ(inkedColumns(10), Range(19, 21));
    EXPECT_EQ(inkedRows(20), Range(5, 24));
}

TEST_F(ImageCanvas, XorOfNamedColoursAsTheCursorDragNeedsThem)
{
    image.fill(clBlue);
    canvas.setPenMode(PenMode::Xor);
    canvas.setPenWidth(3);
    canvas.setPenColor(clBlue);
    canvas.moveTo(10, 2);
    canvas.lineTo(10, 20);
    EXPECT_TRUE(SameRgb(at(10, 10), clBlack)); // blue on blue
    canvas.setPenColor(clYellow);
    canvas.moveTo(10, 2);
    canvas.lineTo(10, 20);
    EXPECT_TRUE(SameRgb(at(10, 10), clYellow)); // yellow on black
    canvas.moveTo(10, 2);
    canvas.lineTo(10, 20);
    EXPECT_TRUE(SameRgb(at(10, 10), clBlack)); // yellow on yellow
}

TEST_F(ImageCanvas, RectangleOutlineInPenInsideInBrush)
{
    canvas.setPenColor(clRed);
    canvas.setBrushColor(clGreen);
    // Right and bottom are exclusive, as with the end of a line: the outline runs over columns 5
    // to 14 and rows 5 to 9, so (14, 9) is its last corner and (15, 7) and (10, 10) lie outside.
    canvas.rectangle(5, 5, 15, 10);
    EXPECT_EQ(inkedColumns(5), Range(5, 14));
    EXPECT_EQ(inkedRows(5), Range(5, 9));
    EXPECT_TRUE(SameRgb(at(5, 5), clRed));
    EXPECT_TRUE(SameRgb(at(14, 9), clRed));
    EXPECT_TRUE(SameRgb(at(10, 7), clGreen));
    EXPECT_TRUE(SameRgb(at(15, 7), clWhite));
    EXPECT_TRUE(SameRgb(at(10, 10), clWhite));
}

TEST_F(ImageCanvas, PixelsSetAndReadAndOutsideNeverBlue)
{
    canvas.setPixel(3, 4, clBlue);
    EXPECT_TRUE(SameRgb(canvas.pixel(3, 4), clBlue));
    EXPECT_TRUE(SameRgb(canvas.pixel(4, 4), clWhite));
    EXPECT_EQ(inkedColumns(4), std::vector<int> { 3 });
    // Columns end at 39 and rows at 29, so (40, 0) and (0, 30) are the first points beyond the
    // edges. An invalid colour lets a caller tell "outside" from a real pixel.
    for (QPoint outside : { QPoint(-1, 0), QPoint(0, -1), QPoint(40, 0), QPoint(0, 30),
             QPoint(INT_MAX, INT_MIN) })
        EXPECT_FALSE(canvas.pixel(outside.x(), outside.y()).isValid());
}

TEST_F(ImageCanvas, TextPlacedByItsTopLeftCorner)
{
    canvas.setFontName("Arial");
    canvas.setFontHeight(13);
    canvas.setTransparentText(true);
    canvas.textOut(10, 8, "H");
    // The metrics are taken for the image as device, so that they use the resolution the text was
    // drawn at.
    const QFontMetrics metrics(ToQFont(canvas.font()), &image);
    canvas.end();
    // Starting from the image size makes the comparison below fail if no ink was found at all.
    int top = image.height();
    int left = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white) {
                top = std::min(top, y);
                left = std::min(left, x);
            }
    // The glyph's ink starts at the ascent line (plus the glyph's own offset) and left bearing.
    const QRect glyph = metrics.boundingRect(QChar('H'));
    // The bounding rectangle is measured from the baseline, which lies at 8 + ascent, so
    // glyph.top() is negative here. With an ascent of 12 and a glyph top of -9 the ink would start
    // at row 11.
    EXPECT_EQ(top, 8 + metrics.ascent() + glyph.top());
    EXPECT_EQ(left, 10 + metrics.leftBearing(QChar('H')));
    EXPECT_EQ(canvas.textHeight("H"), metrics.height());
    EXPECT_EQ(canvas.textWidth("Hello"), metrics.horizontalAdvance("Hello"));
}

TEST_F(ImageCanvas, OpaqueTextFillsItsCellWithTheBrush)
{
    canvas.setBrushColor(clYellow);
    canvas.setFontHeight(13);
    canvas.textOut(2, 2, "i");
    // The cell's corner is free of the glyph's ink, so its colour tells whether the background was
    // filled.
    EXPECT_TRUE(SameRgb(at(2, 2), clYellow));
    canvas.setTransparentText(true);
    canvas.textOut(20, 2, "i");
    EXPECT_TRUE(SameRgb(at(20, 2), clWhite));
}

TEST_F(ImageCanvas, HugeCoordinatesAreClampedNotWrapped)
{
    // The distance between these two ends does not fit in an int, so plain int arithmetic on it
    // would overflow.
    canvas.moveTo(20, INT_MIN);
    canvas.lineTo(20, INT_MAX);
    EXPECT_EQ(inkedRows(20), Range(0, 29));
    canvas.setBrushColor(clGreen);
    // The bottom edge is at row 1, since 2 is exclusive. Row 0 shows the brush, for the other
    // three edges lie far outside the image.
    canvas.rectangle(INT_MIN, INT_MIN, INT_MAX, 2);
    EXPECT_EQ(inkedColumns(0), Range(0, 39));
    EXPECT_TRUE(SameRgb(at(0, 1), clBlack)); // the bottom edge of the outline
}

TEST(CanvasFont, PointsAndPixelHeightsConvertAtTheDeviceResolution)
{
    RecordingCanvas screen(96);
    // Pixels are points times resolution over 72: 12 x 96 / 72 = 16. Backwards, 13 pixels are 9.75
    // points, reported as 10.
    screen.setFontSize(12);
    EXPECT_EQ(screen.fontSize(), 12);
    EXPECT_EQ(screen.fontHeight(), 16);
    screen.setFontHeight(13);
    EXPECT_EQ(screen.fontSize(), 10);
    RecordingCanvas printer(300);
    printer.setFontHeight(13);
    // The height set is kept as it is and not recomputed from the rounded size: 13 x 72 / 300 =
    // 3.12 is reported as 3 points, which would give back only 12.5 pixels.
    EXPECT_EQ(printer.fontHeight(), 13);
    EXPECT_EQ(printer.fontSize(), 3);
    printer.setFontSize(12);
    EXPECT_EQ(printer.fontHeight(), 50);
}

TEST(RecordingCanvas, KeepsEachCallWithTheStateInForce)
{
    RecordingCanvas canvas;
    canvas.setFixedMetrics(7, 16);
    canvas.setPenColor(clBlue);
    canvas.setPenWidth(3);
    canvas.moveTo(1, 2);
    canvas.lineTo(1, 9);
    canvas.setFontColor(clRed);
    canvas.textOut(4, 5, "abc");
    canvas.setBrushColor(clGreen);
    canvas.rectangle(0, 0, 10, 10);
    // Only the line, the text and the rectangle count as calls; moveTo and the setters merely
    // change the state that the next call records. The assertion also guards the indexing below.
    ASSERT_EQ(canvas.calls().size(), 3u);
    const auto& line = canvas.calls()[0];
    EXPECT_EQ(line.kind, RecordingCanvas::Kind::Line);
    EXPECT_EQ(line.from, QPoint(1, 2));
    EXPECT_EQ(line.to, QPoint(1, 9));
    EXPECT_EQ(line.penWidth, 3);
    EXPECT_TRUE(SameRgb(line.penColor, clBlue));
    const auto* text = canvas.findText("abc");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->from, QPoint(4, 5));
    EXPECT_TRUE(SameRgb(text->font.color, clRed));
    EXPECT_TRUE(SameRgb(canvas.calls()[2].brushColor, clGreen));
    EXPECT_EQ(canvas.textWidth("abc"), 21);
    EXPECT_EQ(canvas.textHeight("abc"), 16);
}

TEST(RoundToInt, HalfToEvenAndClampedOutsideTheIntRange)
{
    struct Case {
        double value;
        int expected;
    };
    // Ties go to the even neighbour, so 22.5 falls to 22 while 23.5 rises to 24. Infinities clamp
    // like other values beyond the int range, and NaN, which has no nearest int, gives 0.
    const Case cases[] = { { 22.5, 22 }, { 23.5, 24 }, { 50.5, 50 }, { 51.5, 52 }, { -0.5, 0 },
        { -1.5, -2 }, { 127.5, 128 }, { 1e30, INT_MAX }, { -1e30, INT_MIN },
        { std::numeric_limits<double>::infinity(), INT_MAX },
        { -std::numeric_limits<double>::infinity(), INT_MIN },
        { std::numeric_limits<double>::quiet_NaN(), 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundToInt(c.value), c.expected);
    }
}

// A paint box keeps one canvas for its life: what a paint left set, the next paint finds.
TEST(PaintBox, CanvasStatePersistsBetweenPaintsAndTheBoxIsClearedFirst)
{
    PaintBox box;
    box.resize(30, 20);
    box.setColor(clSilver);
    int paints = 0;
    QColor penAtStart;
    box.onPaint = [&](PaintBox& b) {
        // The colour is read before this paint changes anything, so from the second paint on it
        // shows what the previous one left. Only the first paint sets the pen and the blue pixel:
        // red must persist, while the pixel must give way to silver.
        penAtStart = b.canvas().penColor();
        if (paints++ == 0) {
            b.canvas().setPenColor(clRed);
            b.canvas().setPixel(1, 1, clBlue);
        }
    };
    box.show();
    box.refresh();
    box.refresh();
    EXPECT_GE(paints, 2);
    EXPECT_TRUE(SameRgb(penAtStart, clRed));
    EXPECT_TRUE(SameRgb(box.image().pixelColor(1, 1), clSilver));
}

TEST(PaintBox, HiddenBoxRendersWhenShownAndZeroSizeDoesNotFail)
{
    PaintBox box;
    int paints = 0;
    box.onPaint = [&](PaintBox&) { ++paints; };
    box.resize(0, 0);
    box.refresh();
    EXPECT_EQ(paints, 0);
    box.show();
    box.refresh();
    EXPECT_EQ(paints, 0); // nothing to draw on
    box.resize(10, 10);
    box.refresh();
    // The exact number is left open, so the test also holds if the resize causes a paint of its
    // own.
    EXPECT_GE(paints, 1);
}

TEST(PaintBox, BackingImageFollowsTheDevicePixelRatioLogicIsInLogicalPixels)
{
    QImage image(QSize(20, 20) * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    PainterCanvas canvas(&image);
    canvas.setPixel(3, 4, clBlue);
    canvas.moveTo(10, 0);
    canvas.lineTo(10, 5);
    canvas.end();
    EXPECT_TRUE(SameRgb(canvas.pixel(3, 4), clBlue));
    // Logical pixel (3, 4) covers device columns 6 to 7 and rows 8 to 9; checking the far corner
    // (7, 9) shows that the whole 2 x 2 block was set.
    EXPECT_TRUE(SameRgb(image.pixelColor(7, 9), clBlue));
    EXPECT_TRUE(SameRgb(canvas.pixel(10, 4), clBlack));
    EXPECT_TRUE(SameRgb(canvas.pixel(10, 5), clWhite));
    EXPECT_TRUE(SameRgb(canvas.pixel(11, 4), clWhite));
}

} // namespace
