/*
 * Paints the seven drawings with random and extreme records at random sizes and checks that
 * nothing lands outside the area given. RandomTask and RandomExtent make the input and DrawArea
 * picks the drawing. One test turns each recorded call into the rectangle it can touch, which
 * covers spills at any distance. The other paints an image and looks for changed pixels in a frame
 * around the area, which covers what the real painter does.
 */
#include "TestSupport.h"

#include "graphics/Areas.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Canvas.h"
#include "platform/RecordingCanvas.h"
#include "tests/StressScale.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

namespace {

using Kind = RecordingCanvas::Kind;

// The seven drawings of the Graphic View: the four curves (H, V, D and A), the load panel, the
// summary and the limit chart.
constexpr int AreaCount = 7;
// The order has to follow the area numbers DrawArea takes, since failure messages look the name up
// by that number.
const char* const AreaNames[AreaCount] = { "horizontal curve", "vertical curve", "distance curve",
    "asymmetry curve", "load panel", "summary", "limit chart" };

// Areas 0 to 3 are cast straight to LiftFactor, so this needs its first four values to be H, V, D
// and A in that order. The curve value reaches only those four.
void DrawArea(int area, Canvas& canvas, const QRect& r, const TLiftTask& task, float curveValue,
    bool printMode)
{
    if (area < 4)
        DrawFactorCurve(canvas, r.x(), r.y(), r.width(), r.height(), task, LiftFactor(area),
            curveValue, printMode);
    else if (area == 4)
        DrawLoadPanel(canvas, r.x(), r.y(), r.width(), r.height(), task, printMode);
    else if (area == 5)
        DrawSummary(canvas, r.x(), r.y(), r.width(), r.height(), task, printMode);
    else
        DrawLimitChart(canvas, r.x(), r.y(), r.width(), r.height(), task, printMode);
}

// Six draws in ten come from the table of zeros, infinities, NaN and values near the float limits;
// the rest are ordinary numbers, which reach the normal drawing paths.
float ExtremeValue(std::mt19937& rng)
{
    static const float Values[] = { 0.0f, -0.0f, 1e38f, -1e38f, FLT_MAX, -FLT_MAX, 1e-38f,
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(), -1.0f, -250.0f, 25.0f, 75.0f, 1e6f };
    if (std::bernoulli_distribution(0.6)(rng))
        return Values[std::uniform_int_distribution<size_t>(0, std::size(Values) - 1)(rng)];
    return std::uniform_real_distribution<float>(-1000.0f, 1000.0f)(rng);
}

// The three indices stay below their counts, while the measured values may be anything at all, NaN
// included.
TLiftTask RandomTask(std::mt19937& rng)
{
    TLiftTask task {};
    task.H = ExtremeValue(rng);
    task.V = ExtremeValue(rng);
    task.D = ExtremeValue(rng);
    task.A = ExtremeValue(rng);
    task.LoadKg = ExtremeValue(rng);
    task.FrequencyIndex = std::uniform_int_distribution<int>(0, FrequencyCount - 1)(rng);
    task.DurationIndex = std::uniform_int_distribution<int>(0, DurationCount - 1)(rng);
    task.CouplingIndex = std::uniform_int_distribution<int>(0, CouplingCount - 1)(rng);
    task.Model1991 = std::bernoulli_distribution(0.5)(rng);
    ComputeLimit(task);
    // Derived fields as extreme as the inputs: the chart and the summary show them unchecked.
    if (std::bernoulli_distribution(0.3)(rng)) {
        // This must come after ComputeLimit, which would otherwise work out the limit again and
        // hide the extreme values.
        task.Limit = ExtremeValue(rng);
        task.LoadMargin = ExtremeValue(rng);
        task.HM = ExtremeValue(rng);
        task.FM = ExtremeValue(rng);
    }
    return task;
}

// Sizes from nothing to 4000 px, most of them small, where a drawing is most likely to spill.
int RandomExtent(std::mt19937& rng)
{
    // The three ranges overlap at the low end, so about 37 sizes in 100 are 40 pixels or less: 1/3
    // + 1/3 x 41/401 + 1/3 x 41/4001. Zero is possible in each range.
    switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
    case 0:
        return std::uniform_int_distribution<int>(0, 40)(rng);
    case 1:
        return std::uniform_int_distribution<int>(0, 400)(rng);
    default:
        return std::uniform_int_distribution<int>(0, 4000)(rng);
    }
}

