/*
 * Checks the composite index of a job of several lifts. ComputeComposite works out each task on
 * its own, ranks the tasks by their single-task index, then adds them in that order, each raising
 * the frequency sum and contributing an increment to the CLI. The parameterised cases compare
 * these steps, and other tests hold a one-task job against ComputeLimit and probe the frequency
 * interpolation and JobIndex::Ratio. The rest covers the text tables and a task's trip through the
 * main window's TLiftTask.
 */
#include "model/CompositeJob.h"
#include "model/CompositeJobText.h"
#include "model/LiftTask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Kind = JobIndex::Kind;

// Duration indices, not hours: 0 is the longest duration and 2 the shortest. Together with the
// height they select the column of FrequencyMultiplierTable.
constexpr int Hours8 = 0;
constexpr int Hours2 = 1;
constexpr int Hours1 = 2;
constexpr int Good = 0;
constexpr int Fair = 1;
constexpr int Poor = 2;

CompositeTask Task(const char* name, double load, double h, double v, double d, double a,
    double frequency, int coupling)
{
    return { name, load, h, v, d, a, frequency, coupling, std::nullopt, false };
}

// The three lifts of the worked example: floor to table, table to shelf, a short twisting lift.
const CompositeJob WorkedExample { Hours8,
    { Task("A", 10, 40, 30, 60, 0, 2, Fair), Task("B", 8, 50, 110, 40, 30, 1, Good),
        Task("C", 12, 30, 75, 25, 45, 0.5, Poor) } };

// One row of the running sum: the frequency of this task and those ranked before it, the
// multiplier at that sum, and what the task adds to the CLI.
struct ExpectedStep {
    const char* name;
    double frequencySum;
    double fmSum;
    JobIndex increment;
};

struct JobCase {
    const char* name;
    CompositeJob job;
    std::vector<ExpectedStep> steps; // in rank order; the first is the STLI of rank 1
    JobIndex cli;
    double tolerance; // the decimals the expected figures are given to
};

JobIndex N(double value) { return JobIndex::Number(value); }
// Globals of one file are initialised from top to bottom, so this and WorkedExample must stay
// above Cases, which copies them.
const JobIndex NotSustainable = JobIndex::NotSustainable();

// The value means something only for a number, so the kinds are compared first and the values only
// when both sides are numbers. A tolerance of 0 asks for equality.
void ExpectIndex(const JobIndex& actual, const JobIndex& expected, double tolerance)
{
    EXPECT_EQ(int(actual.kind), int(expected.kind));
    if (expected.isNumber() && actual.isNumber()) {
        EXPECT_NEAR(actual.value, expected.value, tolerance);
    }
}

class CompositeJobCases : public testing::TestWithParam<JobCase> { };

TEST_P(CompositeJobCases, StepsAndIndex)
{
    const JobCase& c = GetParam();
    const CompositeResult r = ComputeComposite(c.job);
    ASSERT_EQ(r.Tasks.size(), c.job.Tasks.size());
    // Must stop the test on a mismatch, because the loop below indexes r.Steps by the expected
    // count.
    ASSERT_EQ(r.Steps.size(), c.steps.size());
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
        SCOPED_TRACE(k);
        const CompositeStep& step = r.Steps[k];
        EXPECT_EQ(step.Rank, int(k) + 1);
        // step.Task is the position in the order of entry, valid for both job.Tasks and r.Tasks;
        // Rank counts from 1 in order of the index.
        EXPECT_EQ(c.job.Tasks[step.Task].Name, c.steps[k].name);
        EXPECT_EQ(r.Tasks[step.Task].Rank, step.Rank);
        EXPECT_DOUBLE_EQ(step.FrequencySum, c.steps[k].frequencySum);
        EXPECT_NEAR(step.FMSum, c.steps[k].fmSum, 1e-6);
        ExpectIndex(step.Increment, c.steps[k].increment, c.tolerance);
    }
    ExpectIndex(r.CLI, c.cli, c.tolerance);
    // The first step has no earlier sum to subtract, so its increment is exactly that task's STLI.
    // A job without tasks has no first step.
    if (!r.Steps.empty())
        ExpectIndex(r.Steps[0].Increment, r.Tasks[r.Steps[0].Task].STLI, 0);
}

