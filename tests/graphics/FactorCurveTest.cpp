/*
 * Checks how the curve of one lifting factor is drawn and how its cursor is dragged. Some tests
 * call DrawFactorCurve directly and read back the calls a RecordingCanvas noted; others show a
 * TViewTab of 200 x 150, send it mouse events and read the pixels of its image. Both rest on one
 * scale: the plot spans columns 30 to 170 and rows 22 to 128, so with 80 cm over 140 columns a
 * value of 25 lies at 30 + 43.75, column 74. In a drag, press grabs the cursor, moves shift it,
 * and release turns its column back into a value for task and tab.
 */
#include "TestSupport.h"

#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/RecordingCanvas.h"

#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace {

using Kind = RecordingCanvas::Kind;

// The default task under the guideline, computed.
TLiftTask StartModel(bool model1991)
{
    TLiftTask task {};
    InitLiftTask(task);
    // Set before ComputeLimit, so that the limit is computed under the chosen guideline.
    task.Model1991 = model1991;
    ComputeLimit(task);
    return task;
}

QColor At(const QImage& image, int x, int y)
{
    // The point must lie inside the image, since QImage::pixel gives no valid colour outside it.
    return QColor(image.pixel(x, y));
}

// The drag line is drawn in XOR: yellow only over the black the grab leaves, elsewhere the
// background's complement in red and green.
QColor DragLineOver(const QColor& background)
{
    // Black 000000 becomes FFFF00, yellow, and white FFFFFF becomes 0000FF, blue. The last step
    // keeps the colour opaque.
    return QColor::fromRgb((background.rgb() ^ 0xFFFF00) | 0xFF000000);
}

int CountInColumn(const QImage& image, int x, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += SameRgb(At(image, x, y), color) ? 1 : 0;
    return count;
}

// Searches from the top and returns the first match, or -1 when the column lacks the colour, which
// equals no expected row.
int RowInColumn(const QImage& image, int x, const QColor& color)
{
    for (int y = 0; y < image.height(); ++y)
        if (SameRgb(At(image, x, y), color))
            return y;
    return -1;
}

// A standalone drawing area of 200 x 150, top level and shown offscreen, drawing the task
// of the fixture.
class CurveArea : public testing::Test {
protected:
    void SetUp() override
    {
        task = StartModel(true);
        tab = std::make_unique<TViewTab>(task);
        tab->resize(200, 150);
        tab->show();
        show(LiftFactor::H, 25);
    }

    void TearDown() override
    {
        // A failed check must not leave a button held for the next test.
        if (pressed != Qt::NoButton)
            QTest::mouseRelease(tab.get(), pressed, {}, QPoint(100, 60));
    }

    // The refresh brings image and geometry in line with the new kind and value before a test
    // reads them.
    void show(LiftFactor kind, float value)
    {
        tab->FactorKind = kind;
        tab->Value = value;
        tab->refresh();
    }

    const QImage& image() const { return tab->image(); }

    // Row 60 lies inside the plot. The button is remembered so that release and TearDown let go of
    // the same one.
    void press(int x, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(tab.get(), button, {}, QPoint(x, 60));
        pressed = button;
    }
    // Row 80 differs from the row of the press, so the drags also cover a change of row.
    void move(int x) { QTest::mouseMove(tab.get(), QPoint(x, 80)); }
    void release(int x = 100)
    {
        QTest::mouseRelease(tab.get(), pressed, {}, QPoint(x, 60));
        pressed = Qt::NoButton;
    }

    QColor dragLine() const { return DragLineOver(tab->color()); }

    // Tests the full width of the 3 pixel cursor on one row. Row 60 is clear of the 1991
    // horizontal curve at the columns used: at column 100, 40 cm gives 25 / 40 = 0.625 and row 22
    // + 0.375 x 106 = 61.75, so 62.
    bool columnsAre(int centre, const QColor& color, int y = 60) const
    {
        return SameRgb(At(image(), centre - 1, y), color) && SameRgb(At(image(), centre, y), color)
            && SameRgb(At(image(), centre + 1, y), color);
    }

    // The tab works on this very object: a new task assigned here shows after the next refresh,
    // and a release writes into it. It is declared before the tab so that it is destroyed after
    // it.
    TLiftTask task {};
    std::unique_ptr<TViewTab> tab;
    Qt::MouseButton pressed = Qt::NoButton;
};

} // namespace

