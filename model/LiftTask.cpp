#include "LiftTask.h"

#include "FloatConv.h"
#include "Multipliers.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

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
    const float margin = RoundToFloat(1.0 - double(t.LoadKg) / t.Limit);
    t.LoadMargin = t.Limit == 0.0f ? 0.0f : margin;
}

#if defined(__SSE2__)

// The 1991 frequency and coupling multipliers side by side for every frequency, duration,
// coupling row and height class, so that both come with one load, in the order they are stored.
struct FrequencyCoupling {
    float FM, CM;
};
// (V >= 75 cm) + 2 (V < 75 cm): 0 for a NaN, 1 at or above, 2 below; 3 cannot occur.
constexpr int HeightClasses = 4;
struct FrequencyCouplingTable {
    FrequencyCoupling entry[FrequencyCount][DurationCount][CouplingRows1991][HeightClasses] {};
};

constexpr FrequencyCouplingTable MakeFrequencyCouplingTable()
{
    const double heights[HeightClasses]
        = { std::numeric_limits<double>::quiet_NaN(), ReferenceHeight, 0.0, 0.0 };
    FrequencyCouplingTable table;
    for (int f = 0; f < FrequencyCount; ++f)
        for (int d = 0; d < DurationCount; ++d)
            for (int row = 0; row < CouplingRows1991; ++row)
                for (int h = 0; h < HeightClasses; ++h)
                    table.entry[f][d][row][h] = { FrequencyMultiplierTable[f][FrequencyColumn(
                                                      d, AtOrAboveReferenceHeight(heights[h]))],
                        CouplingMultiplier1991(row, heights[h]) };
    return table;
}

constexpr FrequencyCouplingTable FrequencyCoupling1991 = MakeFrequencyCouplingTable();

