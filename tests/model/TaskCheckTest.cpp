/*
 * Tests the advice given on a lifting task. CheckTask takes a record, computes its own copy and
 * returns findings in a fixed order, the limiting factor and, when the load is too high, the
 * values of single inputs that would bring it within the limit. Inputs and Task build the records,
 * Codes reduces the findings to comparable text, and IndexWith puts a suggested value back into
 * the task to confirm that it works.
 */
#include "model/TaskCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The default task has a limit of 20.24 kg and no load, and yields no finding. A row that changes
// one input therefore shows the findings of that input alone.
struct Inputs {
    bool model1991 = true;
    float h = 25, v = 75, d = 25, a = 0, load = 0;
    int frequency = 2, duration = 1, coupling = 0;
};

Inputs In1981(Inputs in)
{
    in.model1991 = false;
    return in;
}

// Leaves the derived fields at zero and does not call ComputeLimit, as CheckTask must not rely on
// them. MetricUnits is set to true here, but the unit of the sentences follows the argument given
// to CheckTask.
TLiftTask Task(const Inputs& in)
{
    TLiftTask t {};
    t.Model1991 = in.model1991;
    t.MetricUnits = true;
    t.H = in.h;
    t.V = in.v;
    t.D = in.d;
    t.A = in.a;
    t.LoadKg = in.load;
    t.FrequencyIndex = in.frequency;
    t.DurationIndex = in.duration;
    t.CouplingIndex = in.coupling;
    return t;
}

// Keeps the order of the findings and any duplicates, so comparing the result also checks the
// sequence and that nothing extra was reported.
std::vector<std::string> Codes(const TaskCheck& check)
{
    std::vector<std::string> codes;
    for (const TaskFinding& f : check.findings)
        codes.emplace_back(f.code);
    return codes;
}

struct ThresholdCase {
    const char* name;
    Inputs in;
    // The complete list expected, in order. An empty list means that the task must pass without a
    // finding.
    std::vector<std::string> codes;
};

// Frequency "1" for "<= 1" hours has FM 1, so the default task's limit is 23 kg (1991); with
// H = 15 cm the 1981 AL is 40 kg: lifting indices of exactly 1 and 3 are then exact.
constexpr int FullFrequency = 0;
constexpr int ShortDuration = 2;
// With all multipliers at 1 the load alone decides: 23 kg gives an index of 1 and 69 kg gives 3,
// without rounding. Changing one factor on top of this makes it the smallest.
const Inputs Limit23 { .frequency = FullFrequency, .duration = ShortDuration };

// Works on a copy, so the shared Limit23 stays usable for other rows.
Inputs WithLoad(Inputs in, float load)
{
    in.load = load;
    return in;
}

