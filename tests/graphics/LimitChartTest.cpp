/*
 * Drives DrawLimitChart through a canvas that records each call, then reads positions, colours and
 * drawing order back out of the record. A test fills the task with SetTask, calls draw(), and
 * compares the recorded lines, labels and rectangles with offsets worked out by hand. The chart's
 * unit is a eleventh of its height, so at 440 the bar runs from 40 to 400 and a level is a share
 * of those 360 pixels. A canvas used for several cases has to be cleared before each one, since
 * the record grows with every draw. The last test paints a real PaintBox and samples its pixels
 * instead.
 */
#include "TestSupport.h"

#include "graphics/Areas.h"
#include "model/Decimal.h"
#include "model/LiftTask.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/PaintBox.h"
#include "platform/RecordingCanvas.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using Kind = RecordingCanvas::Kind;

// The chart's corner is off the origin and its two offsets differ, so a drawing that drops or
// swaps x and y misses the expected positions.
constexpr int X = 10;
constexpr int Y = 20;

// The fields the chart reads, as ComputeLimit leaves them.
void SetTask(TLiftTask& task, bool model1991, float limit, float load)
{
    // The margin is worked out in double and narrowed to float last: limit 10 and load 15 give 1 -
    // 1.5 = -0.5. A zero limit gives margin 0 without dividing.
    task.Model1991 = model1991;
    task.Limit = limit;
    task.LoadKg = load;
    task.LoadMargin = limit == 0.0f ? 0.0f : float(1.0 - double(load) / limit);
}

// The LI text expected when the limit is zero or infinite. It is built from pointer and length, so
// it doesn't depend on a terminating zero.
QString Undefined()
{
    return QString::fromUtf8(UndefinedNumberText.data(), qsizetype(UndefinedNumberText.size()));
}

// Each test gets a fresh canvas, task and mode. The helpers below turn the recorded calls into
// levels, which the tests compare with y plus an offset.
class LimitChart : public testing::Test {
protected:
    // The text height of 16 is what makes the half height 8 in labelLevel and puts "kg" at 40 - 16
    // = 24. Changing it moves these expectations.
    void SetUp() override { canvas.setFixedMetrics(7, 16); }

    // The default height of 440 gives a unit of exactly 40, so the expected offsets need no
    // rounding of the unit.
    void draw(int width = 120, int height = 440, int x = X, int y = Y)
    {
        DrawLimitChart(canvas, x, y, width, height, task, printMode);
    }

    // Level lines are the horizontal lines that start one quarter left of the bar (x + 55).
    std::vector<int> levelLines(int start = X + 55, int end = X + 115) const
    {
        // Both ends must match exactly, which leaves out the sides of the text boxes. The levels
        // come back in drawing order, so comparing the whole vector checks the order as well.
        std::vector<int> result;
        for (const auto& call : canvas.callsOf(Kind::Line))
            if (call.from.x() == start && call.to.x() == end && call.from.y() == call.to.y())
                result.push_back(call.from.y());
        return result;
    }

    // A level label's text stands centred on its line, its right end at x + 53 (h = 8).
    std::optional<int> labelLevel(const QString& label)
    {
        // The bare label has to be matched as a whole text: "RWL = ..." is drawn before "RWL" and
        // stands elsewhere. A label that was not drawn gives nullopt, which equals no level and so
        // fails the caller's comparison.
        const auto* call = canvas.findText(label);
        if (!call)
            return std::nullopt;
        // A wrong right end is reported without stopping, so the caller still gets the level to
        // compare.
        EXPECT_EQ(call->from.x() + canvas.textWidth(label), X + 53) << label.toStdString();
        return call->from.y() + 8;
    }

    RecordingCanvas canvas;
    // The record the chart draws, zeroed as a fresh one is, and the mode it is drawn in.
    TLiftTask task {};
    bool printMode = false;
};

// One filled part of the bar, as its rectangle was recorded. Touching bands share an edge value,
// and top may equal bottom or lie below it when the levels do.
struct Band {
    int top;
    int bottom;
    QColor color;
};

