/*
 * Builds reports for lifts judged at both the origin and the destination and looks for the
 * expected wording in their plain text. Fixed tasks go through Lift into a new assessment, then
 * through BuildReport and ReportPlainText, where table cells are parted by tabs. The cases cover
 * which end governs, a destination that does not count, a finding at the destination alone, and a
 * task with no destination.
 */
#include "document/Assessment.h"
#include "report/Report.h"

#include <gtest/gtest.h>

namespace {

Assessment Lift(AssessmentTask task, bool model1991 = true)
{
    Assessment a = NewAssessment();
    a.model1991 = model1991;
    a.task = task;
    return a;
}

const AssessmentTask O1 { 9.0909f, 50.8f, 111.76f, 93.98f, 30, 6, 2, 0,
    { LiftDestination { 50.8f, 17.78f, 30 }, true } };
const AssessmentTask O2 { 9, 30, 80, 70, 0, 4, 2, 1, { LiftDestination { 45, 150, 90 }, true } };
// The same coupling gives different multipliers at the two ends, as it depends on the height: CM
// is 0.95 at V 15 cm and 1.00 at V 140 cm.
const AssessmentTask O3 { 11, 45, 15, 125, 0, 3, 0, 1,
    { LiftDestination { 30, 140, 60 }, true } };

// Works on its own copy, so the shared constant keeps its control flag. Without control O2 is
// judged at the origin: LI 0.61 instead of 1.64.
AssessmentTask Off(AssessmentTask task)
{
    task.ends.SignificantControl = false;
    return task;
}

TEST(ReportEnds, BothEndsSideBySideAndTheVerdictNamesTheGoverningEnd)
{
    // The tabs hold the column order label, origin, destination. An empty cell between two tabs,
    // as in O1's last text, means that nothing is said for the origin.
    const struct {
        const char* name;
        Assessment assessment;
        std::vector<const char*> expected;
    } cases[] = {
        { "O1", Lift(O1),
            { "Origin and destination\tOrigin\tDestination", "LI\t1.44\t1.54",
                "RWL\t6.32 kg (13.9 lb)\t5.88 kg (12.9 lb)",
                "Destination governs, LI = 1.54, 1 or more and below 3: increased risk",
                "Governing end\t\tgoverns" } },
        { "O2", Lift(O2), { "LI\t0.61\t1.64", "CM\t1.00\t1.00", "Destination governs, LI = 1.64" } },
        { "O3", Lift(O3), { "LI\t1.99\t1.59", "CM\t0.95\t1.00", "Origin governs, LI = 1.99",
                              "Governing end\tgoverns\tfor information" } },
        { "O2 without control", Lift(Off(O2)),
            { "Without significant control at the destination, the origin governs",
                "Origin governs, LI = 0.61, below 1: nominal. The load is below the recommended weight limit" } },
        { "1981", Lift(O1, false),
            { "The 1981 guideline does not use the destination", "not used by the 1981 guideline" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = ReportPlainText(BuildReport(c.assessment, QString()));
        for (const char* expected : c.expected)
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n"
                                                                      << text.toStdString();
    }
}

TEST(ReportEnds, ALimitFindingAtTheDestinationKeepsTheTaskFromBeingWithinTheLimit)
{
    // The destination at H 64 cm lies beyond the equation's range; the origin governs at LI < 1.
    const AssessmentTask task { 2, 60, 0, 75, 0, 6, 2, 0, { LiftDestination { 64, 75, 0 }, true } };
    // At the origin the formulas give an RWL of about 5.2 kg for the 2 kg load, so LI is about
    // 0.38. Only the finding for H 64 cm, 1 cm past the range, can hold the verdict back.
    const QString text = ReportPlainText(BuildReport(Lift(task), QString()));
    EXPECT_TRUE(text.contains(QStringLiteral("Origin governs")));
    EXPECT_TRUE(text.contains(QStringLiteral("so the task is not within the limit")));
    EXPECT_FALSE(text.contains(QStringLiteral("within the recommended weight limit.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Destination: \nLimit: Beyond 63 cm (H = 64 cm)")))
        << text.toStdString();
}

TEST(ReportEnds, ATaskWithoutADestinationHasNoSuchSection)
{
    const QString text = ReportPlainText(BuildReport(NewAssessment(), QString()));
    EXPECT_FALSE(text.contains(QStringLiteral("Origin and destination")));
}

} // namespace
