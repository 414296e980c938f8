/*
 * Checks DrawBoxedText through a canvas that records each call with its drawing state. The first
 * test fixes the geometry, the order of the calls, the returned width and the final pen position.
 * The second gives the canvas distinctive colours, pen width and font, and expects them in each
 * recorded call and again afterwards.
 */
#include "graphics/BoxedText.h"
#include "platform/Colors.h"
#include "platform/RecordingCanvas.h"

#include <gtest/gtest.h>

using Kind = RecordingCanvas::Kind;

TEST(BoxedText, DrawsFourLinesFromTheTopLeftCornerThenTheText)
{
    RecordingCanvas canvas;
    canvas.setFixedMetrics(7, 16);
    const QString text = QStringLiteral("H = 1,00");
    const int w = canvas.textWidth(text);
    const int h = canvas.textHeight(text);
    const int x = 23;
    const int y = 41;

    // The box reaches 2 pixels past the text on either side, hence w + 4.
    EXPECT_EQ(DrawBoxedText(x, y, text, canvas), w + 4);

    const auto& calls = canvas.calls();
    ASSERT_EQ(calls.size(), 5u);
    const QPoint topLeft(x - 2, y - 1);
    const QPoint topRight(x + w + 2, y - 1);
    const QPoint bottomRight(x + w + 2, y + h + 1);
    const QPoint bottomLeft(x - 2, y + h + 1);
    // The first corner is repeated to close the outline, so line i runs from corners[i] to
    // corners[i + 1].
    const QPoint corners[] = { topLeft, topRight, bottomRight, bottomLeft, topLeft };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].kind, Kind::Line);
        EXPECT_EQ(calls[i].from, corners[i]);
        EXPECT_EQ(calls[i].to, corners[i + 1]);
    }
    EXPECT_EQ(calls[4].kind, Kind::Text);
    EXPECT_EQ(calls[4].from, QPoint(x, y));
    EXPECT_EQ(calls[4].text, text);
    // The outline ends where it began, at (21, 40), and drawing the text leaves the pen there.
    EXPECT_EQ(canvas.penPos(), topLeft);
}

TEST(BoxedText, UsesTheStateItFindsAndSetsNone)
{
    RecordingCanvas canvas;
    canvas.setPenColor(clMaroon);
    canvas.setPenWidth(2);
    canvas.setBrushColor(clYellow);
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setFontHeight(13);
    canvas.setFontColor(clBlue);
    canvas.setTransparentText(true);
    // Copied once name, height and colour are all set, as the comparisons below cover the whole
    // font.
    const CanvasFont font = canvas.font();

    const QString text = QStringLiteral("RWL = 20,2");
    EXPECT_EQ(DrawBoxedText(5, 6, text, canvas), canvas.textWidth(text) + 4);

    for (const auto& call : canvas.calls()) {
        EXPECT_TRUE(SameRgb(call.penColor, clMaroon));
        EXPECT_EQ(call.penWidth, 2);
        EXPECT_TRUE(SameRgb(call.brushColor, clYellow));
        EXPECT_EQ(call.font, font);
        EXPECT_TRUE(call.transparentText);
    }
    // The loop sees the state only at the moment of each call; these checks also catch a change
    // made after the last one.
    EXPECT_TRUE(SameRgb(canvas.penColor(), clMaroon));
    EXPECT_EQ(canvas.penWidth(), 2);
    EXPECT_EQ(canvas.penMode(), PenMode::Copy);
    EXPECT_TRUE(SameRgb(canvas.brushColor(), clYellow));
    EXPECT_EQ(canvas.font(), font);
    EXPECT_TRUE(canvas.transparentText());
}
