/*
 * Verifies ComputeLimit, which fills a TLiftTask's multipliers, limit and margin from its inputs
 * under the 1991 or the 1981 model. Table rows start as Inputs, become a record through Apply and
 * are compared field by field after one ComputeLimit call. Further tests fix the exact rounding,
 * the constants written into the record, overflow, the defaults of InitLiftTask, the label order
 * and the cases in which LiftingIndex has no value.
 */
#include "model/LiftTask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// The defaults equal those InitLiftTask sets, so a row names just the inputs it changes. Frequency
// and duration are table indices, not amounts: index 2 is 1 lift/min and index 1 is up to 2 hours.
struct Inputs {
    bool model1991 = true;
    float h = 25, v = 75, d = 25, a = 0, load = 0;
    int frequency = 2, duration = 1, coupling = 0;
};

struct Expected {
    // The margin is 1 - load / limit: 1 without a load, 0 at the limit and negative beyond it. A
    // limit of 0 gives a margin of 0 instead of a division by zero.
    float hm, vm, dm, am, fm, cm, limit, margin;
};

struct Case {
    const char* name;
    Inputs in;
    Expected out;
};

TLiftTask Apply(const Inputs& in)
{
    // The derived fields start at zero, so a multiplier that ComputeLimit failed to write would
    // show up as 0.
    TLiftTask LiftTask {};
    LiftTask.Model1991 = in.model1991;
    LiftTask.H = in.h;
    LiftTask.V = in.v;
    LiftTask.D = in.d;
    LiftTask.A = in.a;
    LiftTask.LoadKg = in.load;
    LiftTask.FrequencyIndex = in.frequency;
    LiftTask.DurationIndex = in.duration;
    LiftTask.CouplingIndex = in.coupling;
    return LiftTask;
}

// Takes the inputs by value, so the row can pass a temporary and gets back the same inputs under
// the other model.
Inputs With1981(Inputs in)
{
    in.model1991 = false;
    return in;
}

// Every multiplier is rounded once to float, so the stored value must equal the float nearest
// to the exact result; a tolerance of a few float steps covers the printed decimals only.
constexpr float Tol = 2e-6f;

