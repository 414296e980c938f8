/*
 * Fills the derived half of a lifting record from its input half. ComputeLimit picks the guideline
 * by Model1991 and runs one shared template, which stores the constants, the multipliers, their
 * product as the limit and last the load margin. The 1991 cut-offs, when switched on, overwrite
 * parts of that result and so have to come after it. The 1991 branch indexes its frequency table
 * directly, so both indices must be in range before the call.
 */
#include "LiftTask.h"

#include "FloatConv.h"
#include "Multipliers.h"

#include <cmath>
#include <cstdint>

// A label's position is the FrequencyIndex and the table row, so labels and rows must keep the
// same order: ">15" is index 17, the row of zeros.
const std::array<std::string_view, FrequencyCount> FrequencyLabels = { "0.2", "0.5", "1", "2", "3",
    "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", ">15" };

const std::array<std::string_view, DurationCount> DurationLabels = { "<= 8", "<= 2", "<= 1" };

// clang-format off
constexpr float FrequencyMultiplierTable[FrequencyCount][2 * DurationCount] = {
    { 0.85f, 0.85f, 0.95f, 0.95f, 1.00f, 1.00f },
    { 0.81f, 0.81f, 0.92f, 0.92f, 0.97f, 0.97f },
    { 0.75f, 0.75f, 0.88f, 0.88f, 0.94f, 0.94f },
    { 0.65f, 0.65f, 0.84f, 0.84f, 0.91f, 0.91f },
    { 0.55f, 0.55f, 0.79f, 0.79f, 0.88f, 0.88f },
    { 0.45f, 0.45f, 0.72f, 0.72f, 0.84f, 0.84f },
    { 0.35f, 0.35f, 0.60f, 0.60f, 0.80f, 0.80f },
    { 0.27f, 0.27f, 0.50f, 0.50f, 0.75f, 0.75f },
    { 0.22f, 0.22f, 0.42f, 0.42f, 0.70f, 0.70f },
    { 0.18f, 0.18f, 0.35f, 0.35f, 0.60f, 0.60f },
    { 0.00f, 0.15f, 0.30f, 0.30f, 0.52f, 0.52f },
    { 0.00f, 0.13f, 0.26f, 0.26f, 0.45f, 0.45f },
    { 0.00f, 0.00f, 0.00f, 0.23f, 0.41f, 0.41f },
    { 0.00f, 0.00f, 0.00f, 0.21f, 0.37f, 0.37f },
    { 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.34f },
    { 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.31f },
    { 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.28f },
    { 0.00f, 0.00f, 0.00f, 0.00f, 0.00f, 0.00f },
};
// clang-format on

float TLiftTask::*InputField(LiftFactor factor)
{
    // F and C have no measured field and fall to H, so a caller that writes through the pointer
    // must pass H, V, D or A.
    switch (factor) {
    case LiftFactor::V:
        return &TLiftTask::V;
    case LiftFactor::D:
        return &TLiftTask::D;
    case LiftFactor::A:
        return &TLiftTask::A;
    default:
        return &TLiftTask::H;
    }
}

void InitLiftTask(TLiftTask& task)
{
    task.H = 25;
    task.V = 75;
    task.D = 25;
    task.A = 0;
    task.FrequencyIndex = 2;
    task.DurationIndex = 1;
    task.CouplingIndex = 0;
    task.LoadKg = 0;
    task.MetricUnits = true;
    task.Model1991 = true;
    task.CutOffs = false;
}

TLiftTask DefaultLiftTask()
{
    TLiftTask task {};
    InitLiftTask(task);
    ComputeLimit(task);
    return task;
}