TEST(FactorCurveDrawing, PlacesTheGeometryAndTheTexts)
{
    const TLiftTask task = StartModel(true);
    RecordingCanvas canvas;
    // Fixed metrics keep the text positions independent of the fonts installed on the machine.
    canvas.setFixedMetrics(7, 13);
    const TPlotGeometry geometry
        = DrawFactorCurve(canvas, 0, 0, 200, 150, task, LiftFactor::H, 25.0f, false);

    EXPECT_EQ(geometry.PlotLeft, 30);
    EXPECT_EQ(geometry.PlotRight, 170);
    EXPECT_EQ(geometry.PlotTop, 22);
    EXPECT_EQ(geometry.PlotBottom, 128);
    EXPECT_EQ(geometry.CursorX, 74);

    // A text that was not drawn yields a point far off the area, so the comparison fails instead
    // of reading through a null pointer.
    const auto at = [&](const char* text) {
        const RecordingCanvas::Call* call = canvas.findText(QString::fromLatin1(text));
        return call ? call->from : QPoint(-9999, -9999);
    };
    // The value text is shifted left by half the width of the maximum's text, not of its own, so
    // both labels use the same offset.
    const int halfMax = canvas.textWidth(QStringLiteral("80")) / 2;
    EXPECT_EQ(at("1"), QPoint(15, 22));
    EXPECT_EQ(at("0"), QPoint(15, 128));
    // The unit is centred on the middle of the plot, (30 + 170) / 2 = 100.
    EXPECT_EQ(at("cm"), QPoint(100 - canvas.textWidth(QStringLiteral("cm")) / 2, 135));
    EXPECT_EQ(at("80"), QPoint(170 - halfMax, 129));
    const QString valueText = DisplayNumber(25.0, 4, 1);
    const RecordingCanvas::Call* value = canvas.findText(valueText);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->from, QPoint(74 - halfMax, 129));
    for (const auto& call : canvas.callsOf(Kind::Text))
        EXPECT_TRUE(call.transparentText) << call.text.toStdString();
}

TEST(FactorCurveDrawing, OffsetsTheValueTextByHalfTheMaximumOfEachKind)
{
    const TLiftTask task = StartModel(true);
    struct Case {
        LiftFactor kind;
        const char* unit;
        const char* maximum;
        float value;
        int cursorX;
    };
    // scale: 140 px over 80 cm, 200 cm, 130 cm and 90 degrees.
    const Case cases[] = {
        { LiftFactor::H, "cm", "80", 40.0f, 100 },
        { LiftFactor::V, "cm", "200", 75.0f, 82 },
        { LiftFactor::D, "cm", "130", 65.0f, 100 },
        { LiftFactor::A, "deg", "90", 45.0f, 100 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        RecordingCanvas canvas;
        canvas.setFixedMetrics(6, 13);
        const TPlotGeometry geometry
            = DrawFactorCurve(canvas, 0, 0, 200, 150, task, c.kind, c.value, false);
        const int halfMax = canvas.textWidth(QString::fromLatin1(c.maximum)) / 2;
        ASSERT_NE(canvas.findText(QString::fromLatin1(c.unit)), nullptr);
        ASSERT_NE(canvas.findText(QString::fromLatin1(c.maximum)), nullptr);
        EXPECT_EQ(canvas.findText(QString::fromLatin1(c.maximum))->from, QPoint(170 - halfMax, 129));
        // The column is rounded, not cut off: 75 of 200 cm gives 30 + 52.5 = 82.5 and lands on 82,
        // while 25 of 80 cm gives 73.75 and lands on 74.
        EXPECT_EQ(geometry.CursorX, c.cursorX);
        const auto* value = canvas.findText(DisplayNumber(c.value, 4, 1));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->from, QPoint(c.cursorX - halfMax, 129));
    }
}