// The ends of the ranges still pass, while reaching an index of 1 or 3 already counts. The higher
// load finding replaces the lower one. V 500 makes VM -0.275 and the limit negative: that is
// reported as LIMIT_ZERO, with no index finding next to it. In 1981 the upper end of D depends on
// V, because V + D may not pass 200 cm: 125 at V 75, 150 at V 50. The second 1981 load threshold
// is three times the first, 3 * 40 = 120 kg.
const ThresholdCase ThresholdCases[] = {
    { "Defaults1991", {}, {} },
    { "H25", { .h = 25 }, {} },
    { "H24_99", { .h = 24.99f }, { "H_BELOW_MIN" } },
    { "H63", { .h = 63 }, {} },
    { "H63_01", { .h = 63.01f }, { "H_ABOVE_MAX" } },
    { "V0", { .v = 0 }, {} },
    { "VMinus0_01", { .v = -0.01f }, { "V_BELOW_FLOOR" } },
    { "V175", { .v = 175 }, {} },
    { "V175_01", { .v = 175.01f }, { "V_ABOVE_MAX" } },
    { "D25", { .d = 25 }, {} },
    { "D24_99", { .d = 24.99f }, { "D_BELOW_MIN" } },
    { "D175", { .d = 175 }, {} },
    { "D175_01", { .d = 175.01f }, { "D_ABOVE_MAX" } },
    { "A0", { .a = 0 }, {} },
    { "AMinus0_01", { .a = -0.01f }, { "A_NEGATIVE" } },
    { "A135", { .a = 135 }, {} },
    { "A135_01", { .a = 135.01f }, { "A_ABOVE_MAX" } },
    // The frequency table's zero cells: "9" for 8 hours is 0 below 75 cm only; ">15" is 0
    // everywhere; "13" for 1 hour is 0 below 75 cm only.
    { "Freq9Dur8V74", { .v = 74, .frequency = 10, .duration = 0 }, { "FM_ZERO", "LIMIT_ZERO" } },
    { "Freq9Dur8V75", { .v = 75, .frequency = 10, .duration = 0 }, {} },
    { "FreqOver15V100", { .v = 100, .frequency = 17, .duration = 2 }, { "FM_ZERO", "LIMIT_ZERO" } },
    { "Freq13Dur1V74", { .v = 74, .frequency = 14, .duration = 2 }, { "FM_ZERO", "LIMIT_ZERO" } },
    { "Freq13Dur1V75", { .v = 75, .frequency = 14, .duration = 2 }, {} },
    { "Load0", { .load = 0 }, {} },
    { "LoadNegative", { .load = -0.01f }, { "LOAD_NEGATIVE" } },
    { "LIExactly1", WithLoad(Limit23, 23), { "LI_ABOVE_1" } },
    { "LIJustAbove1", WithLoad(Limit23, 23.01f), { "LI_ABOVE_1" } },
    { "LIJustBelow3", WithLoad(Limit23, 68.99f), { "LI_ABOVE_1" } },
    { "LIExactly3", WithLoad(Limit23, 69), { "LI_ABOVE_3" } },
    { "LIJustAbove3", WithLoad(Limit23, 69.01f), { "LI_ABOVE_3" } },
    { "NegativeLimitFromV", { .v = 500, .load = 10 }, { "V_ABOVE_MAX", "LIMIT_ZERO" } },
    { "Defaults1981", In1981({}), {} },
    { "H15_1981", In1981({ .h = 15 }), {} },
    { "H14_99_1981", In1981({ .h = 14.99f }), { "H_BELOW_MIN" } },
    { "H80_1981", In1981({ .h = 80 }), {} },
    { "H80_01_1981", In1981({ .h = 80.01f }), { "H_ABOVE_MAX" } },
    { "VMinus0_01_1981", In1981({ .v = -0.01f }), { "V_BELOW_FLOOR" } },
    { "V175_01_1981", In1981({ .v = 175.01f, .d = 24 }), { "V_ABOVE_MAX", "D_BELOW_MIN" } },
    { "D24_99_1981", In1981({ .d = 24.99f }), { "D_BELOW_MIN" } },
    { "D125AtV75_1981", In1981({ .v = 75, .d = 125 }), {} },
    { "D125_01AtV75_1981", In1981({ .v = 75, .d = 125.01f }), { "D_ABOVE_MAX" } },
    { "D150AtV50_1981", In1981({ .v = 50, .d = 150 }), {} },
    // Above V = 175 cm even a short travel ends beyond 200 cm.
    { "D20AtV185_1981", In1981({ .v = 185, .d = 20 }),
        { "V_ABOVE_MAX", "D_BELOW_MIN", "D_ABOVE_MAX" } },
    // The 1981 guideline has no asymmetry factor; the angle is not checked there.
    { "AIgnored1981", In1981({ .a = -30 }), {} },
    { "AFarIgnored1981", In1981({ .a = 200 }), {} },
    // 8 hours at V <= 75 cm allow 12 lifts/min: 11 is within, 12 reaches the maximum.
    { "Freq11Dur8_1981", In1981({ .frequency = 12, .duration = 0 }), {} },
    { "Freq12Dur8_1981", In1981({ .frequency = 13, .duration = 0 }), { "F_AT_MAX", "LIMIT_ZERO" } },
    { "FreqOver15Dur1V80_1981", In1981({ .v = 80, .frequency = 17, .duration = 2 }), {} },
    { "FreqOver15Dur1V75_1981", In1981({ .v = 75, .frequency = 17, .duration = 2 }),
        { "F_AT_MAX", "LIMIT_ZERO" } },
    { "LoadNegative1981", In1981({ .load = -1 }), { "LOAD_NEGATIVE" } },
    { "LoadJustBelowAL1981", In1981({ .h = 15, .load = 39.99f }), {} },
    { "LoadAtAL1981", In1981({ .h = 15, .load = 40 }), { "LOAD_ABOVE_AL" } },
    { "LoadJustAboveAL1981", In1981({ .h = 15, .load = 40.01f }), { "LOAD_ABOVE_AL" } },
    { "LoadJustBelowMPL1981", In1981({ .h = 15, .load = 119.99f }), { "LOAD_ABOVE_AL" } },
    { "LoadAtMPL1981", In1981({ .h = 15, .load = 120 }), { "LOAD_ABOVE_MPL" } },
    { "LoadJustAboveMPL1981", In1981({ .h = 15, .load = 120.01f }), { "LOAD_ABOVE_MPL" } },
};