// Worked rows: the 1991 default is 23 * 0.88 = 20.24, the 1981 default 40 * 15/25 = 24. D 50 gives
// 0.82 + 4.5/50 = 0.91, or 0.7 + 7.5/50 = 0.85 in 1981. V 500 gives 1 - 0.003 * 425 = -0.275, as
// nothing is clamped at 0, and A -90 gives 1 + 0.0032 * 90 = 1.288. In 1981, 15 lifts/min against
// a maximum of 12 give 1 - 15/12 = -0.25 and a limit of -6.
const Case Cases[] = {
    { "Defaults1991", {}, { 1, 1, 1, 1, 0.88f, 1, 20.24f, 1 } },
    { "Defaults1991Load30", { .load = 30 }, { 1, 1, 1, 1, 0.88f, 1, 20.24f, 1 - 30 / 20.24f } },
    { "Defaults1981", With1981({}), { 0.6f, 1, 1, 1, 1, 1, 24, 1 } },
    { "H50_1991", { .h = 50 }, { 0.5f, 1, 1, 1, 0.88f, 1, 10.12f, 1 } },
    { "H50_1981", With1981({ .h = 50 }), { 0.3f, 1, 1, 1, 1, 1, 12, 1 } },
    { "H10_1991", { .h = 10 }, { 1, 1, 1, 1, 0.88f, 1, 20.24f, 1 } },
    { "H0_1981", With1981({ .h = 0 }), { 1, 1, 1, 1, 1, 1, 40, 1 } },
    { "HAtHConst1981", With1981({ .h = 15 }), { 1, 1, 1, 1, 1, 1, 40, 1 } },
    { "HNegative", { .h = -40 }, { 1, 1, 1, 1, 0.88f, 1, 20.24f, 1 } },
    { "V0_1991", { .v = 0 }, { 1, 0.775f, 1, 1, 0.88f, 1, 23 * 0.775f * 0.88f, 1 } },
    { "V0_1981", With1981({ .v = 0 }), { 0.6f, 0.7f, 1, 1, 1, 1, 40 * 0.6f * 0.7f, 1 } },
    { "V200_1991", { .v = 200 }, { 1, 0.625f, 1, 1, 0.88f, 1, 23 * 0.625f * 0.88f, 1 } },
    { "V200_1981", With1981({ .v = 200 }), { 0.6f, 0.5f, 1, 1, 1, 1, 12, 1 } },
    { "V500_1991Negative", { .v = 500 }, { 1, -0.275f, 1, 1, 0.88f, 1, 23 * -0.275f * 0.88f, 1 } },
    { "V500_1981Negative", With1981({ .v = 500 }), { 0.6f, -0.7f, 1, 1, 1, 1, 40 * 0.6f * -0.7f, 1 } },
    { "D0", { .d = 0 }, { 1, 1, 1, 1, 0.88f, 1, 20.24f, 1 } },
    { "D10_1981", With1981({ .d = 10 }), { 0.6f, 1, 1, 1, 1, 1, 24, 1 } },
    { "D25Boundary1991", { .d = 25 }, { 1, 1, 1, 1, 0.88f, 1, 20.24f, 1 } },
    { "D25Boundary1981", With1981({ .d = 25 }), { 0.6f, 1, 1, 1, 1, 1, 24, 1 } },
    { "D50_1991", { .d = 50 }, { 1, 1, 0.91f, 1, 0.88f, 1, 23 * 0.91f * 0.88f, 1 } },
    { "D50_1981", With1981({ .d = 50 }), { 0.6f, 1, 0.85f, 1, 1, 1, 24 * 0.85f, 1 } },
    { "D100_1991", { .d = 100 }, { 1, 1, 0.865f, 1, 0.88f, 1, 23 * 0.865f * 0.88f, 1 } },
    { "D100_1981", With1981({ .d = 100 }), { 0.6f, 1, 0.775f, 1, 1, 1, 24 * 0.775f, 1 } },
    { "A90", { .a = 90 }, { 1, 1, 1, 0.712f, 0.88f, 1, 23 * 0.712f * 0.88f, 1 } },
    { "A135", { .a = 135 }, { 1, 1, 1, 0.568f, 0.88f, 1, 23 * 0.568f * 0.88f, 1 } },
    { "AMinus90", { .a = -90 }, { 1, 1, 1, 1.288f, 0.88f, 1, 23 * 1.288f * 0.88f, 1 } },
    { "A400Negative", { .a = 400 }, { 1, 1, 1, -0.28f, 0.88f, 1, 23 * -0.28f * 0.88f, 1 } },
    { "A90Ignored1981", With1981({ .a = 90 }), { 0.6f, 1, 1, 1, 1, 1, 24, 1 } },
    // The frequency column switches at V = 75: "9" for 8 hours is 0 below, 0.15 at 75.
    { "Freq9Dur8V74ZeroLimit", { .v = 74, .load = 10, .frequency = 10, .duration = 0 },
        { 1, 0.997f, 1, 1, 0, 1, 0, 0 } },
    { "Freq9Dur8V75", { .frequency = 10, .duration = 0 }, { 1, 1, 1, 1, 0.15f, 1, 23 * 0.15f, 1 } },
    { "Freq11Dur2V74", { .v = 74, .frequency = 12 }, { 1, 0.997f, 1, 1, 0, 1, 0, 0 } },
    { "Freq11Dur2V75", { .frequency = 12 }, { 1, 1, 1, 1, 0.23f, 1, 23 * 0.23f, 1 } },
    { "FreqOver15Dur1", { .frequency = 17, .duration = 2 }, { 1, 1, 1, 1, 0, 1, 0, 0 } },
    { "Freq02Dur1", { .frequency = 0, .duration = 2 }, { 1, 1, 1, 1, 1, 1, 23, 1 } },
    // Fair coupling depends on V below 75.
    { "FairV749", { .v = 74.9f, .coupling = 1 },
        { 1, 1 - 0.003f * 0.1f, 1, 1, 0.88f, 0.95f, 23 * (1 - 0.003f * 0.1f) * 0.88f * 0.95f, 1 } },
    { "FairV75", { .coupling = 1 }, { 1, 1, 1, 1, 0.88f, 1, 20.24f, 1 } },
    { "Poor", { .coupling = 2 }, { 1, 1, 1, 1, 0.88f, 0.9f, 20.24f * 0.9f, 1 } },
    { "PoorIgnored1981", With1981({ .coupling = 2 }), { 0.6f, 1, 1, 1, 1, 1, 24, 1 } },
    // 1981 maximum frequency: 15 at V <= 75, 18 above; 3 less for 8 hours.
    { "Freq2V75Dur8", With1981({ .frequency = 3, .duration = 0 }),
        { 0.6f, 1, 1, 1, 1 - 2 / 12.f, 1, 24 * (1 - 2 / 12.f), 1 } },
    { "Freq2V75Dur2", With1981({ .frequency = 3, .duration = 1 }),
        { 0.6f, 1, 1, 1, 1 - 2 / 15.f, 1, 24 * (1 - 2 / 15.f), 1 } },
    { "Freq2V75Dur1", With1981({ .frequency = 3, .duration = 2 }),
        { 0.6f, 1, 1, 1, 1 - 2 / 15.f, 1, 24 * (1 - 2 / 15.f), 1 } },
    { "Freq2V7501Dur8", With1981({ .v = 75.01f, .frequency = 3, .duration = 0 }),
        { 0.6f, 1 - 0.004f * 0.01f, 1, 1, 1 - 2 / 15.f, 1, 24 * (1 - 0.004f * 0.01f) * (1 - 2 / 15.f), 1 } },
    { "Freq2V80Dur8", With1981({ .v = 80, .frequency = 3, .duration = 0 }),
        { 0.6f, 0.98f, 1, 1, 1 - 2 / 15.f, 1, 24 * 0.98f * (1 - 2 / 15.f), 1 } },
    { "Freq2V80Dur2", With1981({ .v = 80, .frequency = 3, .duration = 1 }),
        { 0.6f, 0.98f, 1, 1, 1 - 2 / 18.f, 1, 24 * 0.98f * (1 - 2 / 18.f), 1 } },
    { "Freq1Always1_1981", With1981({ .v = 10, .frequency = 2, .duration = 0 }),
        { 0.6f, 0.74f, 1, 1, 1, 1, 24 * 0.74f, 1 } },
    { "Freq05Always1_1981", With1981({ .frequency = 1, .duration = 0 }), { 0.6f, 1, 1, 1, 1, 1, 24, 1 } },
    // Past the maximum frequency the multiplier and the limit go negative.
    { "Freq15Dur8NegativeLimit", With1981({ .load = 10, .frequency = 16, .duration = 0 }),
        { 0.6f, 1, 1, 1, -0.25f, 1, -6, 1 - 10 / -6.f } },
    { "FreqOver15CountsAs16", With1981({ .frequency = 17, .duration = 1 }),
        { 0.6f, 1, 1, 1, 1 - 16 / 15.f, 1, 24 * (1 - 16 / 15.f), 1 } },
};