TEST(FactorCurveDrawing, DrawsAtTheOriginAndKeepsTheGeometryWithoutIt)
{
    const TLiftTask task = StartModel(true);
    RecordingCanvas canvas;
    canvas.setFixedMetrics(6, 13);
    const TPlotGeometry geometry
        = DrawFactorCurve(canvas, 300, 40, 200, 150, task, LiftFactor::A, 0.0f, true);
    // The geometry is relative to the area, so it ignores the origin: PlotLeft stays 30 while the
    // first axis is drawn at 300 + 30 and 40 + 22.
    EXPECT_EQ(geometry.PlotLeft, 30);
    EXPECT_EQ(geometry.CursorX, 30);
    const auto lines = canvas.callsOf(Kind::Line);
    // The checks below pick lines by their order of drawing: the vertical axis, the horizontal
    // axis, then the curve.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].from, QPoint(330, 62));
    EXPECT_EQ(lines[0].to, QPoint(330, 168));
    EXPECT_EQ(lines[1].to, QPoint(470, 168));
    // The asymmetry line ends at multiplier 0.712 for 90 degrees.
    EXPECT_EQ(lines[2].from, QPoint(330, 62));
    // The row is 40 + 22 + (1 - 0.712) x 106 = 92.5, rounded to 93.
    EXPECT_EQ(lines[2].to, QPoint(470, 93));
    for (const auto& call : canvas.calls()) {
        ASSERT_TRUE(call.clip.has_value());
        EXPECT_EQ(*call.clip, QRect(300, 40, 200, 150));
        if (call.kind == Kind::Line) {
            EXPECT_TRUE(SameRgb(call.penColor, clBlack)) << "printer lines are black";
        }
    }
    EXPECT_FALSE(canvas.clipRect().has_value()) << "the caller's clip is restored";
}

TEST(FactorCurveDrawing, StartsWithACopyPenAndLeavesItBlackAndThin)
{
    const TLiftTask task = StartModel(true);
    RecordingCanvas canvas;
    // Hands over the pen as a drag would use it, so the drawing has to set its own. In XOR mode a
    // black line would change no pixel at all.
    canvas.setPenMode(PenMode::Xor);
    canvas.setPenColor(clYellow);
    canvas.setPenWidth(3);
    DrawFactorCurve(canvas, 0, 0, 200, 150, task, LiftFactor::V, 75.0f, false);
    const auto lines = canvas.callsOf(Kind::Line);
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines)
        EXPECT_EQ(line.penMode, PenMode::Copy);
    EXPECT_TRUE(SameRgb(lines.front().penColor, clBlack));
    EXPECT_EQ(lines.front().penWidth, 1);
    // The cursor is the last line drawn, so it lies over the curve where they cross.
    EXPECT_TRUE(SameRgb(lines.back().penColor, clBlue));
    EXPECT_EQ(lines.back().penWidth, 3);
    EXPECT_EQ(canvas.penMode(), PenMode::Copy);
    EXPECT_TRUE(SameRgb(canvas.penColor(), clBlack));
    EXPECT_EQ(canvas.penWidth(), 1);
}