// In 1981 the top frequency choice counts as 16 lifts/min: within the maximum of 18 at V 80, but
// over the maximum of 15 at V 75. That is why the same choice passes in one row and fails in the
// next.
TEST(TaskCheckTest, FindingsAtAndJustPastEveryThreshold)
{
    for (const ThresholdCase& c : ThresholdCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Codes(CheckTask(Task(c.in), true)), c.codes);
    }
}

// The severity decides which finding leads and whether a task counts as over the limit, so it is
// fixed per code. With the default limit of 20.24 kg, a load of 30 gives an index of 1.48 and 70
// gives 3.46; in 1981, 80 kg is above 3 * 24 = 72 kg.
TEST(TaskCheckTest, EachCodeHasOneSeverity)
{
    const struct {
        Inputs in;
        const char* code;
        FindingSeverity severity;
    } cases[] = {
        { { .h = 20 }, "H_BELOW_MIN", FindingSeverity::Info },
        { { .h = 70 }, "H_ABOVE_MAX", FindingSeverity::Limit },
        { { .v = -5 }, "V_BELOW_FLOOR", FindingSeverity::Warning },
        { { .v = 180 }, "V_ABOVE_MAX", FindingSeverity::Limit },
        { { .d = 10 }, "D_BELOW_MIN", FindingSeverity::Info },
        { { .d = 180 }, "D_ABOVE_MAX", FindingSeverity::Limit },
        { { .a = -30 }, "A_NEGATIVE", FindingSeverity::Warning },
        { { .a = 140 }, "A_ABOVE_MAX", FindingSeverity::Limit },
        { { .frequency = 17 }, "FM_ZERO", FindingSeverity::Limit },
        { { .load = -1 }, "LOAD_NEGATIVE", FindingSeverity::Warning },
        { { .frequency = 17 }, "LIMIT_ZERO", FindingSeverity::Limit },
        { { .load = 30 }, "LI_ABOVE_1", FindingSeverity::Warning },
        { { .load = 70 }, "LI_ABOVE_3", FindingSeverity::Limit },
        { In1981({ .frequency = 17 }), "F_AT_MAX", FindingSeverity::Limit },
        { In1981({ .load = 30 }), "LOAD_ABOVE_AL", FindingSeverity::Warning },
        { In1981({ .load = 80 }), "LOAD_ABOVE_MPL", FindingSeverity::Limit },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const TaskCheck check = CheckTask(Task(c.in), true);
        bool found = false;
        // Searches the list because one input can raise several findings: frequency index 17 gives
        // both FM_ZERO and LIMIT_ZERO.
        for (const TaskFinding& f : check.findings) {
            if (f.code != c.code)
                continue;
            found = true;
            EXPECT_EQ(f.severity, c.severity);
            EXPECT_FALSE(f.message.empty());
            EXPECT_EQ(f.message.back(), '.') << f.message;
            EXPECT_EQ(f.message.find("inf"), std::string::npos) << f.message;
            // With frequency index 17 and no load, a plain load / limit would be 0 / 0 under the
            // 1991 model and print as nan.
            EXPECT_EQ(f.message.find("nan"), std::string::npos) << f.message;
        }
        EXPECT_TRUE(found);
    }
}

