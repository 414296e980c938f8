// One rule for a task with two ends and for a job: the governing end's verdict or the job's CLI,
// never within the limit while a finding of severity "limit" holds.
#include "model/CompositeJob.h"
#include "model/LiftEnds.h"
#include "model/LiftTask.h"
#include "model/TaskCheck.h"
#include "model/Verdict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CompositeTask Task(const char* name, double load, double h, double frequency)
{
    return { name, load, h, 75, 25, 0, frequency, 0, std::nullopt, false };
}

JobVerdict Judge(const CompositeJob& job, bool cutOffs = false)
{
    std::vector<TaskCheck> checks;
    for (const CompositeTask& task : job.Tasks)
        checks.push_back(CheckJobTask(task, job.DurationIndex, cutOffs, true, "."));
    return JudgeJob(ComputeComposite(job, cutOffs), checks);
}

TEST(VerdictRule, AJobIsJudgedLikeATask)
{
    const struct {
        const char* name;
        CompositeJob job;
        bool cutOffs;
        std::string_view code;
        bool within;
        std::vector<std::string> says;
    } cases[] = {
        { "light", { 0, { Task("near", 2, 25, 1), Task("far", 2, 40, 1) } }, false, "nominal", true,
            { ": below 1, the job is below the limit.", "where the CLI starts: far." } },
        { "a task beyond H 63 cm", { 0, { Task("near", 2, 25, 1), Task("far", 2, 70, 1) } }, false,
            "not_assessable", false,
            { "not assessable as below the limit, for a finding of severity \"limit\" holds for far." } },
        // The empty task adds no load but 10 lifts/min: for <= 1 hour 14 in all stays in the
        // table, 16 does not.
        { "an empty task within 15 lifts/min",
            { 2, { Task("carry", 5, 25, 4), Task("empty", 0, 25, 10) } }, false, "nominal", true, {} },
        { "an empty task beyond 15 lifts/min",
            { 2, { Task("carry", 5, 25, 6), Task("empty", 0, 25, 10) } }, false, "above_3", false,
            { "CLI = not sustainable: not sustainable, the job is above the limit." } },
        // With the cut-offs the second task's limit is 0 and, empty, its step undefined: it does
        // not hide the first's.
        { "an undefined step after a not sustainable one",
            { 0, { Task("carry", 5, 25, 16), Task("empty far", 0, 70, 0.5) } }, true, "above_3",
            false, { "not sustainable" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const JobVerdict verdict = Judge(c.job, c.cutOffs);
        EXPECT_EQ(verdict.code(), c.code);
        EXPECT_EQ(verdict.withinLimit(), c.within);
        const std::string sentence = JobVerdictSentence(verdict, c.job, ".");
        for (const std::string& part : c.says)
            EXPECT_NE(sentence.find(part), std::string::npos) << sentence << "\nlacks " << part;
        if (!c.within) {
            EXPECT_EQ(sentence.find("below the limit."), std::string::npos) << sentence;
        }
    }
}

TLiftTask Lift(float h, float load)
{
    TLiftTask t {};
    InitLiftTask(t);
    t.Model1991 = true;
    t.H = h;
    t.LoadKg = load;
    ComputeLimit(t);
    return t;
}

TEST(VerdictRule, TheEndsFollowTheGoverningEndAndNeverHideALimitFinding)
{
    const struct {
        const char* name;
        TLiftTask origin;
        TaskEnds ends;
        Verdict verdict;
        std::optional<LiftEnd> end;
    } cases[] = {
        { "no destination", Lift(25, 5), {}, Verdict::Nominal, std::nullopt },
        { "destination governs", Lift(25, 10), { LiftDestination { 60, 75, 0 }, true },
            Verdict::Above1, LiftEnd::Destination },
        // The origin governs at LI below 1; the destination lies beyond H 63 cm.
        { "a limit finding at the destination", Lift(25, 2), { LiftDestination { 64, 75, 0 }, false },
            Verdict::NotAssessable, LiftEnd::Destination },
        { "a limit finding at the origin", Lift(64, 2), { LiftDestination { 25, 75, 0 }, true },
            Verdict::NotAssessable, LiftEnd::Origin },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ComputedEnds ends = ComputeEnds(c.origin, c.ends);
        const TaskVerdict v = JudgeEnds(ends, CheckEnds(ends, true));
        EXPECT_EQ(v.verdict, c.verdict);
        EXPECT_EQ(v.end, c.end);
        if (HoldsLimitFinding(CheckEnds(ends, true))) {
            EXPECT_FALSE(v.withinLimit());
        }
    }
}

TEST(VerdictRule, TheLoadToReachTheLimitInPoundsFirstInAnImperialAssessment)
{
    TLiftTask t = Lift(50, 30);
    t.MetricUnits = false;
    const TaskCheck imperial = CheckTask(t, false);
    ASSERT_TRUE(imperial.toReachLimit);
    const std::string limit = LimitText(ComputedCopy(t).Limit, false, ".");
    // RWL 10.12 kg: a load of 22.2 lb (10.1 kg), each below its own value.
    EXPECT_EQ(imperial.toReachLimit->load.text, "load = 22.2 lb (10.1 kg)");
    EXPECT_NE(imperial.toReachLimit->load.explanation.find("(" + limit + ")"), std::string::npos)
        << imperial.toReachLimit->load.explanation;
    EXPECT_EQ(CheckTask(t, true).toReachLimit->load.text, "load = 10.1 kg");
}

} // namespace