TEST_F(CurveArea, DrawsTheHorizontalCurveOfEachGuideline)
{
    struct Case {
        const char* name;
        bool model1991;
        int flatEnd;
        int lastY;
    };
    // The flat part ends at 25 cm in 1991 and at 15 cm in 1981, where 30 + 26.25 gives column 56.
    // Beyond it the multiplier is that distance over H: at 80 cm 25 / 80 = 0.3125 gives row 22 +
    // 0.6875 x 106 = 94.9, so 95, and 15 / 80 = 0.1875 gives 108.
    const Case cases[] = {
        { "1991", true, 74, 95 },
        { "1981", false, 56, 108 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        task = StartModel(c.model1991);
        show(LiftFactor::H, -1000.0f); // the cursor off the area
        EXPECT_TRUE(SameRgb(At(image(), 30, 22), clYellow));
        EXPECT_TRUE(SameRgb(At(image(), c.flatEnd - 1, 22), clYellow));
        EXPECT_FALSE(SameRgb(At(image(), c.flatEnd, 22), clYellow)) << "the end point is excluded";
        // Column flatEnd itself is neither yellow nor green; the green pixels start one column
        // later. In 1991 that is column 75, or 25.71 cm, with 25 / 25.71 = 0.972 and row 24.9, so
        // 25.
        EXPECT_EQ(RowInColumn(image(), c.flatEnd + 1, clGreen), 25);
        EXPECT_EQ(RowInColumn(image(), 170, clGreen), c.lastY);
        // One pixel per column, not a joined line.
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(CountInColumn(image(), x, clGreen), x > c.flatEnd && x <= 170 ? 1 : 0) << x;
        EXPECT_TRUE(SameRgb(At(image(), 30, 100), clBlack)) << "vertical axis";
        EXPECT_TRUE(SameRgb(At(image(), 169, 128), clBlack)) << "horizontal axis";
    }
}

TEST_F(CurveArea, DrawsTheVerticalBrokenLineOf1981)
{
    task = StartModel(false);
    show(LiftFactor::V, -1000.0f);
    // The multiplier falls by 0.004 per cm away from 75 cm: at 0 cm it is 0.7, which gives row 22
    // + 0.3 x 106 = 53.8, so 54, and at 75 cm it is 1, the top row.
    EXPECT_EQ(RowInColumn(image(), 30, clGreen), 54);
    EXPECT_EQ(RowInColumn(image(), 82, clGreen), 22);
    // Two straight segments meet at column 82. Halfway along the first, at column 56, the expected
    // row is 54 - 32 x 26 / 52 = 38.
    for (int x = 30; x < 170; ++x) {
        // Each segment's row rounded from its end points, as the platform's line does.
        const double y = x < 82 ? 54 - 32.0 * (x - 30) / 52 : 22 + 53.0 * (x - 82) / 88;
        ASSERT_EQ(CountInColumn(image(), x, clGreen), 1) << x;
        ASSERT_LE(std::abs(RowInColumn(image(), x, clGreen) - y), 0.5) << x;
    }
    EXPECT_EQ(CountInColumn(image(), 170, clGreen), 0) << "the end point (170, 75) is excluded";
}

TEST_F(CurveArea, EndsTheAsymmetryLineAtTheSamePlaceInBothGuidelines)
{
    for (bool model1991 : { true, false }) {
        SCOPED_TRACE(model1991);
        task = StartModel(model1991);
        RecordingCanvas canvas;
        DrawFactorCurve(canvas, 0, 0, 200, 150, task, LiftFactor::A, 0.0f, false);
        const auto lines = canvas.callsOf(Kind::Line);
        ASSERT_GE(lines.size(), 3u);
        // The multiplier 0.712 at 90 degrees gives row 22 + 0.288 x 106 = 52.5, rounded to 53,
        // whichever guideline is set.
        EXPECT_EQ(lines[2].to, QPoint(170, 53));
        EXPECT_TRUE(SameRgb(lines[2].penColor, clGreen));

        show(LiftFactor::A, -1000.0f);
        EXPECT_EQ(RowInColumn(image(), 30, clGreen), 22);
        // Column 169 is the last one painted, as the end point at 170 is excluded; the row there
        // is 22 + 31 x 139 / 140 = 52.8.
        EXPECT_EQ(RowInColumn(image(), 169, clGreen), 53);
    }
}

TEST_F(CurveArea, DrawsTheBlueCursorThreePixelsWide)
{
    show(LiftFactor::H, 25.0f);
    // The first row of the cursor, one in the middle and the last. Its end point on row 128 is
    // excluded, so the horizontal axis stays black there.
    for (int y : { 22, 60, 127 }) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(columnsAre(74, clBlue, y));
        EXPECT_FALSE(SameRgb(At(image(), 72, y), clBlue));
        EXPECT_FALSE(SameRgb(At(image(), 76, y), clBlue));
    }
    EXPECT_FALSE(SameRgb(At(image(), 74, 21), clBlue));
    EXPECT_TRUE(SameRgb(At(image(), 74, 128), clBlack));
    EXPECT_EQ(tab->plotGeometry().CursorX, 74);
}

TEST_F(CurveArea, UsesTheDefaultUserInterfaceFontNotThePanelsArial)
{
    TFactorView view(task);
    view.resize(208, 240);
    view.show();
    view.SetFactorKind(LiftFactor::H);
    // The canvas takes its font from the application, so the Arial set on the surrounding panel
    // must not reach it.
    const CanvasFont expected = CanvasFontFrom(QApplication::font(), clBlack);
    EXPECT_EQ(view.ViewTab->canvas().font(), expected);
    EXPECT_EQ(view.font().family(), "Arial");
}