// Compares whole sentences, so a change of wording has to be made here as well. The threshold and
// the constant are converted along with the input: 63 / 2.54 = 24.8, 70 / 2.54 = 27.56 and 25 /
// 2.54 = 9.84. HM stays 0.36, as a ratio has no unit.
TEST(TaskCheckTest, SentencesSpeakTheUsersUnitsAndSeparator)
{
    const TLiftTask far = Task({ .h = 70 });
    const TaskCheck metric = CheckTask(far, true);
    ASSERT_EQ(metric.findings.size(), 1u);
    EXPECT_EQ(metric.findings[0].message,
        "Beyond 63 cm (H = 70 cm) the equation sets HM to 0: the object is too far to lift "
        "safely at all; the curve's 25/H value (0.36) is shown for reference only.");

    // The record is the same as above, still marked metric. The flag and the comma passed here
    // alone change the text.
    const TaskCheck imperial = CheckTask(far, false, ",");
    ASSERT_EQ(imperial.findings.size(), 1u);
    EXPECT_EQ(imperial.findings[0].message,
        "Beyond 24,8 in (H = 27,56 in) the equation sets HM to 0: the object is too far to lift "
        "safely at all; the curve's 9,84/H value (0,36) is shown for reference only.");

    // Just past a threshold the input does not read as the threshold itself.
    const TaskCheck hair = CheckTask(Task({ .h = 63.004f }), true);
    ASSERT_EQ(hair.findings.size(), 1u);
    // With two decimals the input would read 63 cm and seem to contradict the finding, so a third
    // one is shown.
    EXPECT_NE(hair.findings[0].message.find("(H = 63.004 cm)"), std::string::npos)
        << hair.findings[0].message;

    const TaskCheck heavy = CheckTask(Task({ .load = 30 }), false);
    ASSERT_EQ(heavy.findings.size(), 1u);
    // The pounds use 2.2 per kg: 30 * 2.2 = 66.0 and 20.24 * 2.2 = 44.53. The index is 30 / 20.24
    // = 1.48.
    EXPECT_EQ(heavy.findings[0].message,
        "LI = 1.48, 1 or more: the load (66.0 lb (30.0 kg)) is at or above the recommended "
        "weight limit (44.53 lb (20.24 kg)): increased risk for some workers.");
}

// The list follows the order of the inputs, not their severity. Here it runs Info, Warning, Limit,
// Limit, and the first of the two Limit findings, the one on D, is picked.
TEST(TaskCheckTest, MostSevereIsTheFirstOfTheHighestSeverity)
{
    EXPECT_EQ(CheckTask(Task({}), true).mostSevere(), nullptr);
    const TaskCheck check = CheckTask(Task({ .h = 20, .v = -5, .d = 180, .a = 140 }), true);
    ASSERT_EQ(Codes(check),
        (std::vector<std::string> {
            "H_BELOW_MIN", "V_BELOW_FLOOR", "D_ABOVE_MAX", "A_ABOVE_MAX" }));
    ASSERT_NE(check.mostSevere(), nullptr);
    EXPECT_EQ(check.mostSevere()->code, "D_ABOVE_MAX");
}