// After the first step an increment is load / FIRWL * (1/FM of the new sum - 1/FM of the sum
// before). For B in the worked example that is 0.922 * (1/0.55 - 1/0.65) = 0.26, and 1.46 + 0.26 +
// 0.15 gives the 1.86 once unrounded figures are added. With H 25, V 75, D 25 and A 0 the other
// multipliers are 1, so FIRWL is 23 kg and the expected values can be written out. One step that
// is not sustainable makes the whole CLI so.
const JobCase Cases[] = {
    { "WorkedExample", WorkedExample,
        { { "A", 2, 0.65, N(1.46) }, { "B", 3, 0.55, N(0.26) }, { "C", 3.5, 0.50, N(0.15) } },
        N(1.86), 0.005 },
    // Equal tasks keep their order of entry, whatever their place in the list.
    { "TiedIndicesKeepEntryOrder",
        { Hours2,
            { Task("light", 5, 25, 75, 25, 0, 1, Good), Task("first", 10, 25, 75, 25, 0, 1, Good),
                Task("second", 10, 25, 75, 25, 0, 1, Good) } },
        { { "first", 1, 0.88, N(10 / (23 * 0.88)) },
            { "second", 2, 0.84, N(10 / 23.0 * (1 / 0.84 - 1 / 0.88)) },
            { "light", 3, 0.79, N(5 / 23.0 * (1 / 0.79 - 1 / 0.84)) } },
        N(10 / (23 * 0.88) + 10 / 23.0 * (1 / 0.84 - 1 / 0.88) + 5 / 23.0 * (1 / 0.79 - 1 / 0.84)),
        1e-6 },
    // 10 + 6 lifts a minute is beyond every column's last row, even for one hour at V >= 75.
    { "SummedFrequencyBeyond15",
        { Hours1,
            { Task("often", 5, 25, 75, 25, 0, 10, Good),
                Task("heavy", 15, 25, 75, 25, 0, 6, Good) } },
        { { "heavy", 6, 0.75, N(15 / (23 * 0.75)) }, { "often", 16, 0, NotSustainable } },
        NotSustainable, 1e-6 },
    // The V >= 75 column serves the sum only while every task so far lifts at or above 75 cm.
    { "HighColumnWhileAllTasksHigh",
        { Hours8,
            { Task("high", 10, 25, 80, 25, 0, 9, Good),
                Task("also high", 1, 25, 90, 25, 0, 0.2, Good) } },
        { { "high", 9, 0.15, N(10 / (23 * (1 - 0.015) * 0.15)) },
            { "also high", 9.2, 0.146, N(1 / (23 * (1 - 0.045)) * (1 / 0.146 - 1 / 0.15)) } },
        N(10 / (23 * (1 - 0.015) * 0.15) + 1 / (23 * (1 - 0.045)) * (1 / 0.146 - 1 / 0.15)), 1e-5 },
    { "LowTaskSwitchesTheSumToTheLowColumn",
        { Hours8,
            { Task("high", 10, 25, 80, 25, 0, 9, Good),
                Task("low", 1, 25, 70, 25, 0, 0.2, Good) } },
        { { "high", 9, 0.15, N(10 / (23 * (1 - 0.015) * 0.15)) },
            { "low", 9.2, 0, NotSustainable } },
        NotSustainable, 1e-5 },
    // A task that weighs nothing adds nothing, even at a frequency that cannot be sustained.
    { "EmptyHandsAddNothing",
        { Hours8,
            { Task("load", 10, 25, 75, 25, 0, 14, Good),
                Task("empty", 0, 25, 75, 25, 0, 2, Good) } },
        { { "load", 14, 0, NotSustainable }, { "empty", 16, 0, N(0) } }, NotSustainable, 0 },
    { "NoTasks", { Hours8, {} }, {}, JobIndex::Undefined(), 0 },
};

// gtest needs unique test names of letters and digits, so the name of a case cannot contain
// spaces.
INSTANTIATE_TEST_SUITE_P(Jobs, CompositeJobCases, testing::ValuesIn(Cases),
    [](const testing::TestParamInfo<JobCase>& info) { return std::string(info.param.name); });

