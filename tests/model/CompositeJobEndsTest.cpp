/*
 * Checks lifts that have a destination as well as an origin, from a job's sums to its tables.
 * ComputeComposite lets the destination compete with the origin when the task has
 * SignificantControl, and the end with the higher index supplies the task's figures. EndsOfTask
 * and PutEndsIntoTask carry the ends to the main window's float values and back, and
 * CompositeJobTables names the end that governs.
 */
#include "model/CompositeJob.h"
#include "model/CompositeJobText.h"
#include "model/LiftEnds.h"

#include <gtest/gtest.h>

namespace {

constexpr int OneHour = 2;
constexpr int Fair = 1;

// The initialiser is positional, so these arguments must follow the field order of CompositeTask;
// two swapped doubles would still compile.
CompositeTask Task(const char* name, double load, double h, double v, double d, double a,
    double frequency, int coupling, std::optional<CompositeDestination> destination, bool control)
{
    return { name, load, h, v, d, a, frequency, coupling, destination, control };
}

// O2 as a task of a job: at 3 lifts/min for <= 1 hour the job's FM is the table's.
const CompositeTask O2
    = Task("O2", 9, 30, 80, 70, 0, 3, Fair, CompositeDestination { 45, 150, 90 }, true);
const CompositeTask O3
    = Task("O3", 11, 45, 15, 125, 0, 2, Fair, CompositeDestination { 30, 140, 60 }, true);

TEST(CompositeJobEnds, ATaskTakesTheFiguresOfItsGoverningEnd)
{
    CompositeTask off = O2;
    off.SignificantControl = false;
    CompositeTask swapped = Task("swapped", 9, 45, 150, 70, 90, 3, Fair,
        CompositeDestination { 30, 80, 0 }, true);
    // O2 at its destination: 23 * 25/45 * 0.775 * 0.8843 * 0.712 is about 6.235 kg, times FM 0.88
    // gives 5.487, and 9 / 5.487 = 1.6403. Exchanging the two ends must change which one governs
    // but not the index.
    const struct {
        CompositeTask task;
        int duration;
        double stli;
        LiftEnd governs;
    } cases[] = {
        { O2, OneHour, 1.6403, LiftEnd::Destination },
        { off, OneHour, 0.6126, LiftEnd::Origin },
        { swapped, OneHour, 1.6403, LiftEnd::Origin },
        { O3, 0, 1.9862, LiftEnd::Origin },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task.Name);
        const CompositeResult r = ComputeComposite({ c.duration, { c.task } });
        ASSERT_TRUE(r.Tasks[0].STLI.isNumber());
        EXPECT_NEAR(r.Tasks[0].STLI.value, c.stli, 5e-5);
        EXPECT_EQ(r.Tasks[0].Governing, c.governs);
        EXPECT_NEAR(r.CLI.value, c.stli, 5e-5);
    }
}

TEST(CompositeJobEnds, TheGoverningEndsHeightChoosesTheFrequencyColumnOfTheSums)
{
    // Both origins at or above 75 cm; the first task's destination, at 20 cm, governs, and
    // the sum of 13 lifts/min then takes the V < 75 cm column.
    ASSERT_NE(InterpolatedFrequencyMultiplier(13, OneHour, false),
        InterpolatedFrequencyMultiplier(13, OneHour, true));
    // Both tasks do 6.5 lifts/min, so the second step's sum is 13 whichever of them ranks first.
    const CompositeTask low
        = Task("low", 5, 25, 100, 80, 0, 6.5, 0, CompositeDestination { 60, 20, 0 }, true);
    const CompositeTask high = Task("high", 5, 25, 100, 25, 0, 6.5, 0, std::nullopt, false);
    const CompositeResult r = ComputeComposite({ OneHour, { low, high } });
    EXPECT_EQ(r.Tasks[0].Governing, LiftEnd::Destination);
    ASSERT_EQ(r.Steps.size(), 2u);
    EXPECT_EQ(r.Steps[1].FMSum, InterpolatedFrequencyMultiplier(13, OneHour, false));

    CompositeTask origin = low;
    origin.SignificantControl = false;
    EXPECT_EQ(ComputeComposite({ OneHour, { origin, high } }).Steps[1].FMSum,
        InterpolatedFrequencyMultiplier(13, OneHour, true));
}

TEST(CompositeJobEnds, TheMainWindowsEndsComeAndGoWithoutLosingTheTasksOwnValues)
{
    CompositeTask task = O2;
    // Too fine for a float, which shows it as 150; PutEndsIntoTask has to see that 150 as
    // unchanged and not write it back.
    task.Destination->V = 150.0000001;
    TaskEnds ends = EndsOfTask(task);
    ASSERT_TRUE(ends.Destination);
    EXPECT_EQ(ends.Destination->V, 150.0f);
    EXPECT_TRUE(ends.SignificantControl);
    PutEndsIntoTask(ends, task);
    EXPECT_EQ(task.Destination->V, 150.0000001) << "unchanged in the record: the finer value stays";
    ends.Destination->H = 40.5f;
    ends.SignificantControl = false;
    PutEndsIntoTask(ends, task);
    EXPECT_EQ(task.Destination->H, 40.5);
    EXPECT_FALSE(task.SignificantControl);
    // Ends without a destination take the task's own destination away.
    PutEndsIntoTask({}, task);
    EXPECT_FALSE(task.Destination);
}

TEST(CompositeJobEnds, TheTablesSayWhichEndGovernsOnlyWhereATaskHasADestination)
{
    const CompositeTask plain = Task("plain", 5, 40, 30, 60, 0, 2, 0, std::nullopt, false);
    const CompositeJob with { OneHour, { O2, plain } };
    // Rows 0 and 1 are the duration and a blank row, so row 2 is the header and the tasks begin at
    // row 3. One task with a destination adds the last column for the whole table; a task without
    // one gets an empty cell there.
    const TextTable table = CompositeJobTables(with, ComputeComposite(with), ".");
    EXPECT_EQ(table[2].back(), "Governs");
    EXPECT_EQ(table[3].back(), "Destination");
    EXPECT_EQ(table[4].back(), "");
    const CompositeJob without { OneHour, { plain } };
    EXPECT_EQ(CompositeJobTables(without, ComputeComposite(without), ".")[2].back(), "Rank");
}

} // namespace
