/*
 * Checks how a lift is judged at both of its ends. ComputeEnds takes the task at the origin plus
 * an optional destination and a control flag, computes a limit for both places and picks the
 * governing one; CheckEnds turns that result into findings, governing end first. The tests build
 * the origin record with Origin and the destination with Ends, then compare against worked
 * examples, against ComputeLimit run by hand, and against the same lift with its ends swapped.
 */
#include "model/LiftEnds.h"
#include "model/TaskCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

namespace {

// The three inputs that differ between the ends of one lift. What is in Shared applies to both.
struct End {
    float h, v, a;
};

struct Shared {
    float load, d;
    int frequency, duration, coupling;
};

TLiftTask Origin(const End& origin, const Shared& s, bool model1991 = true)
{
    // Value-initialized before InitLiftTask, because that function sets the inputs and leaves the
    // derived fields alone.
    TLiftTask t {};
    InitLiftTask(t);
    t.Model1991 = model1991;
    t.H = origin.h;
    t.V = origin.v;
    t.A = origin.a;
    t.LoadKg = s.load;
    t.D = s.d;
    t.FrequencyIndex = s.frequency;
    t.DurationIndex = s.duration;
    t.CouplingIndex = s.coupling;
    return t;
}

TaskEnds Ends(const End& destination, bool control)
{
    return { LiftDestination { destination.h, destination.v, destination.a }, control };
}

// Divides in double so that the quotient adds no float rounding of its own. The limit must not be
// 0, which holds for the cases below.
double Index(const TLiftTask& t) { return double(t.LoadKg) / double(t.Limit); }

// Frequency indices: 2/min is 3, 3/min 4, 5/min 6; durations: <= 8 h is 0, <= 1 h 2.
struct EndsCase {
    const char* name;
    End origin, destination;
    Shared shared;
    // Limits in kg and load / limit, printed to four decimals; the tests therefore allow 5e-5,
    // half of the last digit.
    double originRwl, originLi, destinationRwl, destinationLi;
    LiftEnd governsWithControl;
};

// D is the vertical travel in these rows: 111.76 - 17.78 = 93.98 in O1, 150 - 80 = 70 in O2, 140 -
// 15 = 125 in O3. In O1 the ends differ in V alone: VM falls from 0.890 to 0.828, which takes the
// limit from 6.32 to 5.88 kg, so the destination governs.
const EndsCase Cases[] = {
    { "O1", { 50.8f, 111.76f, 30 }, { 50.8f, 17.78f, 30 }, { 9.0909f, 93.98f, 6, 2, 0 }, 6.3209,
        1.4382, 5.8848, 1.5448, LiftEnd::Destination },
    { "O2", { 30, 80, 0 }, { 45, 150, 90 }, { 9, 70, 4, 2, 1 }, 14.6912, 0.6126, 5.4867, 1.6403,
        LiftEnd::Destination },
    // Fair coupling: CM 0.95 below 75 cm, at the origin only.
    { "O3", { 45, 15, 0 }, { 30, 140, 60 }, { 11, 125, 3, 0, 1 }, 5.5383, 1.9862, 6.9365, 1.5858,
        LiftEnd::Origin },
};

class EndsCases : public testing::TestWithParam<EndsCase> { };

TEST_P(EndsCases, EachEndIsAWholeRecordAndTheLowerLimitGovernsUnderControl)
{
    const EndsCase& c = GetParam();
    const TLiftTask task = Origin(c.origin, c.shared);
    const TLiftTask before = task;
    const ComputedEnds ends = ComputeEnds(task, Ends(c.destination, true));
    // Comparing bytes covers the derived fields as well as the inputs, without listing them.
    EXPECT_EQ(std::memcmp(&before, &task, sizeof task), 0) << "the task itself is not touched";

    ASSERT_TRUE(ends.Destination);
    EXPECT_NEAR(ends.Origin.Limit, c.originRwl, 5e-5);
    EXPECT_NEAR(Index(ends.Origin), c.originLi, 5e-5);
    EXPECT_NEAR(ends.Destination->Limit, c.destinationRwl, 5e-5);
    EXPECT_NEAR(Index(*ends.Destination), c.destinationLi, 5e-5);
    EXPECT_EQ(ends.Governing, c.governsWithControl);
    EXPECT_TRUE(ends.destinationUsed());

    // The destination is the task with its H, V and A, through the same ComputeLimit.
    TLiftTask copy = task;
    copy.H = c.destination.h;
    copy.V = c.destination.v;
    copy.A = c.destination.a;
    ComputeLimit(copy);
    // Bytewise equality means load, D, frequency, duration and coupling must carry over unchanged,
    // and that the derived fields must match to the last bit.
    EXPECT_EQ(std::memcmp(&copy, &*ends.Destination, sizeof copy), 0);

    // Without control the origin governs and the destination is there for information.
    const ComputedEnds off = ComputeEnds(task, Ends(c.destination, false));
    EXPECT_EQ(off.Governing, LiftEnd::Origin);
    // The control flag chooses which end governs but must not change the limit computed there.
    EXPECT_EQ(off.Destination->Limit, ends.Destination->Limit);

    // Swapped, the same place governs under its new name.
    const TLiftTask swapped = Origin(c.destination, c.shared);
    // D is a distance without direction, so it stays valid when the ends trade places.
    const ComputedEnds back = ComputeEnds(swapped, Ends(c.origin, true));
    EXPECT_EQ(back.Governing,
        c.governsWithControl == LiftEnd::Origin ? LiftEnd::Destination : LiftEnd::Origin);
    // Exact equality works because the same inputs go through the same calculation, whichever end
    // they are called.
    EXPECT_EQ(back.governing().Limit, ends.governing().Limit);

    // The 1981 guideline does not use the destination: kept, computed, never governing.
    const ComputedEnds old = ComputeEnds(Origin(c.origin, c.shared, false), Ends(c.destination, true));
    ASSERT_TRUE(old.Destination);
    EXPECT_FALSE(old.destinationUsed());
    EXPECT_EQ(old.Governing, LiftEnd::Origin);
    // Although the destination was computed, the check lists the origin alone when the destination
    // is not used.
    EXPECT_EQ(CheckEnds(old, true).size(), 1u);

    // The check lists the governing end first; D matches the travel here, so no finding on it.
    const std::vector<EndCheck> checks = CheckEnds(ends, true);
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].end, c.governsWithControl);
    for (const EndCheck& check : checks)
        for (const TaskFinding& f : check.check.findings)
            EXPECT_NE(f.code, "D_ENDS_MISMATCH");
}