TEST(CompositeJob, WorkedExampleTaskFigures)
{
    const CompositeResult r = ComputeComposite(WorkedExample);
    const struct {
        double firwl, fm, fili, stli;
        int rank;
    } expected[] = { { 10.57, 0.65, 0.946, 1.46, 1 }, { 8.68, 0.75, 0.922, 1.23, 2 },
        { 14.77, 0.81, 0.813, 1.00, 3 } };
    // FIRWL leaves the frequency out and STRWL includes it; FILI and STLI are the load over each.
    // For A: 10 / 10.57 = 0.946, and 10 / (10.57 * 0.65) = 1.46.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(WorkedExample.Tasks[i].Name);
        const CompositeTaskResult& t = r.Tasks[i];
        EXPECT_NEAR(t.FIRWL, expected[i].firwl, 0.005);
        EXPECT_NEAR(t.FM, expected[i].fm, 1e-6);
        EXPECT_DOUBLE_EQ(t.STRWL, t.FIRWL * t.FM);
        EXPECT_NEAR(t.FILI.value, expected[i].fili, 0.0005);
        EXPECT_NEAR(t.STLI.value, expected[i].stli, 0.005);
        EXPECT_EQ(t.Rank, expected[i].rank);
    }
    EXPECT_EQ(FormatJobIndex(r.CLI, 2, "."), "1.86");
}

// A job of one task is the main window's lifting index of that task, for every list frequency,
// duration and coupling: the same multipliers, formed in another order.
TEST(CompositeJob, OneTaskMatchesComputeLimit)
{
    for (int duration = 0; duration < DurationCount; ++duration) {
        for (int frequency = 0; frequency < FrequencyCount; ++frequency) {
            // Below, exactly at and above 75 cm, where the frequency column and the fair coupling
            // multiplier change.
            for (const float v : { 30.0f, 75.0f, 140.0f }) {
                SCOPED_TRACE(testing::Message() << duration << " " << frequency << " " << v);
                TLiftTask LiftTask {};
                LiftTask.Model1991 = true;
                LiftTask.LoadKg = 12;
                LiftTask.H = 33;
                LiftTask.V = v;
                LiftTask.D = 70;
                LiftTask.A = 60;
                LiftTask.FrequencyIndex = frequency;
                LiftTask.DurationIndex = duration;
                // The coupling cycles with the frequency index; the job below must use the same
                // expression.
                LiftTask.CouplingIndex = frequency % 3;
                ComputeLimit(LiftTask);

                // A job holds lifts per minute where TLiftTask holds a list index, hence
                // FrequencyOfIndex.
                const CompositeJob job { duration,
                    { { "only", 12, 33, v, 70, 60, FrequencyOfIndex(frequency), frequency % 3,
                        std::nullopt, false } } };
                const CompositeResult r = ComputeComposite(job);
                EXPECT_NEAR(r.Tasks[0].STRWL, LiftTask.Limit, 1e-5);
                // Tolerance 0: at a list frequency both sides must take the same table entry,
                // whereas the limits may differ slightly between float and double arithmetic.
                EXPECT_NEAR(r.Tasks[0].FM, LiftTask.FM, 0);
                // A zero limit has no ratio to compare, and the job must report it by kind instead
                // of as an infinite number.
                if (LiftTask.Limit == 0) {
                    EXPECT_EQ(int(r.CLI.kind), int(Kind::NotSustainable));
                } else {
                    ASSERT_TRUE(r.CLI.isNumber());
                    EXPECT_NEAR(r.CLI.value, 12 / LiftTask.Limit, 1e-5);
                }
            }
        }
    }
}

