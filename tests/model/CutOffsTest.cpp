// The equation's cut-offs: off, ComputeLimit gives the formulas as written, bit for bit; on,
// HM, VM, DM and AM are 0 beyond the ranges, and so the limit, in a task and in a job.
#include "model/CompositeJob.h"
#include "model/LiftTask.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

// InitLiftTask comes first because it would overwrite the inputs set here; it also supplies the
// frequency, duration and coupling that the cases leave alone. ComputeLimit comes last, as it
// reads them all.
TLiftTask Computed(float h, float v, float d, float a, bool cutOffs, bool model1991 = true)
{
    TLiftTask t {};
    InitLiftTask(t);
    t.H = h, t.V = v, t.D = d, t.A = a, t.LoadKg = 5;
    t.Model1991 = model1991;
    t.CutOffs = cutOffs;
    ComputeLimit(t);
    return t;
}

uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

TEST(CutOffs, WithinTheRangesNothingChangesAndBeyondThemTheMultiplierIsZero)
{
    // The maxima themselves are still allowed: H 63 keeps its multiplier and 63.01 loses it. Each
    // row goes beyond one range at most, so a zero can be traced to its cause. The last row shows
    // that there is no cut-off at the lower end.
    const struct {
        const char* name;
        float h, v, d, a;
        float TLiftTask::*zero; // the multiplier the cut-offs make 0, or null
    } cases[] = {
        { "at every maximum", 63, 175, 175, 135, nullptr },
        { "H beyond", 63.01f, 75, 25, 0, &TLiftTask::HM },
        { "V beyond", 25, 175.01f, 25, 0, &TLiftTask::VM },
        { "D beyond", 25, 75, 175.01f, 0, &TLiftTask::DM },
        { "A beyond", 25, 75, 25, 135.01f, &TLiftTask::AM },
        { "below the floor, negative A", 25, -10, 10, -20, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TLiftTask written = Computed(c.h, c.v, c.d, c.a, false);
        const TLiftTask cut = Computed(c.h, c.v, c.d, c.a, true);
        // All six are checked, so a cut-off that also disturbed a neighbouring multiplier would
        // show.
        for (float TLiftTask::*m :
            { &TLiftTask::HM, &TLiftTask::VM, &TLiftTask::DM, &TLiftTask::AM, &TLiftTask::FM,
                &TLiftTask::CM }) {
            if (m == c.zero)
                EXPECT_EQ(cut.*m, 0.0f);
            else
                EXPECT_EQ(Bits(cut.*m), Bits(written.*m));
        }
        if (c.zero) {
            // Without this, a limit that was zero anyway would pass as the work of the cut-offs.
            EXPECT_GT(written.Limit, 0.0f) << "the formula as written";
            EXPECT_EQ(cut.Limit, 0.0f);
            EXPECT_EQ(cut.LoadMargin, 0.0f);
        } else {
            EXPECT_EQ(Bits(cut.Limit), Bits(written.Limit));
            EXPECT_EQ(Bits(cut.LoadMargin), Bits(written.LoadMargin));
        }
    }
}

TEST(CutOffs, TheGuidelineOf1981HasNone)
{
    // H 90 and V 190 are both beyond the 1991 ranges, so the flag would show here if the 1981
    // model heeded it.
    const TLiftTask written = Computed(90, 190, 150, 0, false, false);
    const TLiftTask cut = Computed(90, 190, 150, 0, true, false);
    EXPECT_EQ(Bits(cut.Limit), Bits(written.Limit));
    EXPECT_EQ(Bits(cut.HM), Bits(written.HM));
}

TEST(CutOffs, AJobTaskBeyondARangeHasNoLimit)
{
    CompositeJob job;
    job.DurationIndex = 1;
    CompositeTask far;
    far.Name = "far";
    far.H = 70;
    far.LoadKg = 3;
    // Copied before H changes, so the two tasks differ only in name and reach.
    CompositeTask near = far;
    near.Name = "near";
    near.H = 30;
    job.Tasks = { far, near };

    const CompositeResult written = ComputeComposite(job);
    EXPECT_TRUE(written.CLI.isNumber());
    EXPECT_GT(written.Tasks[0].FIRWL, 0.0);

    // The second argument turns the cut-offs on; the call above leaves them off by default.
    const CompositeResult cut = ComputeComposite(job, true);
    EXPECT_EQ(cut.Tasks[0].FIRWL, 0.0);
    EXPECT_EQ(cut.Tasks[0].STLI.kind, JobIndex::Kind::NotSustainable);
    EXPECT_EQ(cut.Tasks[1].FIRWL, written.Tasks[1].FIRWL);
    // The near task keeps its own limit, but one task without a limit is enough to leave the whole
    // job without a number.
    EXPECT_EQ(cut.CLI.kind, JobIndex::Kind::NotSustainable);
}

} // namespace