TEST(FactorCurveDrawing, DrawsNothingOutsideItsAreaWhateverTheValueOrSize)
{
    const TLiftTask task = StartModel(true);
    struct Case {
        const char* name;
        std::optional<LiftFactor> kind;
        int width, height;
        float value;
    };
    // A value of 1e30 scales to about 1.75e30 columns, and C++ does not define the conversion of
    // such a number to int, so extreme values have to be limited before they become a column.
    const Case cases[] = {
        { "huge value", LiftFactor::H, 200, 150, 1e30f },
        { "huge negative value", LiftFactor::V, 200, 150, -1e30f },
        { "infinite value", LiftFactor::D, 200, 150, INFINITY },
        { "value beyond the axis", LiftFactor::H, 200, 150, 120.0f },
        { "empty area", LiftFactor::H, 0, 0, 25.0f },
        { "one pixel", LiftFactor::D, 1, 1, 25.0f },
        { "one row", LiftFactor::A, 200, 1, 45.0f },
        { "no kind", std::nullopt, 200, 150, 25.0f },
        { "the frequency, which has no curve", LiftFactor::F, 200, 150, 25.0f },
        { "the coupling, which has no curve", LiftFactor::C, 200, 150, 25.0f },
    };
    // Only the corner of this rectangle is used; the size comes from each case.
    const QRect area(100, 80, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page leaves at least 80 pixels free on each side of the largest area, so stray
        // drawing shows up as pixels that are not white.
        QImage page(400, 320, QImage::Format_RGB32);
        page.fill(clWhite);
        PainterCanvas canvas(&page);
        DrawFactorCurve(canvas, 100, 80, c.width, c.height, task, c.kind, c.value, false);
        // Ends the painting before the pixels of the page are read.
        canvas.end();
        const QRect inside(area.topLeft(), QSize(c.width, c.height));
        int changedInside = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const bool white = SameRgb(At(page, x, y), clWhite);
                if (!inside.contains(x, y))
                    ASSERT_TRUE(white) << x << "," << y;
                else
                    changedInside += white ? 0 : 1;
            }
        if (!c.kind || !HasCurve(*c.kind)) {
            EXPECT_EQ(changedInside, 0);
        }

        RecordingCanvas recorder;
        DrawFactorCurve(recorder, 0, 0, c.width, c.height, task, c.kind, c.value, false);
        // At most one pixel per column, so an area of width 0 must record none.
        EXPECT_LE(recorder.callsOf(Kind::Pixel).size(), size_t(c.width));
    }
}

TEST_F(CurveArea, APressAndReleaseOnTheCursorSnapsTheValue)
{
    int changes = 0;
    // The checks run inside the callback because the order matters: the value is stored and the
    // area redrawn before listeners are told.
    tab->OnValueChanged = [&] {
        ++changes;
        // The area is already repainted with the cursor at the stored value.
        EXPECT_TRUE(columnsAre(74, clBlue));
        // The value comes from the whole column, (74 - 30) x 80 / 140, so even a click without a
        // move shifts 25 to 25.14.
        EXPECT_FLOAT_EQ(task.H, 25.142857f);
    };
    press(74);
    EXPECT_TRUE(tab->dragging());
    EXPECT_TRUE(columnsAre(74, clYellow)) << "the grabbed cursor turns yellow";
    release();
    EXPECT_FALSE(tab->dragging());
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(tab->Value, 25.142857f);
    EXPECT_FLOAT_EQ(task.H, 25.142857f);
    EXPECT_EQ(DisplayNumber(tab->Value, 4, 1), DisplayNumber(25.1, 4, 1));
    EXPECT_EQ(tab->canvas().penMode(), PenMode::Copy);
}

TEST_F(CurveArea, APressOffTheCursorChangesNothing)
{
    int changes = 0;
    tab->OnValueChanged = [&] { ++changes; };
    const float before = task.H;
    // The cursor covers columns 73 to 75, so 72 just misses it. The last point is on the cursor's
    // column but below the plot, which ends at row 128.
    for (QPoint p : { QPoint(72, 60), QPoint(100, 60), QPoint(30, 60), QPoint(74, 140) }) {
        SCOPED_TRACE(p.x());
        const QImage original = image().copy();
        QTest::mousePress(tab.get(), Qt::LeftButton, {}, p);
        // Set by hand, as press would use row 60 for each point; release needs to know the button.
        pressed = Qt::LeftButton;
        move(120);
        release(120);
        EXPECT_EQ(image(), original);
        EXPECT_FALSE(tab->dragging());
    }
    EXPECT_EQ(task.H, before);
    EXPECT_EQ(tab->Value, 25.0f);
    EXPECT_EQ(changes, 0);
}

