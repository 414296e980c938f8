// The report's verdict: one boundary and one wording with the other surfaces, and never
// "nominal" or "within" where the equation does not reach.
#include "TestSupport.h"

#include "document/Assessment.h"
#include "document/TaskResult.h"
#include "report/Report.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives the text of the first block only, from the first section of that heading that has blocks.
// The heading goes without the number the plain text puts before it. When nothing matches, the
// result is empty, and a check that expects words in it fails.
QString Section(const ReportContent& content, const QString& heading)
{
    for (const ReportSection& section : content.sections)
        if (section.heading == heading && !section.blocks.empty())
            return section.blocks.front().text;
    return {};
}

// The change runs last, so it works on a new assessment with the model already set and can
// override anything in it.
Assessment With(bool model1991, const std::function<void(Assessment&)>& change)
{
    Assessment a = NewAssessment();
    a.model1991 = model1991;
    change(a);
    return a;
}

TEST(VerdictReport, InterpretationAtTheBoundariesAndBeyondTheRanges)
{
    Assessment atLimit = NewAssessment();
    // Takes the load from the computed limit itself rather than from the rounded figure in the
    // report, so the case sits on the boundary, where LI 1.00 already has to read as increased
    // risk.
    atLimit.task.loadKg = ComputedLiftTask(atLimit).Limit;
    Assessment atAl = With(false, [](Assessment&) {});
    atAl.task.loadKg = ComputedLiftTask(atAl).Limit;
    // The default task has an RWL of 20.24 kg, so 10 kg gives LI 0.49. At H 70 cm the formulas
    // multiply that limit by 25/70, which gives 7.23 kg. The 3 kg load then has an LI of 0.42, yet
    // the verdict must be "Not assessable", with the cut-offs on or off: a low LI does not
    // outweigh a distance beyond the range.
    const struct {
        const char* name;
        Assessment assessment;
        QStringList says;
    } cases[] = {
        { "LI 0.49", With(true, [](Assessment& a) { a.task.loadKg = 10; }),
            { "LI = 0.49, below 1: nominal" } },
        { "LI 1.00", atLimit, { "LI = 1.00, 1 or more and below 3: increased risk" } },
        { "H 70 cm, 3 kg", With(true, [](Assessment& a) { a.task.hCm = 70, a.task.loadKg = 3; }),
            { "Not assessable: the task lies outside the equation.", "(H = 70 cm)",
                "The equation gives RWL = 0 there: the task must be redesigned or assessed "
                "another way.",
                "For reference only, the formulas as written give RWL = 7.23 kg and LI = 0.42." } },
        { "H 70 cm, 3 kg, cut-offs",
            With(true,
                [](Assessment& a) { a.task.hCm = 70, a.task.loadKg = 3, a.cutOffs = true; }),
            { "Not assessable", "the formulas as written give RWL = 7.23 kg and LI = 0.42",
                "The equation's cut-offs are applied" } },
        { "V 180 cm imperial",
            With(true,
                [](Assessment& a) { a.task.vCm = 180, a.task.loadKg = 3, a.metricUnits = false; }),
            { "Not assessable", "lb (" } },
        { "1981 at the AL", atAl,
            { "at or above the action limit (AL) and below the maximum permissible limit" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = Section(BuildReport(c.assessment, QString()), "Interpretation");
        for (const QString& part : c.says)
            EXPECT_TRUE(text.contains(part)) << text.toStdString() << "\nlacks " << part.toStdString();
        // Both words are searched for as bare substrings, so even a negated phrase such as "not
        // within the limit" fails here. New wording for the other verdicts has to do without them.
        if (!text.contains(QStringLiteral("below 1: nominal"))) {
            EXPECT_FALSE(text.contains(QStringLiteral("nominal"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("within"))) << text.toStdString();
        }
    }
}

// With the cut-offs the report's multipliers and limit are those of the equation, and its
// details say so.
TEST(VerdictReport, CutOffsShowInTheFiguresAndTheDetails)
{
    // One assessment serves both reports and only cutOffs changes between them, so a difference in
    // the figures comes from that switch.
    Assessment a = With(true, [](Assessment& a) { a.task.hCm = 70, a.task.loadKg = 3; });
    const QString off = ReportPlainText(BuildReport(a, QString()));
    EXPECT_TRUE(off.contains("Equation's cut-offs\tnot applied")) << off.toStdString();
    EXPECT_TRUE(off.contains("Horizontal multiplier HM\t25/H\t0.36")) << off.toStdString();
    a.cutOffs = true;
    const QString on = ReportPlainText(BuildReport(a, QString()));
    EXPECT_TRUE(on.contains("Equation's cut-offs\tapplied")) << on.toStdString();
    // H 70 cm lies beyond 63 cm, so the multiplier drops from 25/70 = 0.36 to 0 while the formula
    // column still shows 25/H. One zero factor makes the whole product, and with it the RWL, 0.00
    // kg.
    EXPECT_TRUE(on.contains("Horizontal multiplier HM\t25/H\t0.00")) << on.toStdString();
    EXPECT_TRUE(on.contains("RWL = 23 kg x HM x VM x DM x AM x FM x CM = 0.00 kg"))
        << on.toStdString();
}

// The 1981 limits by name and value, FM's rule, and an imperial report in lb first; a limit
// reads the same wherever the report gives it.
TEST(VerdictReport, LimitsByNameTheFrequencyRuleAndImperialUnits)
{
    // The frequency field is an index and not a rate: 4 stands for 3 lifts/min in both models. For
    // 1981 that gives FM = 1 - 3/12 = 0.75, and an AL of 18.00 kg makes the MPL 3 x 18 = 54.00 kg.
    // The imperial figures use 2.2 lb to the kg: 30 kg reads 66.0 lb and 20.24 kg reads 44.53 lb.
    const struct {
        const char* name;
        Assessment assessment;
        QStringList says;
        QString limitText; // every mention of the limit in this text
    } cases[] = {
        { "1981", With(false, [](Assessment& a) { a.task.frequency = 4, a.task.duration = 0, a.task.loadKg = 20; }),
            { "FM: 1 - F/Fmax, F 3 lifts/min, Fmax 12.", "MPL = 3 x AL = 54.00 kg" },
            QStringLiteral("18.00 kg") },
        { "1991", With(true, [](Assessment& a) { a.task.frequency = 4, a.task.duration = 2, a.task.vCm = 60, a.task.loadKg = 20; }),
            { "FM: table: 3 lifts/min, <= 1 h, V < 75 cm." }, {} },
        { "imperial", With(true, [](Assessment& a) { a.metricUnits = false, a.task.loadKg = 30; }),
            { "LI = load / RWL = 66.0 lb (30.0 kg) / 44.53 lb (20.24 kg)", "V >= 29.5 in" },
            QStringLiteral("44.53 lb (20.24 kg)") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = ReportPlainText(BuildReport(c.assessment, QString()));
        for (const QString& part : c.says) {
            EXPECT_TRUE(text.contains(part))
                << text.toStdString() << "\nlacks " << part.toStdString();
        }
        // Two mentions at least must have the same digits and units. An empty limitText, as in the
        // 1991 case, leaves this check out.
        if (!c.limitText.isEmpty()) {
            EXPECT_GE(text.count(c.limitText), 2) << text.toStdString();
        }
    }
}

// A job is judged like a task: 1 itself is at the limit, and a task with a finding of severity
// "limit" keeps the job from being called below it; each task's findings are listed.
TEST(VerdictReport, AJobIsJudgedLikeATask)
{
    // Makes a job of two tasks with the same load, of which only the first takes the given
    // distance; the second stays at H 30 cm, inside the range. A finding about distance can
    // therefore come from "far" alone.
    const auto job = [](double farH, double load) {
        Assessment a = NewAssessment();
        CompositeJob j;
        CompositeTask far;
        far.Name = "far";
        far.H = farH;
        far.LoadKg = load;
        CompositeTask near = far;
        near.Name = "near";
        near.H = 30;
        j.Tasks = { far, near };
        a.job = j;
        return a;
    };
    // The first two cases carry the same 2 kg and differ in the distance of "far", so it is the
    // finding at 70 cm that changes the verdict. The message must name the task that has the
    // finding.
    const struct {
        const char* name;
        Assessment assessment;
        const char* says;
    } cases[] = {
        { "light", job(40, 2), ": below 1, the job is below the limit." },
        { "a task at H 70 cm", job(70, 2), "not assessable as below the limit, for a finding of "
                                           "severity \"limit\" holds for far." },
        { "heavy", job(40, 20), ": 1 or more, the job is at or above the limit." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = ReportPlainText(BuildReport(c.assessment, QString()));
        EXPECT_TRUE(text.contains(QLatin1String(c.says))) << text.toStdString();
    }
    const QString far = ReportPlainText(BuildReport(job(70, 2), QString()));
    EXPECT_TRUE(far.contains("far\tLimit H_ABOVE_MAX\tBeyond 63 cm (H = 70 cm)")) << far.toStdString();
    EXPECT_TRUE(far.contains("near\t\tNo findings.")) << far.toStdString();
}

} // namespace