// Collects the fills in drawing order and checks on the way that each spans the bar's width, x +
// 85 to x + 115. It suits only charts drawn at the default X.
std::vector<Band> Bands(const RecordingCanvas& canvas)
{
    std::vector<Band> result;
    for (const auto& call : canvas.callsOf(Kind::Rectangle)) {
        EXPECT_EQ(call.from.x(), X + 85);
        EXPECT_EQ(call.to.x(), X + 115);
        result.push_back({ call.from.y(), call.to.y(), call.brushColor });
    }
    return result;
}

// Reduces the record to its kinds of call, so that one comparison fixes the whole drawing order.
std::vector<Kind> Kinds(const RecordingCanvas& canvas)
{
    std::vector<Kind> result;
    for (const auto& call : canvas.calls())
        result.push_back(call.kind);
    return result;
}

} // namespace

TEST_F(LimitChart, SharedGeometryAndTheOrderOf1991Drawing)
{
    // The load's share is 10 / 18.4 = 0.5435, so its line stands at 400 - 360 x 0.5435 = 204.3,
    // rounded to 204. The RWL, being the larger, takes the top at 40.
    SetTask(task, true, 18.4f, 10.0f);
    draw();

    const auto* kg = canvas.findText("kg");
    ASSERT_NE(kg, nullptr);
    EXPECT_EQ(kg->from, QPoint(X + 85, Y + 24));
    const QString rwl = "RWL = " + DisplayNumber(18.4, 4, 1);
    const QString li = "LI = " + DisplayNumber(0.54, 4, 2);
    ASSERT_NE(canvas.findText(rwl), nullptr);
    EXPECT_EQ(canvas.findText(rwl)->from, QPoint(X + 15, Y + 8));
    ASSERT_NE(canvas.findText(li), nullptr);
    EXPECT_EQ(canvas.findText(li)->from, QPoint(X + 15, Y + 416));

    // Boxes, labels, then the bar, then both lines across it.
    using K = Kind;
    // Both level lines come after the rectangle because the fill would otherwise cover the part of
    // them that crosses the bar.
    const std::vector<Kind> order = { K::Text, K::Line, K::Line, K::Line, K::Line, K::Text, K::Line,
        K::Line, K::Line, K::Line, K::Text, K::Text, K::Text, K::Rectangle, K::Line, K::Line };
    EXPECT_EQ(Kinds(canvas), order);
    // The index counts texts only: "kg" and the two box texts come before the labels.
    EXPECT_EQ(canvas.texts()[3], "RWL");
    EXPECT_EQ(canvas.texts()[4], "Load");

    const auto bands = Bands(canvas);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].top, Y + 40);
    EXPECT_EQ(bands[0].bottom, Y + 400);
    EXPECT_EQ(levelLines(), (std::vector<int> { Y + 40, Y + 204 }));
}