TEST_F(CurveArea, TheDragLineFollowsTheMouseInsideThePlotOnly)
{
    // Column 75 is the right edge of the cursor. Grabbing it there does not shift the line, whose
    // centre stays at 74.
    press(75);
    move(100);
    EXPECT_TRUE(columnsAre(100, dragLine()));
    EXPECT_TRUE(columnsAre(74, clBlack)) << "yellow over yellow at the old place";
    EXPECT_EQ(tab->plotGeometry().CursorX, 100);
    EXPECT_EQ(tab->plotGeometry().PrevCursorX, 74);
    move(120);
    EXPECT_TRUE(columnsAre(120, dragLine()));
    EXPECT_TRUE(SameRgb(At(image(), 100, 60), tab->color())) << "the previous line is removed";
    // The borders 30 and 170 themselves are refused, like the points beyond them, and the line
    // stays at the last accepted column.
    for (int x : { 30, 170, 5, 195 }) {
        SCOPED_TRACE(x);
        move(x);
        EXPECT_TRUE(columnsAre(120, dragLine()));
        EXPECT_EQ(tab->plotGeometry().CursorX, 120);
    }
    // The release stores the column of the drag line, 120, not that of the mouse.
    release(195);
    // (120 - 30) x 80 / 140
    EXPECT_FLOAT_EQ(task.H, 51.428571f);
    EXPECT_TRUE(columnsAre(120, clBlue));
    EXPECT_FALSE(SameRgb(At(image(), 74, 60), clBlack));
}

TEST_F(CurveArea, ARightButtonDragStoresTheGrabbedCursor)
{
    // Neither the press at 73 nor the release at 120 sets the value; it comes from the cursor's
    // centre at 74.
    press(73, Qt::RightButton);
    EXPECT_TRUE(tab->dragging());
    move(120); // not with the left button: ignored
    EXPECT_TRUE(columnsAre(74, clYellow));
    release(120);
    EXPECT_FLOAT_EQ(task.H, 25.142857f);
}

TEST_F(CurveArea, ARepaintDuringADragGoesOnFromTheDrawnCursor)
{
    press(74);
    move(120);
    // The refresh draws the cursor from Value, still 25, so the line returns to column 74. The
    // drag must take up that column, or the next XOR stroke would erase at the wrong place.
    tab->refresh();
    EXPECT_TRUE(tab->dragging());
    EXPECT_TRUE(columnsAre(74, clYellow)) << "the drag line stands on the drawn cursor";
    EXPECT_TRUE(SameRgb(At(image(), 120, 60), tab->color()));
    EXPECT_TRUE(SameRgb(At(image(), 30, 60), clBlack)) << "the axis is drawn with the copy pen";
    EXPECT_EQ(tab->plotGeometry().CursorX, 74);
    move(140);
    EXPECT_TRUE(columnsAre(140, dragLine()));
    EXPECT_TRUE(columnsAre(74, clBlack));
    // Lets go at column 100 while the line stands at 140, and 140 is what counts.
    release();
    EXPECT_FLOAT_EQ(task.H, 62.857143f); // (140 - 30) x 80 / 140
}

TEST_F(CurveArea, ARepaintThatMovesTheCursorOutOfReachEndsTheDrag)
{
    int changes = 0;
    tab->OnValueChanged = [&] { ++changes; };
    const float before = task.H;
    press(74);
    // 120 cm lies at 30 + 210 = column 240, outside the 200 columns of the area, so no cursor is
    // left to hold.
    show(LiftFactor::H, 120.0f); // beyond the area, as a value typed in the entry form
    EXPECT_FALSE(tab->dragging());
    move(100);
    EXPECT_TRUE(SameRgb(At(image(), 100, 60), tab->color()));
    release();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(task.H, before);
    EXPECT_EQ(tab->Value, 120.0f);
}

TEST_F(CurveArea, ADragUsesItsOwnAreasGeometryNotTheLastDrawing)
{
    // A printed page of the same task, drawn after the area, has a geometry of its own.
    RecordingCanvas page;
    const TPlotGeometry printed
        = DrawFactorCurve(page, 160, 1, 799, 1199, task, LiftFactor::H, 25.0f, true);
    // The two geometries have to differ, or the test could not tell which one the drag uses.
    ASSERT_NE(printed.PlotLeft, 30);
    press(74);
    move(120);
    EXPECT_TRUE(columnsAre(120, dragLine()));
    EXPECT_EQ(tab->plotGeometry().CursorX, 120) << "the drag line is the area's own";
    EXPECT_EQ(tab->plotGeometry().PlotLeft, 30);
    release();
    EXPECT_FLOAT_EQ(task.H, 51.428571f);
}