TEST(CompositeJob, FrequencyMultiplierAtAndBetweenRows)
{
    // Between rows the multiplier is linear: 8.5 lifts/min in the low 8-hour column lies halfway
    // from 0.18 to 0, hence 0.09. Above 15 it drops to 0 at once instead of extrapolating, and a
    // NaN frequency also gives 0.
    const struct {
        double frequency;
        int duration;
        bool high;
        double fm;
    } cases[] = {
        { 0, Hours8, false, 0.85 }, // up to 0.2 takes the 0.2 row
        { 0.1, Hours1, true, 1.00 },
        { 0.2, Hours2, false, 0.95 },
        { 0.35, Hours8, false, 0.83 }, // halfway between 0.2 and 0.5
        { 1, Hours8, false, 0.75 }, // at a row exactly
        { 3.5, Hours8, false, 0.50 },
        { 8.5, Hours8, false, 0.09 }, // towards a zero of the low column
        { 8.5, Hours8, true, 0.165 },
        { 11.5, Hours2, true, 0.22 },
        { 15, Hours1, true, 0.28 }, // the last row
        { 15.001, Hours1, true, 0 }, // above it
        { 16, Hours1, true, 0 },
        { std::numeric_limits<double>::quiet_NaN(), Hours8, false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " " << c.duration << " " << c.high);
        EXPECT_NEAR(InterpolatedFrequencyMultiplier(c.frequency, c.duration, c.high), c.fm, 1e-6);
    }
    // At a row the value is the table's own, as the main window uses it.
    EXPECT_EQ(
        InterpolatedFrequencyMultiplier(2, Hours8, false), double(FrequencyMultiplierTable[3][0]));
}

TEST(CompositeJob, ListFrequencies)
{
    // Index and frequency must convert back and forth without loss, or opening a task in the main
    // window would change its list entry.
    for (int index = 0; index < FrequencyCount; ++index)
        EXPECT_EQ(NearestFrequencyIndex(FrequencyOfIndex(index)), index);
    EXPECT_EQ(FrequencyOfIndex(17), 16); // ">15"
    EXPECT_EQ(NearestFrequencyIndex(0), 0);
    EXPECT_EQ(NearestFrequencyIndex(2.4), 3);
    EXPECT_EQ(NearestFrequencyIndex(2.5), 4); // a tie goes to the higher frequency
    // 15.2 is closer to 15 than to 16, yet it takes the \">15\" entry, in line with the
    // interpolation, which gives 0 above 15.
    EXPECT_EQ(NearestFrequencyIndex(15.2), 17);
}

// Ratio turns a division that has no usable result into a kind. A positive load over a zero limit
// is not sustainable, and so is a quotient that overflows, such as 1e300 / 1e-300. A zero or
// negative load over zero is undefined, as is an infinite or NaN limit; 10 / infinity would
// otherwise read as a harmless 0. A negative limit still gives a number.
TEST(CompositeJob, IndexOfAZeroLimitIsNeverANumber)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double load, limit;
        Kind kind;
        const char* text;
    } cases[] = {
        { 10, 0, Kind::NotSustainable, "not sustainable" },
        { 0, 0, Kind::Undefined, "n/a" },
        { -5, 0, Kind::Undefined, "n/a" },
        { 10, inf, Kind::Undefined, "n/a" },
        { 10, std::nan(""), Kind::Undefined, "n/a" },
        { 1e300, 1e-300, Kind::NotSustainable, "not sustainable" },
        { 10, 4, Kind::Number, "2,50" },
        { 10, -4, Kind::Number, "-2,50" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.load << " / " << c.limit);
        const JobIndex index = JobIndex::Ratio(c.load, c.limit);
        EXPECT_EQ(int(index.kind), int(c.kind));
        EXPECT_EQ(FormatJobIndex(index, 2, ","), c.text);
    }
}

} // namespace