// The row's name becomes part of the test name, so it must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Ends, EndsCases, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<EndsCase>& info) { return std::string(info.param.name); });

TEST(Ends, OnlyTheOriginWithoutADestination)
{
    const TLiftTask task = Origin({ 50.8f, 111.76f, 30 }, { 9.0909f, 93.98f, 6, 2, 0 });
    const ComputedEnds ends = ComputeEnds(task, { std::nullopt, true });
    EXPECT_FALSE(ends.Destination);
    EXPECT_EQ(ends.Governing, LiftEnd::Origin);
    // Asking for the missing destination gives the origin record itself, not a copy, so a caller
    // can use at() without testing for a destination first.
    EXPECT_EQ(&ends.at(LiftEnd::Destination), &ends.Origin);
    EXPECT_EQ(CheckEnds(ends, true).size(), 1u);
}

// The travel is 111.76 - 17.78 = 93.98 cm. D values of 96.48 and 91.48 are 2.5 cm off and still
// accepted; 96.5 is 2.52 cm off and reported. The difference counts in both directions.
TEST(Ends, TravelFindingBeyondTwoAndAHalfCentimetres)
{
    const struct {
        float d;
        bool finding;
    } cases[] = { { 93.98f, false }, { 96.48f, false }, { 91.48f, false }, { 96.5f, true },
        { 90, true }, { 0, true } };
    for (const auto& c : cases) {
        const TLiftTask task = Origin({ 50.8f, 111.76f, 30 }, { 9.0909f, c.d, 6, 2, 0 });
        const ComputedEnds ends = ComputeEnds(task, Ends({ 50.8f, 17.78f, 30 }, false));
        // Both ends are listed even without control, and the finding has to appear on both or on
        // neither.
        for (const EndCheck& check : CheckEnds(ends, true)) {
            const TaskFinding* found = nullptr;
            for (const TaskFinding& f : check.check.findings)
                if (f.code == "D_ENDS_MISMATCH")
                    found = &f;
            EXPECT_EQ(found != nullptr, c.finding) << "D = " << c.d;
            if (found) {
                EXPECT_EQ(found->severity, FindingSeverity::Warning);
            }
        }
    }
    // The stored values stay in centimetres; the false asks for inches in the text: 50.8 / 2.54 =
    // 20, 93.98 / 2.54 = 37 and 2.5 / 2.54 = 0.98.
    const std::optional<TaskFinding> inches
        = CheckEndsTravel(Origin({ 50.8f, 111.76f, 30 }, { 9.0909f, 50.8f, 6, 2, 0 }),
            { 50.8f, 17.78f, 30 }, false);
    ASSERT_TRUE(inches);
    EXPECT_EQ(inches->message,
        "D = 20 in differs by more than 0.98 in from the travel between the ends "
        "(|V destination - V origin| = 37 in).");
}

TEST(Ends, ADestinationBeyondTheRangeHoldsALimitFindingEvenWhenTheOriginGoverns)
{
    // H 64 cm at the destination: HM is 25/64, yet its limit stays above the origin's, which
    // is at H 60 with V 0: the destination does not govern, and its finding still holds.
    const TLiftTask task = Origin({ 60, 0, 0 }, { 5, 75, 6, 2, 0 });
    // Without control the origin governs by rule, with control because its limit is lower: about
    // 5.23 kg (HM 0.417, VM 0.775) against 6.33 kg (HM 0.391, VM 1).
    for (const bool control : { false, true }) {
        const ComputedEnds ends = ComputeEnds(task, Ends({ 64, 75, 0 }, control));
        const std::vector<EndCheck> checks = CheckEnds(ends, true);
        ASSERT_EQ(checks.size(), 2u);
        EXPECT_EQ(checks[1].end, LiftEnd::Destination);
        ASSERT_TRUE(checks[1].check.mostSevere());
        EXPECT_EQ(checks[1].check.mostSevere()->code, "H_ABOVE_MAX");
        EXPECT_TRUE(HoldsLimitFinding(checks));
        // The origin alone passes: H 60 is within 63 cm and the load of 5 kg is below 5.23 kg.
        EXPECT_FALSE(HoldsLimitFinding({ checks[0] }));
    }
}

} // namespace
