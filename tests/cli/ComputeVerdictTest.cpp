// --compute's verdicts follow the one rule: the governing end's, and a job's tasks carry their
// findings, the job never "nominal" while one of them has a finding of severity "limit".
#include "cli/ComputeCommand.h"
#include "document/Assessment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

namespace {

// A line that is not JSON gives an empty object, whose verdict reads as an empty text and so
// matches none of the expected ones.
QJsonObject Result(const Assessment& a)
{
    const std::string line = AssessmentResultLine(QStringLiteral("x.arven"), a);
    return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
}

// V 75, D 25 and A 0 make their multipliers 1, so load, H and frequency alone decide the result.
// The frequency is in lifts per minute here, not an index as in AssessmentTask.
CompositeTask Task(const char* name, double load, double h, double frequency)
{
    return { name, load, h, 75, 25, 0, frequency, 0, std::nullopt, false };
}

TEST(ComputeVerdict, TheTaskVerdictFollowsBothEnds)
{
    // Both tasks lift 2 kg, far below the limit, so the finding alone changes the verdict. In the
    // second, V is 75 at both ends and D is 0, so the travel agrees with the heights.
    const struct {
        const char* name;
        AssessmentTask task;
        const char* verdict;
    } cases[] = {
        { "origin alone", { 2, 25, 0, 75, 0, 6, 2, 0, {} }, "nominal" },
        // The origin governs at LI below 1, the destination lies beyond H 63 cm.
        { "a limit finding at the destination",
            { 2, 60, 0, 75, 0, 6, 2, 0, { LiftDestination { 64, 75, 0 }, true } }, "not_assessable" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Assessment a;
        a.task = c.task;
        EXPECT_EQ(Result(a)[QStringLiteral("verdict")].toString(), QString::fromLatin1(c.verdict));
    }
}

TEST(ComputeVerdict, EachTaskOfAJobCarriesItsFindingsAndTheJobItsVerdict)
{
    // In the last job neither task alone is over 15 lifts/min, but 6 and 10 make 16, where the
    // frequency multiplier is 0. The verdict is therefore above_3, although the far task's load is
    // 0 and no limit finding is listed.
    const struct {
        const char* name;
        CompositeJob job;
        const char* verdict;
        const char* farCode; // the far task's first finding, or nothing
    } cases[] = {
        { "light", { 0, { Task("near", 2, 25, 1), Task("far", 2, 40, 1) } }, "nominal", nullptr },
        { "far beyond H 63 cm", { 0, { Task("near", 2, 25, 1), Task("far", 2, 70, 1) } },
            "not_assessable", "H_ABOVE_MAX" },
        { "an empty task beyond 15 lifts/min",
            { 2, { Task("near", 5, 25, 6), Task("far", 0, 25, 10) } }, "above_3", nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Assessment a;
        a.job = c.job;
        const QJsonObject job = Result(a)[QStringLiteral("job")].toObject();
        EXPECT_EQ(job[QStringLiteral("verdict")].toString(), QString::fromLatin1(c.verdict));
        EXPECT_EQ(job[QStringLiteral("governing_task")].toString().isEmpty(), false);
        const QJsonArray tasks = job[QStringLiteral("tasks")].toArray();
        // The tasks keep the job's order, so index 1 below is the far one.
        ASSERT_EQ(tasks.size(), 2);
        const QJsonArray findings = tasks[1].toObject()[QStringLiteral("findings")].toArray();
        if (c.farCode) {
            ASSERT_FALSE(findings.isEmpty());
            EXPECT_EQ(findings[0].toObject()[QStringLiteral("code")].toString(),
                QString::fromLatin1(c.farCode));
            EXPECT_EQ(findings[0].toObject()[QStringLiteral("severity")].toString(),
                QStringLiteral("limit"));
            // The near task, at H 25 cm, has no limit finding, so the far one comes first.
            EXPECT_EQ(job[QStringLiteral("limit_findings_in")].toArray().first().toString(),
                QStringLiteral("far"));
        } else {
            EXPECT_TRUE(job[QStringLiteral("limit_findings_in")].toArray().isEmpty());
        }
    }
}

} // namespace