class ComputeLimitTable : public testing::TestWithParam<Case> { };

// Checks the six multipliers before the limit, so that a wrong limit can be traced to the factor
// that caused it.
TEST_P(ComputeLimitTable, MultipliersLimitAndMargin)
{
    const Case& c = GetParam();
    TLiftTask LiftTask = Apply(c.in);
    ComputeLimit(LiftTask);
    EXPECT_NEAR(LiftTask.HM, c.out.hm, Tol);
    EXPECT_NEAR(LiftTask.VM, c.out.vm, Tol);
    EXPECT_NEAR(LiftTask.DM, c.out.dm, Tol);
    EXPECT_NEAR(LiftTask.AM, c.out.am, Tol);
    EXPECT_NEAR(LiftTask.FM, c.out.fm, Tol);
    EXPECT_NEAR(LiftTask.CM, c.out.cm, Tol);
    // A wider tolerance than for the multipliers: the expected limits are themselves float
    // products, with a rounding at several steps, and reach 40, where neighbouring floats lie
    // about 4e-6 apart.
    EXPECT_NEAR(LiftTask.Limit, c.out.limit, 1e-4f);
    EXPECT_NEAR(LiftTask.LoadMargin, c.out.margin, 1e-4f);
}

// Registers one test per row under the row's name, so names must be unique and contain no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ComputeLimitTable, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Uses inputs that give no round multipliers and compares without tolerance, so a change of
// precision or of the order of rounding fails here even when the table above still passes.
TEST(ComputeLimit, RoundsEachMultiplierOnceAndTheLimitFromTheStoredOnes)
{
    TLiftTask LiftTask = Apply({ .h = 33, .v = 41, .d = 57, .a = 17, .frequency = 5, .duration = 2, .coupling = 1 });
    ComputeLimit(LiftTask);
    EXPECT_EQ(LiftTask.HM, static_cast<float>(double(25.0f) / 33.0));
    // The coefficient is the float 0.003f widened to double, which is not the double 0.003. 34 is
    // the distance of V = 41 from 75.
    EXPECT_EQ(LiftTask.VM, static_cast<float>(1.0 - double(0.003f) * 34.0));
    EXPECT_EQ(LiftTask.DM, static_cast<float>(double(0.82f) + double(4.5f) / 57.0));
    // Here the coefficient is a double from the start, unlike the float constants used for the
    // other factors.
    EXPECT_EQ(LiftTask.AM, static_cast<float>(1.0 - 0.0032 * 17.0));
    // Starts with a double, so the whole product is formed in double from the stored float
    // multipliers and rounded once at the end.
    const double product = 23.0 * LiftTask.HM * LiftTask.VM * LiftTask.DM * LiftTask.AM
        * LiftTask.FM * LiftTask.CM;
    EXPECT_EQ(LiftTask.Limit, static_cast<float>(product));
}