namespace {

TEST(CompositeJobText, TablesOfTheWorkedExample)
{
    CompositeJob job = WorkedExample;
    // A name that a spreadsheet would run as a formula; it must come out with a leading apostrophe
    // in both tables that show it.
    job.Tasks[1].Name = "=HYPERLINK(\"x\")";
    // Task inputs are written as short as they read (0,5), results with two decimals (0,50), all
    // with the separator passed in.
    const std::string text = TabSeparatedText(CompositeJobTables(job, ComputeComposite(job), ","));
    EXPECT_EQ(text,
        "Duration (hours)\t<= 8\n"
        "\n"
        "Task\tLoad (kg)\tH (cm)\tV (cm)\tD (cm)\tA (deg)\tFrequency (/min)\tCoupling\tFIRWL (kg)"
        "\tFM\tSTRWL (kg)\tFILI\tSTLI\tRank\n"
        "A\t10\t40\t30\t60\t0\t2\tFair\t10,57\t0,65\t6,87\t0,95\t1,46\t1\n"
        "'=HYPERLINK(\"x\")\t8\t50\t110\t40\t30\t1\tGood\t8,68\t0,75\t6,51\t0,92\t1,23\t2\n"
        "C\t12\t30\t75\t25\t45\t0,5\tPoor\t14,77\t0,81\t11,96\t0,81\t1,00\t3\n"
        "\n"
        "Rank\tTask\tFrequency sum (/min)\tFM of sum\tIncrement\n"
        "1\tA\t2,00\t0,65\t1,46\n"
        "2\t'=HYPERLINK(\"x\")\t3,00\t0,55\t0,26\n"
        "3\tC\t3,50\t0,50\t0,15\n"
        "\n"
        "CLI\t1,86\n");
}

TEST(CompositeJobText, CsvQuotesAndNeutralisesFormulas)
{
    // A comma, a quote, a leading space or a line break puts the cell in quotes, and inner quotes
    // are doubled. Rows end in CRLF, and an empty row is just that.
    EXPECT_EQ(CsvText({ { "plain", "a,b", "say \"hi\"", " padded", "two\nlines" }, {}, { "1.5" } }),
        "plain,\"a,b\",\"say \"\"hi\"\"\",\" padded\",\"two\nlines\"\r\n\r\n1.5\r\n");
    // An apostrophe goes before a leading =, +, - or @, even for \"-2\", since a name is text. A
    // tab becomes a space because it would otherwise split the cell in tab-separated text.
    const struct {
        const char* name;
        const char* safe;
    } names[] = { { "=1+1", "'=1+1" }, { "+SUM(A1)", "'+SUM(A1)" }, { "-2", "'-2" },
        { "@cmd", "'@cmd" }, { "tab\there", "tab here" }, { "box 2", "box 2" }, { "", "" } };
    for (const auto& n : names)
        EXPECT_EQ(SpreadsheetSafeText(n.name), n.safe);
}

} // namespace

namespace {

// Edit in the main window and take back: what the main window did not change keeps the task's
// own value, what it changed comes back as typed there.
TEST(CompositeJob, TaskThroughTheMainWindow)
{
    // The load has more digits than a float holds and 3.5 is not in the frequency list, so both
    // would be lost if the window's values were simply copied back.
    const CompositeTask task { "shelf", 12.3456789, 40.25, 110, 40, 30, 3.5, Fair, std::nullopt,
        false };
    TLiftTask lift {};
    PutTaskIntoLiftTask(task, Hours2, lift);
    EXPECT_EQ(lift.LoadKg, 12.3456789f);
    EXPECT_EQ(lift.FrequencyIndex, 5); // 3.5 lifts/min shows as the list's "4"
    EXPECT_EQ(lift.DurationIndex, Hours2);
    EXPECT_EQ(lift.CouplingIndex, Fair);

    CompositeTask back = task;
    // The second argument supplies the old values to compare with, so it must already hold the
    // task that was put into the window.
    TakeTaskFromLiftTask(lift, back);
    EXPECT_EQ(back, task);

    // Widened to double, 40.3f is about 40.29999924; the task must get the 40.3 that was typed, so
    // the float goes through its shortest decimal form.
    lift.H = 40.3f;
    lift.FrequencyIndex = 2;
    lift.CouplingIndex = Poor;
    TakeTaskFromLiftTask(lift, back);
    EXPECT_EQ(back.H, 40.3);
    EXPECT_EQ(back.Frequency, 1);
    EXPECT_EQ(back.CouplingIndex, Poor);
    // Each value is judged by itself: changing H must not round the untouched load.
    EXPECT_EQ(back.LoadKg, task.LoadKg);

    // Here there is no earlier task to keep finer values from, so the load is what the float
    // shows.
    const CompositeTask added = TaskOfLiftTask(lift, "added");
    EXPECT_EQ(added.Name, "added");
    EXPECT_EQ(added.H, 40.3);
    EXPECT_EQ(added.LoadKg, 12.345679); // the float as it reads
    EXPECT_EQ(added.Frequency, 1);
}

} // namespace