// HM wins ties because it is compared first. The rows with Limit23's frequency and duration remove
// the default FM of 0.88, which would otherwise be smaller than a DM of 0.865 only by chance of
// the inputs chosen. In the last row an angle of 150 would give AM = 0.52 under the 1991 model; in
// 1981 it stays 1 and HM is named.
TEST(TaskCheckTest, LimitingFactorIsTheSmallestMultiplierTiesInOrder)
{
    const struct {
        const char* name;
        Inputs in;
        const char* multiplier;
        const char* text;
    } cases[] = {
        { "AllOneGoesToH", Limit23, "HM", "HM = 1.00 at H = 25 cm" },
        { "AllOneGoesToH1981", In1981({ .h = 10 }), "HM", "HM = 1.00 at H = 10 cm" },
        { "H50", { .h = 50 }, "HM", "HM = 0.50 at H = 50 cm" },
        { "DefaultFrequency", {}, "FM", "FM = 0.88 at 1 lift/min for <= 2 hours" },
        // H = 50 cm and frequency "6" for 2 hours both give exactly 0.5: H comes first.
        { "TieHAndF", { .h = 50, .frequency = 7, .duration = 1 }, "HM", "HM = 0.50 at H = 50 cm" },
        // 1981: H = 30 cm and 6 lifts/min for 8 hours (1 - 6/12) both give 0.5.
        { "TieHAndF1981", In1981({ .h = 30, .frequency = 7, .duration = 0 }), "HM",
            "HM = 0.50 at H = 30 cm" },
        { "V", { .v = 0, .frequency = FullFrequency, .duration = ShortDuration }, "VM",
            "VM = 0.77 at V = 0 cm" },
        { "D", { .d = 100, .frequency = FullFrequency, .duration = ShortDuration }, "DM",
            "DM = 0.87 at D = 100 cm" },
        { "A", { .a = 90 }, "AM", "AM = 0.71 at A = 90 deg" },
        { "Coupling", { .frequency = FullFrequency, .duration = ShortDuration, .coupling = 2 },
            "CM", "CM = 0.90 with Poor coupling" },
        { "NoAsymmetryIn1981", In1981({ .h = 10, .a = 150 }), "HM", "HM = 1.00 at H = 10 cm" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LimitingFactor limiting = CheckTask(Task(c.in), true).limiting;
        EXPECT_EQ(limiting.multiplier, c.multiplier);
        // The text rounds the stored float, not the decimal value: 0.775 is stored slightly low
        // and reads 0.77, while 0.865 is stored slightly high and reads 0.87.
        EXPECT_EQ(limiting.text, c.text);
    }
}

// The lifting index (or load / AL) of the task with one input replaced, recomputed.
double IndexWith(const TLiftTask& task, float TLiftTask::*input, float value)
{
    // The change is made on a copy, so the caller can go on using the task with its original
    // input.
    TLiftTask copy = task;
    copy.*input = value;
    // The limit has to be computed after the input is replaced; the derived fields carried over in
    // the copy belong to the old value.
    const TLiftTask computed = ComputedCopy(copy);
    return double(computed.LoadKg) / double(computed.Limit);
}

// Solves the rows by hand: a load of 15 needs HM = 15 / 20.24 = 0.741, so H = 25 / 0.741 = 33.73.
// A load of 19 needs VM = 0.939, which is 20.42 cm from 75 on either side. In the last row 4
// lifts/min at V 75 leave 24 * (1 - 4/15) = 17.6 kg; just above 75 it is 24 * (1 - 4/18) = 18.67,
// and VM may drop to 18 / 18.67 = 0.964, which is reached at 83.93 cm.
TEST(TaskCheckTest, ReachTheLimitAnswersBringTheIndexToOne)
{
    const struct {
        const char* name;
        Inputs in;
        // Pointers to members tie the input that is changed to the answer that belongs to it, so
        // one loop serves H, V, D and A.
        float TLiftTask::*input;
        const ReachValue ReachLimit::*answer;
        double expected; // the input, to the nearest hundredth
        bool atRangeEnd; // the guideline's range ends before the index reaches 1
    } cases[] = {
        { "H", { .h = 50, .load = 15 }, &TLiftTask::H, &ReachLimit::h, 33.73, false },
        // Two heights solve VM: the one on the same side of 75 cm as V.
        { "VBelow", { .v = 40, .load = 19 }, &TLiftTask::V, &ReachLimit::v, 54.58, false },
        { "VAbove", { .v = 110, .load = 19 }, &TLiftTask::V, &ReachLimit::v, 95.42, false },
        { "D", { .d = 100, .load = 18 }, &TLiftTask::D, &ReachLimit::d, 64.91, false },
        { "A", { .a = 90, .load = 15 }, &TLiftTask::A, &ReachLimit::a, 80.90, false },
        // 25 / (HM x LI) is 66.7 cm, beyond 63 cm: 63 cm itself does better.
        { "HBeyondRange", { .h = 70, .load = 7.6f }, &TLiftTask::H, &ReachLimit::h, 63, true },
        { "H1981", In1981({ .load = 30 }), &TLiftTask::H, &ReachLimit::h, 20, false },
        // 1981: above 75 cm the frequency limit is 18 lifts/min instead of 15, so V alone
        // helps although VM is 1 at 75 cm.
        { "VRaisesFrequencyLimit1981", In1981({ .v = 75, .load = 18, .frequency = 5 }),
            &TLiftTask::V, &ReachLimit::v, 83.93, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TLiftTask task = Task(c.in);
        const TaskCheck check = CheckTask(task, true);
        // An assertion, because the optional is dereferenced on the next line.
        ASSERT_TRUE(check.toReachLimit);
        const ReachValue& answer = (*check.toReachLimit).*c.answer;
        ASSERT_TRUE(answer.value) << answer.explanation;
        EXPECT_NEAR(*answer.value, c.expected, 0.01);
        // Puts the answer back into the full calculation, which also catches a value that matches
        // the expected hundredth but lands on the wrong side of the limit.
        const double index = IndexWith(task, c.input, *answer.value);
        EXPECT_LT(index, 1.0) << "a load equal to the limit is at the limit";
        if (!c.atRangeEnd) {
            // Without this lower bound an overly cautious answer, such as a much smaller H, would
            // pass as well.
            EXPECT_GT(index, 1.0 - 1e-5) << "not the value that brings the index to 1";
        }
        // The explanation must contain the same rounded value as the short text, so the two cannot
        // disagree on screen.
        EXPECT_NE(answer.explanation.find(answer.text), std::string::npos);

        ASSERT_TRUE(check.toReachLimit->load.value);
        // A load equal to the limit already counts as reaching it, so the answer is the next float
        // below the limit.
        EXPECT_EQ(*check.toReachLimit->load.value, std::nextafter(ComputedCopy(task).Limit, 0.0f));
    }
}

// The shown value should still satisfy the limit when typed back in. H is therefore rounded down
// and V toward 75 cm, the directions in which the multiplier grows.
TEST(TaskCheckTest, ReachTheLimitTextIsRoundedTowardTheSafeSide)
{
    // H = 33.73 cm is shown as 33.7 (closer), V = 54.58 cm (21.49 in) as 21.5 in (nearer 75 cm).
    const TaskCheck h = CheckTask(Task({ .h = 50, .load = 15 }), true);
    ASSERT_TRUE(h.toReachLimit);
    EXPECT_EQ(h.toReachLimit->h.text, "H = 33.7 cm");
    EXPECT_EQ(h.toReachLimit->h.explanation,
        "H = 33.7 cm would bring LI below 1 with everything else unchanged.");
    // At H 50 the limit is 10.12 kg, and a load is rounded down.
    EXPECT_EQ(h.toReachLimit->load.text, "load = 10.1 kg");
    const TaskCheck v = CheckTask(Task({ .v = 40, .load = 19 }), false);
    ASSERT_TRUE(v.toReachLimit);
    EXPECT_EQ(v.toReachLimit->v.text, "V = 21.5 in");
}

// The cases fall into three groups: the factor is already 1 or more, its best value is still not
// enough, or another factor holds the limit at 0. For HNotEnough, HM = 1 leaves 20.24 kg, and 30 /
// 20.24 = 1.48.
TEST(TaskCheckTest, UnreachableByOneFactorAlone)
{
    const struct {
        const char* name;
        Inputs in;
        const ReachValue ReachLimit::*answer;
        // Null where the row checks that there is no answer but leaves the wording of the reason
        // open.
        const char* explanation;
    } cases[] = {
        { "VAlreadyOne", { .load = 30 }, &ReachLimit::v,
            "VM is already 1: V alone cannot bring LI below 1." },
        { "AAlreadyOne", { .load = 30 }, &ReachLimit::a,
            "AM is already 1: A alone cannot bring LI below 1." },
        { "HNotEnough", { .h = 50, .load = 30 }, &ReachLimit::h,
            "Even at H = 25 cm, where HM is 1, LI = 1.48: H alone cannot bring LI below 1." },
        // A negative angle makes AM more than 1; no angle of the right sign does better.
        { "ANegative", { .a = -30, .load = 30 }, &ReachLimit::a, nullptr },
        // Frequency ">15" has FM 0 at every height: nothing but the frequency helps.
        { "ZeroFrequencyCell", { .h = 50, .v = 100, .load = 5, .frequency = 17 }, &ReachLimit::h,
            "The other multipliers leave no limit above 0: H alone cannot bring LI below 1." },
        { "ZeroFrequencyCellV", { .v = 100, .load = 5, .frequency = 17 }, &ReachLimit::v, nullptr },
        { "ZeroFrequencyCellLoad", { .v = 100, .load = 5, .frequency = 17 }, &ReachLimit::load,
            "The RWL is 0 or less: no load is within it." },
        { "NoAsymmetry1981", In1981({ .load = 30 }), &ReachLimit::a,
            "The 1981 guideline has no asymmetry factor." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TaskCheck check = CheckTask(Task(c.in), true);
        // The set of answers exists even when a single factor cannot help, so that the reason can
        // be shown in its place.
        ASSERT_TRUE(check.toReachLimit);
        const ReachValue& answer = (*check.toReachLimit).*c.answer;
        EXPECT_FALSE(answer.value);
        EXPECT_EQ(answer.text, "not reachable by this factor alone");
        if (c.explanation) {
            EXPECT_EQ(answer.explanation, c.explanation);
        }
    }
}

TEST(TaskCheckTest, NothingToReachWithinTheLimit)
{
    for (const Inputs& in : { Inputs {}, WithLoad(Limit23, 22.99f), Inputs { .load = -5 },
             Inputs { .frequency = 17 }, In1981({ .h = 15, .load = 39.99f }) })
        EXPECT_FALSE(CheckTask(Task(in), true).toReachLimit);
}

TEST(TaskCheckTest, LeavesTheCheckedRecordAsItWas)
{
    TLiftTask LiftTask = Task({ .h = 40, .load = 12 });
    // Fills the derived fields first, so that a CheckTask that cleared or recomputed them in place
    // could be noticed.
    ComputeLimit(LiftTask);
    const TLiftTask before = LiftTask;
    CheckTask(LiftTask, false);
    // Covers the unit flag too: asking for imperial text must not switch the record to imperial.
    EXPECT_EQ(std::memcmp(&before, &LiftTask, sizeof before), 0);

    // The record is checked as it stands, whatever its derived fields say.
    TLiftTask stale = Task({ .h = 70 });
    // Contradicts H = 70, and the remaining multipliers are still zero. Had CheckTask used the
    // stored fields, it would have named one of those zeros instead of HM = 25 / 70 = 0.36.
    stale.HM = 1;
    EXPECT_EQ(CheckTask(stale, true).limiting.text, "HM = 0.36 at H = 70 cm");
}

} // namespace