// The pixels a recorded call can touch; a line leaves out its end point along its main axis.
QRect Footprint(const RecordingCanvas::Call& call, RecordingCanvas& metrics)
{
    switch (call.kind) {
    case Kind::Line: {
        // Half the pen width lies on either side of the line: a width of 3 grows the box by 1 and
        // a width of 1 by nothing.
        const int grow = call.penWidth / 2;
        const int dx = call.to.x() - call.from.x();
        const int dy = call.to.y() - call.from.y();
        QPoint end = call.to;
        // The end point moves back one step along the longer axis: a line from (10, 5) to (20, 5)
        // touches x 10 to 19. A line of no length keeps its single point.
        if (std::abs(dx) >= std::abs(dy) && dx != 0)
            end.rx() -= dx > 0 ? 1 : -1;
        else if (dy != 0)
            end.ry() -= dy > 0 ? 1 : -1;
        // Lines drawn leftwards or upwards give a rectangle of negative size until it is
        // normalized.
        const QRect box = QRect(call.from, end).normalized();
        return box.adjusted(-grow, -grow, grow, grow);
    }
    case Kind::Text: {
        // A second canvas does the measuring, so the font of the one being checked is left alone.
        // Both need the same fixed metrics for the size to agree.
        metrics.setFont(call.font);
        return QRect(call.from.x(), call.from.y(), metrics.textWidth(call.text),
            metrics.textHeight(call.text));
    }
    case Kind::Rectangle:
    case Kind::FillRect:
        // The far corner is exclusive in the record but inclusive in QRect: (0, 0) to (10, 10)
        // touches 0 to 9. Equal corners give an empty rectangle, which the caller skips.
        return QRect(call.from, call.to - QPoint(1, 1));
    case Kind::Pixel:
        return QRect(call.from, QSize(1, 1));
    }
    return {};
}

// Every call of every drawing at random sizes and offsets, with any record at all, stays inside
// its area (or behind a clip inside it).
TEST(PaintStress, RecordedCallsStayInsideTheArea)
{
    // The fixed seed repeats the same paints on each run of a build, so the paint number in a
    // failure message can be reached again.
    std::mt19937 rng(4000);
    const int count = StressCount(10000);
    RecordingCanvas canvas;
    canvas.setFixedMetrics(7, 14);
    RecordingCanvas metrics;
    metrics.setFixedMetrics(7, 14);
    for (int i = 0; i < count; ++i) {
        const TLiftTask task = RandomTask(rng);
        const bool printMode = std::bernoulli_distribution(0.3)(rng);
        for (int area = 0; area < AreaCount; ++area) {
            const QRect r(std::uniform_int_distribution<int>(-50, 3000)(rng),
                std::uniform_int_distribution<int>(-50, 3000)(rng), RandomExtent(rng),
                RandomExtent(rng));
            canvas.clear();
            // The curve's value is drawn apart from the record, so the two need not agree.
            DrawArea(area, canvas, r, task, ExtremeValue(rng), printMode);
            for (const auto& call : canvas.calls()) {
                QRect touched = Footprint(call, metrics);
                if (call.clip)
                    touched = touched.intersected(*call.clip);
                if (touched.isEmpty())
                    continue;
                // An area of no width or height contains nothing, so there any visible call fails
                // the test.
                ASSERT_TRUE(r.contains(touched))
                    << AreaNames[area] << " " << r.width() << " x " << r.height() << " at ("
                    << r.x() << ", " << r.y() << ") touches (" << touched.x() << ", " << touched.y()
                    << ") " << touched.width() << " x " << touched.height() << " with \""
                    << call.text.toStdString() << "\", paint " << i;
            }
        }
    }
}

// The same on real pixels: a frame around the area keeps its colour.
TEST(PaintStress, PixelsStayInsideTheArea)
{
    std::mt19937 rng(4001);
    const int count = StressCount(1000);
    // The frame is wide enough to catch a spill of up to 24 pixels on each side.
    constexpr int Margin = 24;
    const QRgb sentinel = qRgb(1, 2, 3);
    for (int i = 0; i < count; ++i) {
        const TLiftTask task = RandomTask(rng);
        const bool printMode = std::bernoulli_distribution(0.3)(rng);
        // The areas take turns, so 1000 paints give each of them 142 or 143.
        const int area = i % AreaCount;
        const QRect r(Margin, Margin, RandomExtent(rng), RandomExtent(rng));
        QImage image(r.width() + 2 * Margin, r.height() + 2 * Margin, QImage::Format_RGB32);
        image.fill(sentinel);
        {
            // The inner block ends the painter before the image's rows are read.
            PainterCanvas canvas(&image);
            canvas.setFont(CanvasFont { QStringLiteral("Arial"), 8 });
            DrawArea(area, canvas, r, task, ExtremeValue(rng), printMode);
        }
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            // For an area of no height bottom() is top() - 1, so no row counts as inside and each
            // is checked in full.
            const bool inRows = y >= r.top() && y <= r.bottom();
            for (int x = 0; x < image.width(); ++x) {
                // Jumps over the area's own pixels. With no width, right() + 1 is left() again and
                // nothing is skipped.
                if (inRows && x == r.left())
                    x = r.right() + 1;
                if (x >= image.width())
                    break;
                ASSERT_EQ(row[x], sentinel)
                    << AreaNames[area] << " " << r.width() << " x " << r.height() << " drew at ("
                    << x - Margin << ", " << y - Margin << "), paint " << i;
            }
        }
    }
}

} // namespace
