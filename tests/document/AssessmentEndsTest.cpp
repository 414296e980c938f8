/*
 * Checks how a lift's destination and its significant control setting are kept in the assessment
 * file and in the open document. The file tests write an assessment to JSON and read it back, or
 * damage the text first and expect an error naming the field. The document tests load an
 * assessment into AssessmentDocument, whose record LiftTask holds the end the views show.
 * showInViews swaps that end, and assessment() must give back the loaded values whichever end is
 * shown.
 */
#include "document/AssessmentDocument.h"
#include "document/AssessmentFile.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

namespace {

Assessment Dated()
{
    Assessment a;
    a.details.date = QStringLiteral("2026-12-22");
    return a;
}

Assessment WithEnds(const TaskEnds& ends, bool model1991 = true)
{
    Assessment a = Dated();
    a.model1991 = model1991;
    a.task = { 9.0909f, 50.8f, 111.76f, 93.98f, 30, 6, 2, 0, ends };
    return a;
}

// The second task has neither destination nor control, so a reader that mixed up the ends of the
// two tasks would fail the comparison.
Assessment WithJobTask(std::optional<CompositeDestination> destination, bool control)
{
    Assessment a = Dated();
    CompositeTask task { "shelf", 9, 30, 80, 70, 0, 3, 1, destination, control };
    a.job = CompositeJob { 2, { task, { "plain", 5, 40, 30, 60, 0, 2, 0, std::nullopt, false } } };
    return a;
}

TEST(AssessmentEnds, ReadBackExactlyInTheTaskAndInTheJob)
{
    const struct {
        const char* name;
        Assessment assessment;
    } cases[] = {
        { "destination, control", WithEnds({ LiftDestination { 50.8f, 17.78f, 30 }, true }) },
        { "destination, no control", WithEnds({ LiftDestination { 45, 150, 90 }, false }) },
        { "control, no destination", WithEnds({ std::nullopt, true }) },
        { "1981 keeps the destination", WithEnds({ LiftDestination { 30, 140, 60 }, true }, false) },
        { "float extremes", WithEnds({ LiftDestination { FLT_MAX, -FLT_MAX, 1e-45f }, false }) },
        { "job task, destination", WithJobTask(CompositeDestination { 45, 150.25, 90 }, true) },
        { "job task, control only", WithJobTask(std::nullopt, true) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray json = AssessmentToJson(c.assessment);
        const AssessmentRead read = AssessmentFromJson(json, QStringLiteral("x.arven"));
        ASSERT_TRUE(read.assessment) << read.error.toStdString();
        EXPECT_TRUE(*read.assessment == c.assessment);
        // The second text must match byte for byte, so that opening and saving a file changes
        // nothing in it.
        EXPECT_EQ(AssessmentToJson(*read.assessment), json);
        // The ends are additions within version 1 and do not raise the number.
        EXPECT_NE(json.indexOf("\"version\": 1,"), -1);
    }
}

TEST(AssessmentEnds, WrittenInsideTheTaskAfterTheCoupling)
{
    const std::string json
        = AssessmentToJson(WithEnds({ LiftDestination { 50.8f, 17.78f, 30 }, true })).toStdString();
    // Indents and line ends count here. The nearest float to 50.8 is about 50.7999992, so the
    // match also shows that the shortest decimal is written.
    EXPECT_NE(json.find(R"(    "coupling": "good",
    "destination": {
      "h_cm": 50.8,
      "v_cm": 17.78,
      "a_deg": 30
    },
    "significant_control": true
  },
  "energy": {)"),
        std::string::npos)
        << json;
    // A task without either keeps the text every earlier file has.
    const QByteArray plain = AssessmentToJson(WithEnds({}));
    // Unset ends are left out, not written as null or false.
    EXPECT_EQ(plain.indexOf("destination"), -1);
    EXPECT_EQ(plain.indexOf("significant_control"), -1);
    const AssessmentRead read = AssessmentFromJson(plain, QStringLiteral("old.arven"));
    ASSERT_TRUE(read.assessment);
    EXPECT_TRUE(read.assessment->task.ends == TaskEnds {});
}

TEST(AssessmentEnds, RefusesTheWholeFileForBadEnds)
{
    // The task's own H is 50.8 too, and replace changes every match, so the fourth case takes in
    // the next line to hit the destination alone. In the last case the old body moves to the
    // unknown member "old", which keeps the braces balanced and leaves the null as the one thing
    // wrong.
    const struct {
        const char* replace;
        const char* with;
        const char* message;
    } cases[] = {
        { "\"significant_control\": true", "\"significant_control\": \"yes\"",
            "x.arven: field \"task.significant_control\" must be true or false" },
        { "\"v_cm\": 17.78", "\"v_cm\": \"17.78\"",
            "x.arven: field \"task.destination.v_cm\" must be a number" },
        { "\"v_cm\": 17.78,", "", "x.arven: field \"task.destination.v_cm\" is missing" },
        { "\"h_cm\": 50.8,\n      \"v_cm\": 17.78", "\"h_cm\": 1e39,\n      \"v_cm\": 17.78",
            "x.arven: field \"task.destination.h_cm\" is 1e+39, beyond the range of a 32-bit" },
        { "\"destination\": {", "\"destination\": null, \"old\": {",
            "x.arven: field \"task.destination\" must be an object" },
    };
    const QByteArray good
        = AssessmentToJson(WithEnds({ LiftDestination { 50.8f, 17.78f, 30 }, true }));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.replace) + " -> " + c.with);
        QByteArray json = good;
        // If the pattern were not found, the file would stay good and the case would test nothing.
        ASSERT_TRUE(json.contains(c.replace));
        json.replace(c.replace, c.with);
        const AssessmentRead read = AssessmentFromJson(json, QStringLiteral("x.arven"));
        EXPECT_FALSE(read.assessment);
        EXPECT_TRUE(read.error.startsWith(QString::fromUtf8(c.message)))
            << read.error.toStdString();
    }
    QByteArray job = AssessmentToJson(WithJobTask(CompositeDestination { 45, 150, 90 }, true));
    // Control is on in the first task alone, so the error must name tasks[0].
    job.replace("\"significant_control\": true", "\"significant_control\": 1");
    EXPECT_EQ(AssessmentFromJson(job, QStringLiteral("x.arven")).error,
        QStringLiteral(
            "x.arven: field \"job.tasks[0].significant_control\" must be true or false"));
}

