/*
 * Checks the job part of an assessment file both ways: AssessmentToJson must write it in a fixed
 * layout, and AssessmentFromJson must rebuild an equal assessment or refuse the file with a
 * message naming the field. WorkedExample gives a three-task job and WithJob puts it into an
 * assessment. JobPart is the text that job must become, and the refusal cases cut into the same
 * text, so the three have to change together.
 */
#include "document/AssessmentFile.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// The leading 0 is the duration written as "<= 8". The last number before std::nullopt is the
// coupling: 1, 0 and 2 come out as "fair", "good" and "poor" in JobPart.
CompositeJob WorkedExample()
{
    return { 0,
        { { "A", 10, 40, 30, 60, 0, 2, 1, std::nullopt, false },
            { "B", 8, 50, 110, 40, 30, 1, 0, std::nullopt, false },
            { "C", 12, 30, 75, 25, 45, 0.5, 2, std::nullopt, false } } };
}

Assessment WithJob(const CompositeJob& job)
{
    Assessment a;
    a.details.date = QStringLiteral("2026-12-22");
    a.job = job;
    return a;
}

// Runs past the brace that closes the whole object to the final line break, so the comparison also
// proves that nothing follows the job.
const char* const JobPart = R"(  "job": {
    "duration": "<= 8",
    "tasks": [
      {
        "name": "A",
        "load_kg": 10,
        "h_cm": 40,
        "v_cm": 30,
        "d_cm": 60,
        "a_deg": 0,
        "frequency_per_min": 2,
        "coupling": "fair"
      },
      {
        "name": "B",
        "load_kg": 8,
        "h_cm": 50,
        "v_cm": 110,
        "d_cm": 40,
        "a_deg": 30,
        "frequency_per_min": 1,
        "coupling": "good"
      },
      {
        "name": "C",
        "load_kg": 12,
        "h_cm": 30,
        "v_cm": 75,
        "d_cm": 25,
        "a_deg": 45,
        "frequency_per_min": 0.5,
        "coupling": "poor"
      }
    ]
  }
}
)";

TEST(AssessmentJob, WrittenAfterTheEnergyTabInItsFixedLayout)
{
    const std::string json = AssessmentToJson(WithJob(WorkedExample())).toStdString();
    const size_t job = json.find("  \"job\": {");
    ASSERT_NE(job, std::string::npos);
    EXPECT_EQ(json.substr(job), JobPart);
    EXPECT_NE(json.find("\"version\": 1,"), std::string::npos);
    EXPECT_EQ(AssessmentToJson(Assessment {}).indexOf("\"job\""), -1); // no job, no member
}

TEST(AssessmentJob, ReadsBackExactly)
{
    // Strains the writer and reader with a name that needs escapes, a double that takes 17 digits
    // to tell from 0.3, and FLT_MAX, the largest value a 32-bit float can hold. The second task is
    // empty text and zeros.
    CompositeJob odd { 2,
        { { "Zoë's \"box\", line\t2", -0.1, 0.30000000000000004, 1e-300, FLT_MAX, -45, 14.999, 2,
              std::nullopt, false },
            { "", 0, 0, 0, 0, 0, 0, 0, std::nullopt, false } } };
    const Assessment cases[] = { WithJob(WorkedExample()), WithJob(odd), WithJob({ 1, {} }) };
    for (const Assessment& a : cases) {
        const QByteArray json = AssessmentToJson(a);
        SCOPED_TRACE(json.toStdString());
        const AssessmentRead read = AssessmentFromJson(json, QStringLiteral("x.arven"));
        ASSERT_TRUE(read.assessment) << read.error.toStdString();
        EXPECT_TRUE(*read.assessment == a);
        EXPECT_EQ(AssessmentToJson(*read.assessment), json);
    }
}

TEST(AssessmentJob, RefusesTheWholeFileForABadJob)
{
    // The message is the start of the expected error. Task indexes count from 0, so a fault in C
    // is reported at job.tasks[2]. Where "tasks" or "job" gets a value of another type, its former
    // value moves to "old" to keep the text valid JSON.
    const struct {
        const char* replace;
        const char* with;
        const char* message;
    } cases[] = {
        { "\"duration\": \"<= 8\"", "\"duration\": \"8\"",
            "x.arven: field \"job.duration\" is \"8\", not one of \"<= 8\"" },
        { "\"v_cm\": 110", "\"v_cm\": \"110\"",
            "x.arven: field \"job.tasks[1].v_cm\" must be a number" },
        { "\"load_kg\": 12,", "", "x.arven: field \"job.tasks[2].load_kg\" is missing" },
        { "\"frequency_per_min\": 1,", "\"frequency_per_min\": -1,",
            "x.arven: field \"job.tasks[1].frequency_per_min\" is -1, not a number of lifts per "
            "minute (0 or more)" },
        { "\"h_cm\": 40", "\"h_cm\": 1e39",
            "x.arven: field \"job.tasks[0].h_cm\" is 1e+39, beyond the range of a 32-bit float" },
        { "\"coupling\": \"poor\"", "\"coupling\": \"Poor\"",
            "x.arven: field \"job.tasks[2].coupling\" is \"Poor\"" },
        { "\"name\": \"A\"", "\"name\": 1", "x.arven: field \"job.tasks[0].name\" must be a text" },
        { "\"tasks\": [", "\"tasks\": 3, \"old\": [",
            "x.arven: field \"job.tasks\" must be a list" },
        { "\"tasks\": [", "\"tasks\": [7, ", "x.arven: field \"job.tasks[0]\" must be an object" },
        { "\"job\": {", "\"job\": null, \"old\": {", "x.arven: field \"job\" must be an object" },
    };
    const QByteArray good = AssessmentToJson(WithJob(WorkedExample()));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.replace) + " -> " + c.with);
        QByteArray json = good;
        // Without this check, a fragment that no longer occurs would leave the good text unchanged
        // and the case would fail without showing why.
        ASSERT_TRUE(json.contains(c.replace));
        json.replace(c.replace, c.with);
        const AssessmentRead read = AssessmentFromJson(json, QStringLiteral("x.arven"));
        EXPECT_FALSE(read.assessment);
        EXPECT_TRUE(read.error.startsWith(QString::fromUtf8(c.message)))
            << read.error.toStdString();
    }
}

} // namespace