// Runs both models on one record, to show that the second call replaces the constants left by the
// first.
TEST(ComputeLimit, WritesTheConstantsOfEachModel)
{
    TLiftTask LiftTask = Apply({});
    ComputeLimit(LiftTask);
    EXPECT_EQ(LiftTask.HConst, 25.0f);
    EXPECT_EQ(LiftTask.DConst, 0.82f);
    EXPECT_EQ(LiftTask.DCoef, 4.5f);
    EXPECT_EQ(LiftTask.VCoef, 0.003f);
    // The plot values are VM at the ends of the 0 to 200 cm range: 1 - 0.003 * 75 = 0.775 and 1 -
    // 0.003 * 125 = 0.625. With the 1981 coefficient 0.004 they become 0.7 and 0.5.
    EXPECT_EQ(LiftTask.VPlotLow, 0.775f);
    EXPECT_EQ(LiftTask.VPlotHigh, 0.625f);
    EXPECT_EQ(LiftTask.LoadConstant, 23.0f);
    LiftTask.Model1991 = false;
    ComputeLimit(LiftTask);
    EXPECT_EQ(LiftTask.HConst, 15.0f);
    EXPECT_EQ(LiftTask.DConst, 0.7f);
    EXPECT_EQ(LiftTask.DCoef, 7.5f);
    EXPECT_EQ(LiftTask.VCoef, 0.004f);
    EXPECT_EQ(LiftTask.VPlotLow, 0.7f);
    EXPECT_EQ(LiftTask.VPlotHigh, 0.5f);
    EXPECT_EQ(LiftTask.LoadConstant, 40.0f);
}