namespace {

// The 1981 frequency multiplier, 1 - (F - 1) / Fmax, for a frequency index: Fmax is 18 lifts per
// minute above 75 cm and 15 below, 3 less for 8 hours; 1 for the first three frequencies.
constexpr float Formula1981(int32_t index, bool eightHours, bool above)
{
    const double maxFrequency = (above ? 18.0 : 15.0) - (eightHours ? 3.0 : 0.0);
    // The index less one is the labelled frequency here: index 9, "8", gives 1 - 8/18 = 0.556
    // above 75 cm for the shorter durations and 1 - 8/12 = 0.333 below it for 8 hours. Nothing
    // stops the value at 0: index 17 with a maximum of 12 gives -0.333.
    return index <= 2 ? 1.0f : static_cast<float>(1.0 - double(index - 1) / maxFrequency);
}

// The formula for every frequency of the list.
struct Frequency1981Table {
    float fm[2][2][FrequencyCount] {}; // [8 hours][above 75 cm][frequency index]
};

constexpr Frequency1981Table MakeFrequency1981Table()
{
    Frequency1981Table table;
    for (int eightHours = 0; eightHours < 2; ++eightHours)
        for (int above = 0; above < 2; ++above)
            for (int index = 0; index < FrequencyCount; ++index)
                table.fm[eightHours][above][index] = Formula1981(index, eightHours, above);
    return table;
}

constexpr Frequency1981Table Frequency1981 = MakeFrequency1981Table();

float FrequencyMultiplier1981(int32_t index, int32_t durationIndex, double v)
{
    const bool eightHours = durationIndex == 0;
    // Exactly 75 cm counts as low here, while the 1991 table column counts it as high.
    const bool above = v > ReferenceHeight;
    if (index >= 0 && index < FrequencyCount)
        return Frequency1981.fm[eightHours][above][index];
    return Formula1981(index, eightHours, above);
}

// One guideline with its constants known at compile time.
template <const TModelConstants& c, bool revised> void Compute(TLiftTask& t)
{
    t.HConst = c.HConst;
    t.DConst = c.DConst;
    t.DCoef = c.DCoef;
    t.VCoef = c.VCoef;
    t.VPlotLow = c.VPlotLow;
    t.VPlotHigh = c.VPlotHigh;
    t.LoadConstant = c.LoadConstant;

    const double v = t.V;
    t.HM = HorizontalMultiplier(c, t.H);
    t.VM = VerticalMultiplier(c, t.V);
    t.DM = DistanceMultiplier(c, t.D);

    if constexpr (revised) {
        t.AM = AsymmetryMultiplier1991(t.A);
        // Index 10 for 8 hours reads column 1 at V = 80, giving 0.15, and column 0 at V = 70,
        // giving 0.
        t.FM = FrequencyMultiplierTable[t.FrequencyIndex][FrequencyColumn(
            t.DurationIndex, AtOrAboveReferenceHeight(v))];
        t.CM = CouplingMultiplier1991(t.CouplingIndex, v);
    } else {
        t.AM = 1.0f;
        t.CM = 1.0f;
        t.FM = FrequencyMultiplier1981(t.FrequencyIndex, t.DurationIndex, v);
    }

    // Formed left to right from the stored multipliers. A product beyond the float range
    // (only absurd V and A together reach it) is stored as the infinity it rounds to; the
    // views never convert such a value to an integer unchecked.
    const double limit = double(t.LoadConstant) * t.HM * t.VM * t.DM * t.AM * t.FM * t.CM;
    t.Limit = RoundToFloat(limit);
    // The stored float limit is the divisor, so margin and limit agree. A zero limit makes the
    // quotient infinite or NaN, which the next line replaces by 0. A load of 25 kg on a limit of
    // 20 gives -0.25.
    const float margin = RoundToFloat(1.0 - double(t.LoadKg) / t.Limit);
    t.LoadMargin = t.Limit == 0.0f ? 0.0f : margin;
}

void Compute1991(TLiftTask& t) { Compute<Constants1991, true>(t); }

} // namespace

namespace {

// Beyond its ranges the equation allows no load: each multiplier there is 0, and so the limit.
[[gnu::noinline]] void ApplyCutOffs1991(TLiftTask& t)
{
    bool cut = false;
    const auto apply = [&](LiftFactor factor, float& multiplier) {
        if (BeyondCutOff(factor, t.*InputField(factor))) {
            multiplier = 0.0f;
            cut = true;
        }
    };
    apply(LiftFactor::H, t.HM);
    apply(LiftFactor::V, t.VM);
    apply(LiftFactor::D, t.DM);
    apply(LiftFactor::A, t.AM);
    // FM and CM keep their values; the zero limit takes the same margin of 0 that Compute would
    // give it.
    if (cut) {
        t.Limit = 0.0f;
        t.LoadMargin = 0.0f;
    }
}

} // namespace

// The comparisons are strict and look at the upper ends alone: H = 63 passes, 63.1 is cut, and a
// negative V or A is not.
bool BeyondCutOff(LiftFactor factor, double value)
{
    switch (factor) {
    case LiftFactor::H:
        return value > Range1991.hMax;
    case LiftFactor::V:
        return value > Range1991.vMax;
    case LiftFactor::D:
        return value > Range1991.dMax;
    case LiftFactor::A:
        return value > Range1991.aMax;
    default:
        return false;
    }
}

void ComputeLimit(TLiftTask& task)
{
    if (task.Model1991) {
        Compute1991(task);
        if (task.CutOffs) [[unlikely]]
            ApplyCutOffs1991(task);
    } else {
        Compute<Constants1981, false>(task);
    }
}

// A negative limit, possible under 1981, still gives a value: 10 / -5 = -2. A NaN load gives
// nothing.
std::optional<double> LiftingIndex(double load, double limit)
{
    if (limit == 0.0 || !std::isfinite(limit))
        return std::nullopt;
    const double index = load / limit;
    if (!std::isfinite(index))
        return std::nullopt;
    return index;
}