// The 1991 guideline with every value kept in a vector register, so that no conversion between
// float and double needs a cleared register or a copy. The results are those of
// Compute<Constants1991, true> bit for bit: each multiplier is the same double formula rounded
// once, the limit the same product in the same order, and where two factors are NaN the one that
// comes out is the same (VM's, else HM's, else DM's, else AM's; the load's in the margin).
// Kept out of line, so that the loads for the other guideline are not shared with it.
[[gnu::noinline]] void Compute1991(TLiftTask& t)
{
    constexpr const TModelConstants& c = Constants1991;
    const __m128d one = _mm_set_sd(1.0);

    // The distance multiplier first: its division is on the way to everything after it. For a
    // float D, D < 25 is the same test as D < the distance where the formula reaches 1.
    constexpr double flatDistance = double(c.DCoef) / (1.0 - double(c.DConst));
    static_assert(double(std::bit_cast<float>(std::bit_cast<uint32_t>(25.0f) - 1)) < flatDistance
        && flatDistance < 25.0);
    const __m128 d = _mm_load_ss(&t.D);
    const __m128 dm = _mm_comigt_ss(_mm_set_ss(25.0f), d) // false for a NaN, as comige below
        ? _mm_set_ss(1.0f)
        : _mm_cvtpd_ps(_mm_add_sd(_mm_div_sd(_mm_set_sd(double(c.DCoef)), _mm_cvtps_pd(d)),
            _mm_set_sd(double(c.DConst))));

    // Below the constant the quotient would be 1; the float quotient is the double one rounded.
    // HM is stored in each branch: gathered with VM, DM and AM into one vector store, it would
    // cost more shuffles and copies than the stores it saves. The division is laid out in line.
    const __m128 h = _mm_load_ss(&t.H);
    const __m128 hConst = _mm_set_ss(c.HConst);
    __m128 hm;
    if (_mm_comigt_ss(hConst, h)) [[unlikely]] {
        hm = _mm_set_ss(1.0f);
        t.HM = 1.0f;
    } else {
        hm = _mm_div_ss(hConst, h);
        _mm_store_ss(&t.HM, hm);
    }

    // 1 - c x as -c x + 1: the same sum, and a NaN keeps its sign.
    const __m128 v = _mm_load_ss(&t.V);
    const __m128d vOffset = _mm_and_pd(_mm_sub_sd(_mm_cvtps_pd(v), _mm_set_sd(ReferenceHeight)),
        _mm_castsi128_pd(_mm_set_epi64x(0, 0x7fffffffffffffff)));
    const __m128 vm
        = _mm_cvtpd_ps(_mm_add_sd(_mm_mul_sd(vOffset, _mm_set_sd(-double(c.VCoef))), one));
    const __m128d a = _mm_cvtps_pd(_mm_load_ss(&t.A));
    const __m128 am = _mm_cvtpd_ps(_mm_add_sd(_mm_mul_sd(a, _mm_set_sd(-AsymmetrySlope)), one));

    const __m128 referenceHeight = _mm_set_ss(float(ReferenceHeight));
    const unsigned heightClass = unsigned(_mm_comige_ss(v, referenceHeight))
        | unsigned(_mm_comigt_ss(referenceHeight, v)) << 1;
    const FrequencyCoupling& fc
        = FrequencyCoupling1991.entry[t.FrequencyIndex][t.DurationIndex]
                                     [CouplingRow1991(t.CouplingIndex)][heightClass];
    const __m128 fmCm = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&fc)));
    const __m128d fmCmWide = _mm_cvtps_pd(fmCm);

    // LoadConstant * HM * VM is exact in double (5 + 24 + 24 bits); the rest is the same chain
    // of roundings as written left to right.
    __m128d product = _mm_mul_sd(
        _mm_cvtps_pd(vm), _mm_mul_sd(_mm_cvtps_pd(hm), _mm_set_sd(double(c.LoadConstant))));
    product = _mm_mul_sd(product, _mm_cvtps_pd(dm));
    product = _mm_mul_sd(product, _mm_cvtps_pd(am));
    product = _mm_mul_sd(product, fmCmWide);
    product = _mm_mul_sd(product, _mm_unpackhi_pd(fmCmWide, fmCmWide));
    const __m128 limit = _mm_cvtpd_ps(product);

    _mm_store_ss(&t.VM, vm);
    _mm_store_ss(&t.DM, dm);
    _mm_store_ss(&t.AM, am);
    _mm_storel_pi(reinterpret_cast<__m64*>(&t.FM), fmCm);
    _mm_store_ss(&t.Limit, limit);
    // HConst .. LoadConstant in two stores that overlap at VCoef.
    static_assert(offsetof(TLiftTask, LoadConstant) == offsetof(TLiftTask, HConst) + 24);
    _mm_storeu_ps(&t.HConst, _mm_setr_ps(c.HConst, c.DConst, c.DCoef, c.VCoef));
    _mm_storeu_ps(&t.VCoef, _mm_setr_ps(c.VCoef, c.VPlotLow, c.VPlotHigh, c.LoadConstant));

    // The load goes into the low lane of a copy of 1: only that lane is used, and no register
    // needs clearing first.
    const __m128d load = _mm_cvtss_sd(one, _mm_load_ss(&t.LoadKg));
    const __m128 margin = _mm_cvtpd_ps(_mm_sub_sd(one, _mm_div_sd(load, _mm_cvtps_pd(limit))));
    if (_mm_cvtss_f32(limit) == 0.0f)
        t.LoadMargin = 0.0f;
    else
        _mm_store_ss(&t.LoadMargin, margin);
}

#else

void Compute1991(TLiftTask& t) { Compute<Constants1991, true>(t); }

#endif

} // namespace

void ComputeLimit(TLiftTask& task)
{
    if (task.Model1991)
        Compute1991(task);
    else
        Compute<Constants1981, false>(task);
}

std::optional<double> LiftingIndex(double load, double limit)
{
    if (limit == 0.0 || !std::isfinite(limit))
        return std::nullopt;
    const double index = load / limit;
    if (!std::isfinite(index))
        return std::nullopt;
    return index;
}