// The larger of load and RWL stands at the top of the bar and the other at 10u - 9u x smaller /
// larger. With limit 10 and load 15 the RWL is at 400 - 360 x 10 / 15 = 160.
TEST_F(LimitChart, Levels1991)
{
    struct Case {
        const char* name;
        float limit;
        float load;
        int height;
        QColor bar;
        int rwl; // offsets from y
        int loadLevel;
        QString li;
    };
    // A load equal to the RWL already counts as over and turns the bar red, while zero against
    // zero stays green with both levels at the top. An infinite ratio can't become a coordinate,
    // so the distance from the top is held at 1 << 22. The half case has u = 10: 90 x 0.25 = 22.5
    // goes to 22, which gives level 32.
    const Case cases[] = {
        { "within the RWL", 18.4f, 10.0f, 440, clGreen, 40, 204, DisplayNumber(0.54, 4, 2) },
        { "over the RWL", 10.0f, 15.0f, 440, clRed, 160, 40, DisplayNumber(1.5, 4, 2) },
        { "load equal to the RWL", 20.0f, 20.0f, 440, clRed, 40, 40, DisplayNumber(1, 4, 2) },
        { "no load", 20.24f, 0.0f, 440, clGreen, 40, 400, DisplayNumber(0, 4, 2) },
        { "22.5 rounds to even", 20.0f, 15.0f, 110, clGreen, 10, 32, DisplayNumber(0.75, 4, 2) },
        { "zero RWL, no load", 0.0f, 0.0f, 440, clGreen, 40, 40, Undefined() },
        { "zero RWL, a load", 0.0f, 10.0f, 440, clRed, 400, 40, Undefined() },
        // Negative values put a level below the bar, where the formula has it: 9u x 1.5.
        { "negative RWL", -5.0f, 10.0f, 440, clRed, 580, 40, DisplayNumber(-2, 4, 2) },
        { "negative load", 20.24f, -1.0f, 440, clGreen, 40, 418, DisplayNumber(-0.05, 4, 2) },
        { "negative load off the area", 20.24f, -5.0f, 440, clGreen, 40, 489,
            DisplayNumber(-0.25, 4, 2) },
        { "minus infinite RWL", -INFINITY, 10.0f, 440, clRed, 40 + (1 << 22), 40, Undefined() },
        { "infinite RWL", INFINITY, 10.0f, 440, clGreen, 40, 400, Undefined() },
        { "huge load over a tiny RWL", FLT_MIN, FLT_MAX, 440, clRed, 400, 40,
            DisplayNumber(double(FLT_MAX) / FLT_MIN, 4, 2) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the rectangles of earlier cases would still be in the record and the count
        // of one band would fail from the second case on.
        canvas.clear();
        SetTask(task, true, c.limit, c.load);
        draw(120, c.height);
        const int u = c.height / 11;

        const auto bands = Bands(canvas);
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_EQ(bands[0].top, Y + u);
        EXPECT_EQ(bands[0].bottom, Y + 10 * u);
        EXPECT_TRUE(SameRgb(bands[0].color, c.bar));

        // The line at the top first, then the other.
        const bool within = SameRgb(c.bar, clGreen);
        // The colour tells which level is not at the top: the load when the bar is green, the RWL
        // when it is red.
        EXPECT_EQ(levelLines(), (std::vector<int> { Y + u, Y + (within ? c.loadLevel : c.rwl) }));
        EXPECT_EQ(labelLevel("RWL"), Y + c.rwl);
        EXPECT_EQ(labelLevel("Load"), Y + c.loadLevel);

        const auto* liBox = canvas.findText("LI = " + c.li);
        ASSERT_NE(liBox, nullptr) << canvas.texts()[2].toStdString();
        EXPECT_EQ(liBox->from, QPoint(X + 15, Y + 10 * u + 16));
    }
}

// The MPL is three times the AL, and the larger of load and MPL takes the top. With AL 20 and load
// 10 the MPL is 60, so the AL stands at 400 - 360 / 3 = 280 and the load at 400 - 360 / 6 = 340.
TEST_F(LimitChart, Levels1981)
{
    struct Case {
        const char* name;
        float limit;
        float load;
        int al; // offsets from y
        int mpl;
        int loadLevel;
        bool redBand;
    };
    // A negative AL puts its levels below the bar: for AL -2 and load 10 they are 400 + 72 = 472
    // and, with MPL -6, 400 + 216 = 616. A load equal to the MPL counts as over it.
    const Case cases[] = {
        { "under the MPL", 20.0f, 10.0f, 280, 40, 340, false },
        { "over the MPL", 10.0f, 45.0f, 320, 160, 40, true },
        { "load exactly the MPL", 10.0f, 30.0f, 280, 40, 40, true },
        // No acceptable load at this frequency: AL and MPL at the bottom, the bar all red.
        { "AL 0 with no load", 0.0f, 0.0f, 400, 400, 40, true },
        { "AL below 0", -2.0f, 10.0f, 472, 616, 40, true },
        { "AL below 0 with no load", -2.0f, 0.0f, 400, 400, 40, true },
        { "AL 0 with a negative load", 0.0f, -5.0f, 280, 40, 400 + (1 << 22), false },
        { "negative load", 20.0f, -10.0f, 280, 40, 460, false },
        { "infinite AL", INFINITY, 10.0f, 280, 40, 400, false },
        { "huge load", 1.0f, FLT_MAX, 400, 400, 40, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.clear();
        SetTask(task, false, c.limit, c.load);
        draw();

        const auto* alBox = canvas.findText("AL=" + DisplayNumber(c.limit, 4, 1));
        ASSERT_NE(alBox, nullptr);
        EXPECT_EQ(alBox->from, QPoint(X + 15, Y + 52));
        EXPECT_EQ(canvas.findText("RWL"), nullptr);

        EXPECT_EQ(levelLines(), (std::vector<int> { Y + c.al, Y + c.mpl, Y + c.loadLevel }));
        EXPECT_EQ(labelLevel("AL"), Y + c.al);
        EXPECT_EQ(labelLevel("MPL"), Y + c.mpl);
        EXPECT_EQ(labelLevel("Load"), Y + c.loadLevel);

        const auto bands = Bands(canvas);
        // The count is asserted before the bands are indexed. At a load of exactly the MPL the red
        // band is still drawn, with no height: 40 to 40.
        ASSERT_EQ(bands.size(), c.redBand ? 3u : 2u);
        EXPECT_EQ(bands[0].top, Y + c.al);
        EXPECT_EQ(bands[0].bottom, Y + 400);
        EXPECT_TRUE(SameRgb(bands[0].color, clGreen));
        EXPECT_EQ(bands[1].top, Y + c.mpl);
        EXPECT_EQ(bands[1].bottom, Y + c.al);
        EXPECT_TRUE(SameRgb(bands[1].color, clYellow));
        if (c.redBand) {
            EXPECT_EQ(bands[2].top, Y + c.loadLevel);
            EXPECT_EQ(bands[2].bottom, Y + c.mpl);
            EXPECT_TRUE(SameRgb(bands[2].color, clRed));
        }
    }
}

// Here each level's line comes just before its label and all the fills come last, the reverse of
// the 1991 order, so the bands cover the lines within the bar.
TEST_F(LimitChart, Lines1981ComeBeforeTheirBands)
{
    SetTask(task, false, 10.0f, 45.0f);
    draw();
    using K = Kind;
    const std::vector<Kind> order = { K::Text, K::Line, K::Line, K::Line, K::Line, K::Text, K::Line,
        K::Text, K::Line, K::Text, K::Line, K::Text, K::Rectangle, K::Rectangle, K::Rectangle };
    EXPECT_EQ(Kinds(canvas), order);
    EXPECT_EQ(canvas.texts(),
        (std::vector<QString> { "kg", "AL=" + DisplayNumber(10, 4, 1), "AL", "MPL", "Load" }));
}

TEST_F(LimitChart, HalfTextHeightOfSevenPutsTheAlBoxAtTheEvenNeighbour)
{
    // Half of 15 is taken as 7 in whole numbers. The AL box then stands at 40 + 1.5 x 7 = 50.5,
    // which rounds to the even 50, and "kg" rises by twice 7, not by 15.
    canvas.setFixedMetrics(7, 15);
    SetTask(task, false, 20.0f, 10.0f);
    draw(120, 440, X, 0);
    const auto* alBox = canvas.findText("AL=" + DisplayNumber(20, 4, 1));
    ASSERT_NE(alBox, nullptr);
    EXPECT_EQ(alBox->from, QPoint(X + 15, 50)); // nearest(50.5)
    EXPECT_EQ(canvas.findText("kg")->from, QPoint(X + 85, 40 - 14));
}

// Print mode changes the fills alone: the band count and order stay those of the screen, with
// white for green, silver for yellow and gray for the 1981 red. The 1991 bar has no middle band,
// so its red becomes silver.
TEST_F(LimitChart, PrintModeFillsWhiteSilverAndGray)
{
    printMode = true;
    struct Case {
        const char* name;
        bool model1991;
        float limit;
        float load;
        std::vector<QColor> fills;
    };
    const Case cases[] = {
        { "1991 within", true, 18.4f, 10.0f, { clWhite } },
        { "1991 over", true, 10.0f, 15.0f, { clSilver } },
        { "1981 under the MPL", false, 20.0f, 10.0f, { clWhite, clSilver } },
        { "1981 over the MPL", false, 10.0f, 45.0f, { clWhite, clSilver, clGray } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.clear();
        SetTask(task, c.model1991, c.limit, c.load);
        draw();
        const auto bands = Bands(canvas);
        ASSERT_EQ(bands.size(), c.fills.size());
        for (size_t i = 0; i < bands.size(); ++i)
            EXPECT_TRUE(SameRgb(bands[i].color, c.fills[i])) << i;
    }
}

TEST_F(LimitChart, GivesTheBrushBackAndKeepsPenAndFont)
{
    // Colours and a font height the chart itself has no use for, so a value left behind by the
    // drawing shows. They are set once and have to outlast clear() and both models' drawings.
    canvas.setBrushColor(clMaroon);
    canvas.setPenColor(clBlue);
    canvas.setFontHeight(13);
    const CanvasFont font = canvas.font();
    for (bool model1991 : { true, false }) {
        SCOPED_TRACE(model1991);
        canvas.clear();
        SetTask(task, model1991, 10.0f, 45.0f);
        draw();
        EXPECT_TRUE(SameRgb(canvas.brushColor(), clMaroon));
        EXPECT_TRUE(SameRgb(canvas.penColor(), clBlue));
        EXPECT_EQ(canvas.font(), font);
        // Texts and boxes are drawn before any fill colour is set.
        for (const auto& call : canvas.callsOf(Kind::Text))
            EXPECT_TRUE(SameRgb(call.brushColor, clMaroon)) << call.text.toStdString();
    }
}

TEST(LimitChartPixels, BarColoursOnScreenAndInPrintMode)
{
    TLiftTask task {};
    bool printMode = false;
    PaintBox box;
    box.resize(120, 440);
    // The handler holds the task and the mode by reference, so a case only has to change these
    // variables and refresh the box.
    box.onPaint = [&](PaintBox& b) {
        DrawLimitChart(b.canvas(), 0, 0, b.width(), b.height(), task, printMode);
    };
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    // Takes positions in the box's own units and scales them to the image: at a ratio of 2, (100,
    // 300) is read at (200, 600).
    const auto at = [&](int x, int y) {
        const qreal ratio = box.image().devicePixelRatio();
        return box.image().pixelColor(QPoint(x, y) * ratio);
    };
    // Inside the bar (x 85..114): 1991 away from both lines; 1981 in each band of AL 10,
    // load 45 (red 40..160, yellow 160..320, green 320..400).
    struct Case {
        const char* name;
        bool printMode;
        bool model1991;
        float limit;
        float load;
        std::vector<std::pair<int, QColor>> samples; // y, colour at x 100
    };
    // The sampled heights keep clear of every level line: 40 and 204 or 160 for 1991, and 40, 160
    // and 320 for 1981. A sample on a line would read the pen's colour.
    const Case cases[] = {
        { "screen, within the RWL", false, true, 18.4f, 10.0f, { { 300, clGreen } } },
        { "screen, over the RWL", false, true, 10.0f, 15.0f, { { 300, clRed } } },
        { "print, within the RWL", true, true, 18.4f, 10.0f, { { 300, clWhite } } },
        { "print, over the RWL", true, true, 10.0f, 15.0f, { { 300, clSilver } } },
        { "screen, 1981 bands", false, false, 10.0f, 45.0f,
            { { 100, clRed }, { 250, clYellow }, { 360, clGreen } } },
        { "print, 1981 bands", true, false, 10.0f, 45.0f,
            { { 100, clGray }, { 250, clSilver }, { 360, clWhite } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printMode = c.printMode;
        SetTask(task, c.model1991, c.limit, c.load);
        // The repaint has to follow both assignments, or the image would still show the case
        // before.
        box.refresh();
        for (const auto& [y, colour] : c.samples) {
            SCOPED_TRACE(y);
            EXPECT_TRUE(SameRgb(at(100, y), colour)) << at(100, y).name().toStdString();
        }
        // Outside the bar the box's own colour stays.
        EXPECT_TRUE(SameRgb(at(70, 300), box.color()));
    }
}
