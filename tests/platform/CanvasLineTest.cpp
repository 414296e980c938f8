/*
 * Compares lines drawn by PainterCanvas on a QImage, pixel by pixel, with a model of GDI's LineTo.
 * GdiLine computes the expected set from the end points alone, while draw paints on a white image
 * and PixelsOf reads the black pixels back, so a missing pixel and an extra one both break the
 * equality. Further tests cover a wide pen, an XOR pen, a far end point and the clip rectangle.
 * The canvas is ended before the image is read.
 */
#include "platform/Canvas.h"
#include "platform/Colors.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace {

using Pixel = std::pair<int, int>;

// The pixels GDI's LineTo sets: one per step along the main axis from the start, the end
// excluded, the other coordinate rounded (a tie toward the start).
std::set<Pixel> GdiLine(int x0, int y0, int x1, int y1)
{
    std::set<Pixel> pixels;
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int steps = xMajor ? std::abs(dx) : std::abs(dy);
    // With dx 140 and dy 31, step 70 gives 15.5, which becomes 15: from (30, 22) the pixel is
    // (100, 37), but the same line backwards from (170, 53) has (100, 38). Equal end points give 0
    // steps, so the division is never reached.
    for (int t = 0; t < steps; ++t) {
        const double minor = double(t) * (xMajor ? dy : dx) / steps;
        const double rounded = std::copysign(std::ceil(std::fabs(minor) - 0.5), minor);
        if (xMajor)
            pixels.insert({ x0 + (dx > 0 ? t : -t), y0 + int(rounded) });
        else
            pixels.insert({ x0 + int(rounded), y0 + (dy > 0 ? t : -t) });
    }
    return pixels;
}

std::set<Pixel> PixelsOf(const QImage& image, const QColor& color)
{
    std::set<Pixel> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (SameRgb(QColor(image.pixel(x, y)), color))
                pixels.insert({ x, y });
    return pixels;
}

class CanvasLine : public testing::Test {
protected:
    QImage image { 200, 150, QImage::Format_RGB32 };

    std::set<Pixel> draw(int x0, int y0, int x1, int y1, int width = 1)
    {
        // The fill removes what an earlier draw in the same test left. The pen colour stays at its
        // default, which must be black for PixelsOf to find the line.
        image.fill(clWhite);
        PainterCanvas canvas(&image);
        canvas.setPenWidth(width);
        canvas.moveTo(x0, y0);
        canvas.lineTo(x1, y1);
        canvas.end();
        return PixelsOf(image, clBlack);
    }
};

} // namespace

TEST_F(CanvasLine, CoversTheStartAndExcludesTheEndInEveryDirection)
{
    struct Case {
        const char* name;
        int x0, y0, x1, y1;
    };
    const Case cases[] = {
        { "right", 30, 22, 74, 22 },
        { "left", 74, 22, 30, 22 },
        { "down", 30, 22, 30, 128 },
        { "up", 30, 128, 30, 22 },
        { "shallow rise", 30, 54, 82, 22 },
        { "shallow fall", 82, 22, 170, 75 },
        { "asymmetry line", 30, 22, 170, 53 },
        { "the same backwards", 170, 53, 30, 22 },
        { "steep", 10, 10, 14, 20 },
        { "steep up left", 14, 140, 10, 20 },
        { "diagonal", 10, 10, 60, 60 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(draw(c.x0, c.y0, c.x1, c.y1), GdiLine(c.x0, c.y0, c.x1, c.y1));
    }
}

TEST_F(CanvasLine, AWideVerticalLineCoversOneColumnEitherSide)
{
    std::set<Pixel> expected;
    for (int y = 22; y < 128; ++y)
        for (int x = 73; x <= 75; ++x)
            expected.insert({ x, y });
    EXPECT_EQ(draw(74, 22, 74, 128, 3), expected);
}

TEST_F(CanvasLine, XorOfASlopedLineTwiceRestoresTheImage)
{
    image.fill(clBlue);
    PainterCanvas canvas(&image);
    canvas.setPenMode(PenMode::Xor);
    canvas.setPenColor(clYellow);
    canvas.moveTo(30, 54);
    canvas.lineTo(82, 22);
    canvas.end();
    // Blue XOR yellow is white, and white XOR yellow is blue again, provided both passes touch the
    // same pixels.
    EXPECT_TRUE(SameRgb(QColor(image.pixel(30, 54)), QColor(255, 255, 255)));
    canvas.moveTo(30, 54);
    canvas.lineTo(82, 22);
    canvas.end();
    EXPECT_EQ(PixelsOf(image, clBlue).size(), size_t(200 * 150));
}

TEST_F(CanvasLine, AFarOffEndPointDrawsOnlyTheVisiblePart)
{
    const std::set<Pixel> pixels = draw(10, 10, 4000000, 2000000);
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(*pixels.begin(), Pixel(10, 10));
    // The slope is almost exactly 1/2, so rounding y by at most half a pixel puts twice its offset
    // at most 1 away from the x offset.
    for (const Pixel& p : pixels)
        EXPECT_LE(std::abs(2 * (p.second - 10) - (p.first - 10)), 1);
}

TEST_F(CanvasLine, NothingIsDrawnOutsideTheClipRectangle)
{
    image.fill(clWhite);
    PainterCanvas canvas(&image);
    canvas.setClipRect(QRect(50, 40, 20, 10));
    canvas.setPenWidth(3);
    canvas.moveTo(0, 45);
    canvas.lineTo(200, 45);
    canvas.setPenWidth(1);
    canvas.moveTo(0, 0);
    canvas.lineTo(199, 149);
    canvas.setBrushColor(clBlack);
    canvas.fillRect(0, 0, 200, 150);
    canvas.setTransparentText(true);
    canvas.textOut(45, 35, QStringLiteral("clipped"));
    canvas.setPixel(10, 10, clBlack);
    canvas.end();
    // The clip holds 20 x 10 = 200 pixels, blackened by fillRect; the count of 29800 white ones
    // then shows that nothing leaked outside.
    for (const Pixel& p : PixelsOf(image, clWhite))
        ASSERT_FALSE(QRect(50, 40, 20, 10).contains(p.first, p.second));
    EXPECT_EQ(PixelsOf(image, clWhite).size(), size_t(200 * 150 - 20 * 10));

    // An empty rectangle clips everything away, whereas std::nullopt below removes the clip.
    canvas.setClipRect(QRect());
    canvas.fillRect(0, 0, 200, 150);
    canvas.end();
    EXPECT_EQ(PixelsOf(image, clWhite).size(), size_t(200 * 150 - 20 * 10)) << "empty clip";

    canvas.setClipRect(std::nullopt);
    canvas.fillRect(0, 0, 200, 150);
    canvas.end();
    EXPECT_TRUE(PixelsOf(image, clWhite).empty()) << "clip cleared";
}