TEST(ComputeLimit, ProductBeyondTheFloatRangeBecomesInfinityWithoutFailing)
{
    // VM is about -9e35 and AM about 9.6e35; both fit a float, but their product near -1e72 does
    // not.
    TLiftTask LiftTask = Apply({ .v = 3e38f, .a = -3e38f, .load = 1 });
    ComputeLimit(LiftTask);
    EXPECT_TRUE(std::isinf(LiftTask.Limit));
    EXPECT_LT(LiftTask.Limit, 0);
    // A load divided by minus infinity is zero, so the margin comes out as exactly 1.
    EXPECT_EQ(LiftTask.LoadMargin, 1.0f);
}

TEST(LiftTaskDefaults, InitSetsTheInputsAndTouchesNoDerivedField)
{
    TLiftTask LiftTask {};
    // Arbitrary marks in two derived fields. They must survive InitLiftTask, which means a caller
    // still has to run ComputeLimit before reading results.
    LiftTask.Limit = 7;
    LiftTask.HM = 3;
    InitLiftTask(LiftTask);
    EXPECT_EQ(LiftTask.H, 25);
    EXPECT_EQ(LiftTask.V, 75);
    EXPECT_EQ(LiftTask.D, 25);
    EXPECT_EQ(LiftTask.A, 0);
    EXPECT_EQ(LiftTask.LoadKg, 0);
    EXPECT_EQ(LiftTask.FrequencyIndex, 2);
    EXPECT_EQ(LiftTask.DurationIndex, 1);
    EXPECT_EQ(LiftTask.CouplingIndex, 0);
    EXPECT_TRUE(LiftTask.MetricUnits);
    EXPECT_TRUE(LiftTask.Model1991);
    EXPECT_EQ(LiftTask.Limit, 7);
    EXPECT_EQ(LiftTask.HM, 3);
}

// The indices are stored in the record and select table rows, so the order of the labels must not
// change. From index 2 to 16 the frequency is the index minus 1; durations run from the longest to
// the shortest.
TEST(LiftTaskLabels, FrequencyAndDurationTexts)
{
    EXPECT_EQ(FrequencyLabels[0], "0.2");
    EXPECT_EQ(FrequencyLabels[1], "0.5");
    EXPECT_EQ(FrequencyLabels[2], "1");
    EXPECT_EQ(FrequencyLabels[16], "15");
    EXPECT_EQ(FrequencyLabels[17], ">15");
    EXPECT_EQ(DurationLabels[0], "<= 8");
    EXPECT_EQ(DurationLabels[1], "<= 2");
    EXPECT_EQ(DurationLabels[2], "<= 1");
}

} // namespace

TEST(LiftingIndex, UndefinedWhereverTheLimitIsZeroOrNotFinite)
{
    // An empty index is expected for a zero limit even without a load, and for an infinite limit
    // although load / limit would be 0. A negative load keeps its sign: -1 / 20 = -0.05. In the
    // last row the inputs are finite, but 3.4e338 is not a double.
    const struct {
        double load, limit;
        std::optional<double> index;
    } cases[] = {
        { 10, 20, 0.5 },
        { 0, 20, 0.0 },
        { -1, 20, -0.05 },
        { 10, 0, std::nullopt },
        { 0, 0, std::nullopt },
        { 0, -INFINITY, std::nullopt },
        { 10, INFINITY, std::nullopt },
        { 10, NAN, std::nullopt },
        { 3.4e38, 1e-300, std::nullopt }, // beyond the double range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.load) + " / " + std::to_string(c.limit));
        EXPECT_EQ(LiftingIndex(c.load, c.limit), c.index);
    }
}