TEST(AssessmentEnds, TheDocumentKeepsTheEndsBesideItsRecord)
{
    const Assessment a = WithEnds({ LiftDestination { 50.8f, 17.78f, 30 }, true });
    AssessmentDocument document;
    document.setAssessment(a);
    EXPECT_TRUE(document.Ends == a.task.ends);
    EXPECT_EQ(document.LiftTask.V, 111.76f); // the record holds the origin
    EXPECT_TRUE(document.assessment() == a);
}

} // namespace

namespace {

TEST(AssessmentEnds, TheViewsShowTheDestinationAndTheOriginAgainBitForBit)
{
    Assessment a = WithEnds({ LiftDestination { 50.8f, 17.78f, 30 }, true });
    a.task.hCm = 1e-45f; // a denormal, to see that nothing is rounded on the way
    AssessmentDocument document;
    document.setAssessment(a);
    // A copy of the origin's record, compared again once the views have been to the destination
    // and back.
    const TLiftTask before = document.LiftTask;

    document.showInViews(LiftEnd::Destination);
    EXPECT_EQ(document.viewsShow(), LiftEnd::Destination);
    EXPECT_EQ(document.LiftTask.V, 17.78f);
    EXPECT_EQ(document.originTask().H, 1e-45f);
    EXPECT_TRUE(document.assessment() == a) << "the file keeps each end where it belongs";
    // A drag in the views moves the destination; the window may edit the origin meanwhile.
    document.LiftTask.V = 20;
    // The record holds the destination now, so this edit must reach the origin kept elsewhere,
    // while ends() must pick up the V of 20 set directly in the record.
    document.setEndInput(LiftEnd::Origin, LiftFactor::A, 15);
    EXPECT_EQ(document.ends().Destination->V, 20.0f);
    EXPECT_EQ(document.computedEnds().Origin.A, 15.0f);
    // Both edits are taken back, or the comparisons with a and before further down would fail.
    document.LiftTask.V = 17.78f;
    document.setEndInput(LiftEnd::Origin, LiftFactor::A, 30);

    document.showInViews(LiftEnd::Origin);
    // Comparing bytes is stricter than ==, which takes -0 and 0 as equal.
    EXPECT_EQ(std::memcmp(&before, &document.LiftTask, sizeof before), 0);
    EXPECT_TRUE(document.Ends == a.task.ends);
    EXPECT_TRUE(document.assessment() == a);

    // Without a destination the views stay at the origin.
    document.setAssessment(WithEnds({}));
    // With no destination to show, the request has no effect.
    document.showInViews(LiftEnd::Destination);
    EXPECT_EQ(document.viewsShow(), LiftEnd::Origin);
}

} // namespace
