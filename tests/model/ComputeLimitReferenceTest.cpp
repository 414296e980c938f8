// ComputeLimit is written for speed (constants folded per guideline, no branch on the values);
// here it is held against the straightforward formulas, bit for bit, over many tasks.
#include "model/LiftTask.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

// Converting a double outside float's range is undefined in C++, so overflow becomes a signed
// infinity by hand. NaN fails the comparison and passes through the cast as NaN.
float Checked(double value)
{
    if (std::fabs(value) > double(FLT_MAX))
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

struct Result {
    float HM, VM, DM, AM, FM, CM, Limit, LoadMargin;
};

// Each multiplier worked out in double and rounded once, as the guidelines state them.
Result Reference(const TLiftTask& t)
{
    const bool revised = t.Model1991;
    // The constants are floats widened to double: 0.82f is about 0.81999999, and writing 0.82
    // could change the last bit of a result.
    const double hConst = revised ? 25.0f : 15.0f;
    const double dConst = revised ? 0.82f : 0.7f;
    const double dCoef = revised ? 4.5f : 7.5f;
    const double vCoef = revised ? 0.003f : 0.004f;
    const double loadConstant = revised ? 23.0f : 40.0f;
    const double h = t.H, v = t.V, d = t.D;
    Result r {};
    // Closer than the constant counts as 1, also for a negative H. NaN fails the test and so
    // reaches the division, which keeps it NaN.
    r.HM = h < hConst ? 1.0f : Checked(hConst / h);
    r.VM = Checked(1.0 - vCoef * std::fabs(v - 75.0));
    // The threshold is where the formula itself reaches 1: 4.5 / (1 - 0.82) is about 25 cm, as is
    // 7.5 / (1 - 0.7).
    r.DM = dCoef / (1.0 - dConst) > d ? 1.0f : Checked(dConst + dCoef / d);
    if (revised) {
        r.AM = Checked(1.0 - 0.0032 * double(t.A));
        // Two columns per duration, low then high: duration 1 at V 80 reads column 3. Exactly 75
        // cm is already high.
        r.FM = FrequencyMultiplierTable[t.FrequencyIndex][2 * t.DurationIndex + (v >= 75.0 ? 1 : 0)];
        // Fair coupling costs 5 % only below 75 cm; an index other than 1 or 2 counts as good.
        r.CM = t.CouplingIndex == 1 ? (v < 75.0 ? 0.95f : 1.0f) : t.CouplingIndex == 2 ? 0.9f : 1.0f;
    } else {
        r.AM = 1.0f;
        r.CM = 1.0f;
        // Unlike the table above, this height test is strict: exactly 75 cm still gets 15.
        double maxFrequency = v > 75.0 ? 18.0 : 15.0;
        if (t.DurationIndex == 0)
            maxFrequency -= 3.0;
        // From index 2 on, the index less 1 is the lifts per minute. Index 5 with duration 0 and V
        // 70 gives 1 - 4/12 = 0.667.
        r.FM = t.FrequencyIndex <= 2
            ? 1.0f
            : static_cast<float>(1.0 - double(t.FrequencyIndex - 1) / maxFrequency);
    }
    // The product is formed in double and rounded once; rounding between factors or reordering
    // them could change the last bit.
    r.Limit = Checked(loadConstant * r.HM * r.VM * r.DM * r.AM * r.FM * r.CM);
    // Divides by the limit after its rounding to float, so Limit must be set first. A zero limit
    // gives margin 0 instead of a division by zero.
    r.LoadMargin = r.Limit == 0.0f ? 0.0f : Checked(1.0 - double(t.LoadKg) / r.Limit);
    return r;
}

// Stricter than ==, since it tells 0 from -0, but looser for NaN, where any two match whatever
// their bits.
bool SameBits(float a, float b)
{
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b)
        || (std::isnan(a) && std::isnan(b));
}

} // namespace

TEST(ComputeLimitReference, EveryResultIsBitIdenticalToTheStraightforwardFormulas)
{
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937 random(1991);
    const float specials[] = { 0.0f, -0.0f, 25.0f, 75.0f, 15.0f, 24.999998f, 74.99999f,
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(), FLT_MAX, -FLT_MAX, FLT_MIN, 1e-45f, 1e30f };
    // About one draw in eight is a special value: a boundary, a signed zero, an infinity, NaN or
    // an extreme magnitude.
    const auto value = [&](float low, float high) {
        if (random() % 8 == 0)
            return specials[random() % std::size(specials)];
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    // Counts mismatches, not tasks; the test gives up after the sixth so that one broken formula
    // does not flood the log.
    int checked = 0;
    TLiftTask LiftTask {};
    for (int i = 0; i < 200000; ++i) {
        InitLiftTask(LiftTask);
        LiftTask.Model1991 = i % 2 == 0;
        LiftTask.H = value(-20, 120);
        LiftTask.V = value(-50, 250);
        LiftTask.D = value(-20, 250);
        LiftTask.A = value(-200, 200);
        LiftTask.LoadKg = value(-10, 80);
        LiftTask.FrequencyIndex = int32_t(random() % FrequencyCount);
        // The 1981 formula takes any frequency index; the table only its own.
        if (!LiftTask.Model1991 && random() % 16 == 0)
            LiftTask.FrequencyIndex = int32_t(random() % 2000) - 1000;
        LiftTask.DurationIndex = int32_t(random() % DurationCount);
        // Runs from -1 to 3, so indices outside the three couplings are compared too.
        LiftTask.CouplingIndex = int32_t(random() % 5) - 1;
        const Result expected = Reference(LiftTask);
        ComputeLimit(LiftTask);
        const TLiftTask& t = LiftTask;
        const bool same = SameBits(t.HM, expected.HM) && SameBits(t.VM, expected.VM)
            && SameBits(t.DM, expected.DM) && SameBits(t.AM, expected.AM)
            && SameBits(t.FM, expected.FM) && SameBits(t.CM, expected.CM)
            && SameBits(t.Limit, expected.Limit) && SameBits(t.LoadMargin, expected.LoadMargin);
        if (!same) {
            ADD_FAILURE() << "H " << t.H << " V " << t.V << " D " << t.D << " A " << t.A << " load "
                          << t.LoadKg << " F " << t.FrequencyIndex << " dur " << t.DurationIndex
                          << " C " << t.CouplingIndex << " 1991 " << t.Model1991 << ": limit "
                          << t.Limit << " expected " << expected.Limit;
            if (++checked > 5)
                return;
        }
    }
}
