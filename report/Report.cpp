/*
 * Turns an assessment into a report of titled sections, then writes that report out as HTML or as
 * plain text. BuildReport computes the lift once, hands it to the section builders and decides
 * their order, which changes when the job has two or more tasks. The builders take figures,
 * verdicts and findings from the model's functions and word them in the language and decimal
 * separator in force; nothing is kept between calls. ReportHtml and ReportPlainText read only the
 * finished content, so after a change of language or units the report has to be built again.
 */
#include "Report.h"

#include "graphics/AreaTexts.h"
#include "document/Assessment.h"
#include "document/TaskResult.h"
#include "model/CompositeJob.h"
#include "model/CompositeJobText.h"
#include "model/Decimal.h"
#include "model/LiftEnds.h"
#include "model/LiftTask.h"
#include "model/TaskCheck.h"
#include "model/Verdict.h"
#include "model/Units.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <cmath>

namespace {

// Read from the default locale at each call, and as a std::string because the model's text
// functions take it in that form.
std::string Separator() { return QLocale().decimalPoint().toStdString(); }

QString Number(double value, int decimals) { return DisplayNumber(value, 0, decimals); }

// The argument is in centimetres whichever unit is shown: `metric` selects the unit of the text,
// not that of the input. Mass does the same with kilograms.
QString Length(double cm, bool metric)
{
    return metric ? Number(cm, 1) + QStringLiteral(" cm")
                  : Number(cm / CmPerInch, 1) + QStringLiteral(" in");
}

QString Mass(double kg, bool metric)
{
    return metric ? Number(kg, 1) + QStringLiteral(" kg")
                  : Number(kg * LbPerKg, 1) + QStringLiteral(" lb");
}

// A result in both units, the assessment's first: "14.25 kg (31.35 lb)", "31.35 lb (14.25 kg)";
// a limit reads the same as in the task check.
QString BothMasses(double kg, bool metric)
{
    // Tested before the units are looked at, so an infinite or undefined limit reads the same in
    // both systems and is never converted to pounds.
    if (!std::isfinite(kg))
        return ToQString(UndefinedNumberText);
    // The imperial form comes from the model's LimitText, so that it matches the task check; just
    // the metric form is put together here, with two decimals for kilograms and one for pounds.
    if (!metric)
        return QString::fromStdString(LimitText(kg, false, Separator()));
    return Number(kg, 2) + QStringLiteral(" kg (") + Number(kg * LbPerKg, 1)
        + QStringLiteral(" lb)");
}

// N is deduced from the label array, so the bound follows the table when labels are added. An
// index below 0 or past the end gives the text for an undefined number instead of reading outside
// the array. Blanks around a label are trimmed, which DurationText relies on when it looks at the
// label's end.
template <std::size_t N> QString Label(const std::array<std::string_view, N>& labels, int index)
{
    return index >= 0 && std::size_t(index) < N ? ToQString(labels[std::size_t(index)]).trimmed()
                                                : ToQString(UndefinedNumberText);
}

// "Good", "Fair", "Poor" in the language in force.
QString CouplingText(int index)
{
    // The same bounds rule as in Label, but the name passes through CompositeJobWord, which gives
    // a std::string, so Label can't be used here.
    return index >= 0 && std::size_t(index) < CouplingDisplayNames.size()
        ? QString::fromStdString(CompositeJobWord(CouplingDisplayNames[std::size_t(index)]))
        : ToQString(UndefinedNumberText);
}

// "<= 8 hours", "<= 2 hours", "<= 1 hour".
QString DurationText(int index)
{
    // The singular is chosen by the end of the trimmed label: "<= 1" ends in a space and a 1 and
    // takes " hour", while "<= 2" takes " hours". The space in the test keeps a number such as 11
    // from counting as 1. The unit texts begin with a space, which a translation has to keep.
    const QString label = Label(DurationLabels, index);
    return label + (label.endsWith(QLatin1String(" 1")) ? QCoreApplication::translate("Report"," hour") : QCoreApplication::translate("Report"," hours"));
}

ReportBlock Paragraph(const QString& text) { return { ReportBlock::Kind::Paragraph, text, {} }; }

// Takes the table by value so that a caller can move a finished one in; its rows are then handed
// on without a copy.
ReportBlock Table(ReportTable table) { return { ReportBlock::Kind::Table, {}, std::move(table) }; }

// The table is left without a header on purpose of its layout: ReportHtml sets the first column of
// a table without a header in bold as row labels. The values are the assessment's own texts,
// unescaped; escaping is left to the HTML writer.
ReportSection DetailsSection(const Assessment& a, const QString& sourceName)
{
    ReportTable table;
    // The label arrives as the source text and is translated here, when the row is made.
    // QT_TRANSLATE_NOOP at each call only marks the literal for lupdate, and its context has to be
    // the "Report" used here, or the translation is not found.
    const auto row = [&](const char* label, const QString& value) {
        table.rows.push_back({ QCoreApplication::translate("Report", label), value });
    };
    row(QT_TRANSLATE_NOOP("Report", "Title"), a.details.title);
    row(QT_TRANSLATE_NOOP("Report", "Analyst"), a.details.analyst);
    row(QT_TRANSLATE_NOOP("Report", "Date"), a.details.date);
    row(QT_TRANSLATE_NOOP("Report", "Notes"), a.details.notes);
    row(QT_TRANSLATE_NOOP("Report", "Guideline"),
        a.model1991 ? QCoreApplication::translate("Report","1991 revised lifting equation (RWL, LI)")
                    : QCoreApplication::translate("Report","1981 lifting guideline (AL, MPL)"));
    row(QT_TRANSLATE_NOOP("Report", "Units entered"), a.metricUnits ? QCoreApplication::translate("Report","metric") : QCoreApplication::translate("Report","imperial"));
    // The cut-offs belong to the 1991 equation, so a report by the 1981 guideline has no such row.
    if (a.model1991)
        row(QT_TRANSLATE_NOOP("Report", "Equation's cut-offs"),
            a.cutOffs ? QCoreApplication::translate("Report","applied: HM, VM, DM and AM are 0 beyond the ranges")
                      : QCoreApplication::translate("Report","not applied: the formulas as written"));
    // An assessment without a source name gets no row at all, rather than an empty one.
    if (!sourceName.isEmpty())
        row(QT_TRANSLATE_NOOP("Report", "File"), sourceName);
    return { QCoreApplication::translate("Report","Assessment"), { Table(std::move(table)) } };
}

ReportSection InputsSection(const Assessment& a)
{
    const AssessmentTask& t = a.task;
    // Added to the values of inputs the 1981 guideline leaves out, the asymmetry angle and the
    // coupling, so that they are still listed but not taken for part of the result.
    const QString unused = QCoreApplication::translate("Report"," (not used by the 1981 guideline)");
    ReportTable table {
        { QCoreApplication::translate("Report","Input"), QCoreApplication::translate("Report","Metric"), QCoreApplication::translate("Report","Imperial") }, {}
    };
    // Both columns are made from the same value in centimetres, so neither is a conversion of an
    // already rounded number.
    const auto lengthRow = [&](const char* name, double cm) {
        table.rows.push_back({ QCoreApplication::translate("Report", name), Length(cm, true), Length(cm, false) });
    };
    // For values that have no metric or imperial form: the text is repeated, so that the row still
    // has the three cells the header announces.
    const auto sameRow = [&](const char* name, const QString& value) {
        table.rows.push_back({ QCoreApplication::translate("Report", name), value, value });
    };
    lengthRow(QT_TRANSLATE_NOOP("Report", "Horizontal location H"), t.hCm);
    lengthRow(QT_TRANSLATE_NOOP("Report", "Vertical location V"), t.vCm);
    lengthRow(QT_TRANSLATE_NOOP("Report", "Vertical travel distance D"), t.dCm);
    sameRow(QT_TRANSLATE_NOOP("Report", "Asymmetry angle A"),
        Number(t.aDeg, 1) + QCoreApplication::translate("Report"," degrees") + (a.model1991 ? QString() : unused));
    sameRow(QT_TRANSLATE_NOOP("Report", "Frequency"), Label(FrequencyLabels, t.frequency) + QCoreApplication::translate("Report"," lifts/min"));
    sameRow(QT_TRANSLATE_NOOP("Report", "Duration"), DurationText(t.duration));
    sameRow(QT_TRANSLATE_NOOP("Report", "Coupling"), CouplingText(t.coupling) + (a.model1991 ? QString() : unused));
    table.rows.push_back({ QCoreApplication::translate("Report","Load"), Mass(t.loadKg, true), Mass(t.loadKg, false) });
    return { QCoreApplication::translate("Report","Inputs"), { Table(std::move(table)) } };
}

// LiftingIndex gives no value where there is no index to state; the cell then shows the text for
// an undefined number.
QString IndexText(const TLiftTask& computed)
{
    const std::optional<double> index = LiftingIndex(computed);
    return index ? Number(*index, 2) : ToQString(UndefinedNumberText);
}

// Sets out the calculation in the order a reader would redo it: the multipliers with their
// formulas, the rule behind FM, the limit as a product, and last the load divided by that limit.
ReportSection ResultSection(const TLiftTask& c)
{
    // The summary panel's words: its boxed values and formulas.
    const std::vector<SummaryRow> rows = SummaryRows(c);

    // The names, the values below and the rows of SummaryRows are parallel lists read with one
    // index. A multiplier added or moved in one of them has to be added or moved in the others, or
    // a name would stand beside another multiplier's value.
    static constexpr const char* Names1991[]
        = { QT_TRANSLATE_NOOP("Report", "Horizontal multiplier HM"), QT_TRANSLATE_NOOP("Report", "Vertical multiplier VM"), QT_TRANSLATE_NOOP("Report", "Distance multiplier DM"),
              QT_TRANSLATE_NOOP("Report", "Frequency multiplier FM"), QT_TRANSLATE_NOOP("Report", "Coupling multiplier CM"), QT_TRANSLATE_NOOP("Report", "Asymmetry multiplier AM") };
    // The 1981 guideline has four factors, which match the first four entries of `values`; CM and
    // AM at the end are not reached as long as SummaryRows gives no more than four rows for it.
    static constexpr const char* Names1981[] = { QT_TRANSLATE_NOOP("Report", "Horizontal factor HF"), QT_TRANSLATE_NOOP("Report", "Vertical factor VF"),
        QT_TRANSLATE_NOOP("Report", "Distance factor DF"), QT_TRANSLATE_NOOP("Report", "Frequency factor FF") };
    const float values[] = { c.HM, c.VM, c.DM, c.FM, c.CM, c.AM };
    // The rows in the order of the formula line below (the summary panel has AM last).
    static constexpr std::size_t Order1991[] = { 0, 1, 2, 5, 3, 4 };

    ReportTable table {
        { QCoreApplication::translate("Report","Multiplier"), QCoreApplication::translate("Report","Formula"), QCoreApplication::translate("Report","Value") }, {}
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // `i` is the place in the printed table and `k` the place in the parallel lists. With the
        // six rows of 1991, i = 3 takes k = 5 (AM), i = 4 takes k = 3 (FM) and i = 5 takes k = 4
        // (CM). For 1981, or with another number of rows, the order stays that of SummaryRows, so
        // Order1991 is not read past its end.
        const std::size_t k = c.Model1991 && rows.size() == std::size(Order1991) ? Order1991[i] : i;
        table.rows.push_back({ QCoreApplication::translate("Report", c.Model1991 ? Names1991[k] : Names1981[k]),
            rows[k].formula, Number(values[k], 2) });
    }

    ReportSection section { QCoreApplication::translate("Report","Multipliers and result"), { Table(std::move(table)) } };
    // The full stop is added here, after the model's text, as it is for the limiting factor in the
    // task check.
    section.blocks.push_back(Paragraph(QStringLiteral("FM: ")
        + QString::fromStdString(FrequencyRule(c, c.MetricUnits, Separator())) + '.'));
    // The load constant is given in kilograms in both unit systems; the limit it leads to is what
    // carries both units.
    const QString constant = Number(c.LoadConstant, 0) + QStringLiteral(" kg");
    // A load with the decimal it is entered with, as the inputs and the task check give it.
    const QString load = c.MetricUnits
        ? Number(c.LoadKg, 1) + QStringLiteral(" kg (") + Number(c.LoadKg * LbPerKg, 1)
            + QStringLiteral(" lb)")
        : QString::fromStdString(LoadText(c.LoadKg, false, Separator()));
    // The two guidelines differ in names, in factors and in the figures that follow: 1991 gives
    // RWL and LI, 1981 gives AL, the MPL derived from it, and the load as a multiple of AL. In
    // both, c.Limit holds the limit the load is divided by.
    if (c.Model1991) {
        section.blocks.push_back(
            Paragraph(QCoreApplication::translate("Report","Recommended weight limit RWL = ") + constant
                + QStringLiteral(" x HM x VM x DM x AM x FM x CM = ") + BothMasses(c.Limit, c.MetricUnits)));
        section.blocks.push_back(Paragraph(QCoreApplication::translate("Report","Lifting index LI = load / RWL = ") + load
            + QStringLiteral(" / ") + BothMasses(c.Limit, c.MetricUnits) + QStringLiteral(" = ") + IndexText(c)));
    } else {
        section.blocks.push_back(Paragraph(QCoreApplication::translate("Report","Action limit AL = ") + constant
            + QStringLiteral(" x HF x VF x DF x FF = ") + BothMasses(c.Limit, c.MetricUnits)));
        // The MPL has no field of its own here; it is three times the action limit, so an AL of 12
        // kg gives 36 kg. The product is taken in double, and BothMasses then handles a limit that
        // is not finite.
        section.blocks.push_back(
            Paragraph(QCoreApplication::translate("Report","Maximum permissible limit MPL = 3 x AL = ")
                + BothMasses(3.0 * double(c.Limit), c.MetricUnits)));
        section.blocks.push_back(Paragraph(
            QCoreApplication::translate("Report","Load = ") + load + QCoreApplication::translate("Report","; load / AL = ") + IndexText(c)));
    }
    return section;
}

// The verdict every surface gives, in the report's decimal separator, and whether the cut-offs
// are applied.
QString Interpretation(const TLiftTask& c, bool metric)
{
    const std::string separator = Separator();
    // The verdict is judged on the task together with its findings, so the check has to run first;
    // a verdict from the lifting index alone would miss a finding of severity "limit".
    const TaskVerdict verdict = JudgeTask(c, CheckTask(c, metric, separator));
    QString text = QString::fromStdString(VerdictSentence(verdict, c, metric, separator));
    // The sentence on the cut-offs may be empty; the joining space is added only when there is
    // something to join.
    const std::string cutOffs = CutOffsSentence(c);
    if (!cutOffs.empty())
        text += QLatin1Char(' ') + QString::fromStdString(cutOffs);
    return text;
}

QString SeverityLabel(FindingSeverity severity)
{
    switch (severity) {
    case FindingSeverity::Info:
        return QCoreApplication::translate("Report","Note");
    case FindingSeverity::Warning:
        return QCoreApplication::translate("Report","Warning");
    case FindingSeverity::Limit:
        return QCoreApplication::translate("Report","Limit");
    }
    // Reached only by a value outside the enumeration. As the switch has no default, a compiler
    // can warn when a new severity is added without a label.
    return {};
}

// Gives the findings or a sentence that there are none, then the limiting factor, and last the
// changes that would bring the task within the limit, where the check has worked them out.
ReportSection CheckSection(const TLiftTask& c, bool metric)
{
    const TaskCheck check = CheckTask(c, metric, Separator());
    ReportSection section { QCoreApplication::translate("Report","Task check"), {} };
    if (check.findings.empty()) {
        section.blocks.push_back(Paragraph(QCoreApplication::translate("Report",
            "No findings: every input lies within the range of the guideline in force.")));
    } else {
        ReportTable table { { QCoreApplication::translate("Report","Severity"), QCoreApplication::translate("Report","Finding") }, {} };
        for (const TaskFinding& finding : check.findings)
            table.rows.push_back(
                { SeverityLabel(finding.severity), QString::fromStdString(finding.message) });
        section.blocks.push_back(Table(std::move(table)));
    }
    section.blocks.push_back(Paragraph(
        QCoreApplication::translate("Report","Limiting factor: ") + QString::fromStdString(check.limiting.text) + '.'));
    // Optional: without it the section ends after the limiting factor, and neither the
    // introduction nor the table appears.
    if (check.toReachLimit) {
        const ReachLimit& reach = *check.toReachLimit;
        section.blocks.push_back(Paragraph(QCoreApplication::translate("Report",
            "To bring the task within the limit, any one of these changes alone would do, with "
            "everything else unchanged:")));
        ReportTable table {
            { QCoreApplication::translate("Report","Change"), QCoreApplication::translate("Report","Value"), QCoreApplication::translate("Report","Explanation") }, {}
        };
        // ReachValue carries finished texts, already in the unit and separator that were passed to
        // CheckTask, so nothing is formatted or converted here.
        const auto row = [&](const char* name, const ReachValue& value) {
            table.rows.push_back({ QCoreApplication::translate("Report", name), QString::fromStdString(value.text),
                QString::fromStdString(value.explanation) });
        };
        row(QT_TRANSLATE_NOOP("Report", "Horizontal location H"), reach.h);
        row(QT_TRANSLATE_NOOP("Report", "Vertical location V"), reach.v);
        row(QT_TRANSLATE_NOOP("Report", "Travel distance D"), reach.d);
        // The asymmetry angle has no part in the 1981 guideline, so changing it could not bring
        // such a task within its limit.
        if (c.Model1991)
            row(QT_TRANSLATE_NOOP("Report", "Asymmetry angle A"), reach.a);
        row(QT_TRANSLATE_NOOP("Report", "Load"), reach.load);
        section.blocks.push_back(Table(std::move(table)));
    }
    return section;
}

// A table of the job in a smaller type: the headers, then a row per task or step, each cell as
// `cell(row, column)` gives it.
template <std::size_t Columns, typename Cell>
ReportTable JobTable(
    const std::array<std::string_view, Columns>& headers, std::size_t rowCount, Cell cell)
{
    // The number of columns comes from the type of the header array, so each row has as many cells
    // as there are headers. `cell` is called row by row while the table is built and is not kept,
    // which lets callers pass lambdas that refer to their local variables.
    ReportTable table;
    // ReportHtml sets the cells of a compact table in a smaller type.
    table.compact = true;
    for (std::string_view header : headers)
        table.header.append(QString::fromStdString(CompositeJobWord(header)));
    for (std::size_t row = 0; row < rowCount; ++row) {
        QStringList cells;
        for (int column = 0; column < int(Columns); ++column)
            cells.append(QString::fromStdString(cell(row, column)));
        table.rows.push_back(cells);
    }
    return table;
}

// Keeps the first `count` columns of a table.
void DropColumnsAfter(ReportTable& table, int count)
{
    // Header and rows are cut to the same count, so they stay in line. A table that already has
    // `count` columns or fewer is left as it is.
    while (table.header.size() > count)
        table.header.removeLast();
    for (QStringList& row : table.rows)
        while (row.size() > count)
            row.removeLast();
}

// The findings of each task of the job, as a single task gets them; the names of the tasks with
// a finding of severity "limit" go to `limited`.
ReportTable JobFindingsTable(const CompositeJob& job, bool cutOffs, bool metric, QStringList& limited)
{
    ReportTable table { { QCoreApplication::translate("Report","Task"), QCoreApplication::translate("Report","Severity"), QCoreApplication::translate("Report","Finding") }, {} };
    table.compact = true;
    for (const CompositeTask& task : job.Tasks) {
        // The duration belongs to the job and not to the task, so each task is checked with the
        // job's; the index has to be handed in beside the task.
        const TaskCheck check = CheckJobTask(task, job.DurationIndex, cutOffs, metric, Separator());
        const QString name = QString::fromStdString(task.Name);
        // Collected over all findings of the task, so that a task with two findings of severity
        // "limit" is named once in `limited`.
        bool limit = false;
        for (const TaskFinding& finding : check.findings) {
            table.rows.push_back({ name,
                SeverityLabel(finding.severity) + QStringLiteral(" ") + ToQString(finding.code),
                QString::fromStdString(finding.message) });
            limit = limit || finding.severity == FindingSeverity::Limit;
        }
        // A task without findings still gets a row, with the severity left empty, so that the
        // table shows it was checked.
        if (check.findings.empty())
            table.rows.push_back({ name, QString(), QCoreApplication::translate("Report","No findings.") });
        if (limit)
            limited.append(name);
    }
    return table;
}

// The job's verdict, as every surface gives it.
QString JobVerdictText(
    const CompositeJob& job, const CompositeResult& result, bool cutOffs, bool metric)
{
    // One check per task, in the order of job.Tasks. JudgeJob gets them together with the
    // composite result, so the verdict can take account of a single task's findings as well as of
    // the job's index.
    std::vector<TaskCheck> checks;
    for (const CompositeTask& task : job.Tasks)
        checks.push_back(CheckJobTask(task, job.DurationIndex, cutOffs, metric, Separator()));
    return QString::fromStdString(
        JobVerdictSentence(JudgeJob(result, checks), job, Separator()));
}

// Explains the composite calculation from its parts to its outcome: the tasks and their own
// limits, the steps that add up to the index, the findings of each task, and the verdict. The
// caller passes `cutOffs` and `metric` from the assessment, as the job does not hold them.
ReportSection JobSection(const CompositeJob& job, bool cutOffs, bool metric)
{
    const std::string separator = Separator();
    // Computed once and shared by both tables and the verdict, so the figures in them agree.
    const CompositeResult result = ComputeComposite(job, cutOffs);
    ReportSection section { QCoreApplication::translate("Report","Composite job"), {} };
    section.blocks.push_back(Paragraph(QCoreApplication::translate("Report","%1 tasks; duration of the job %2. "
                                                      "Computed by the 1991 revised lifting "
                                                      "equation; the tasks are ranked by "
                                                      "decreasing STLI.")
                                           .arg(job.Tasks.size())
                                           .arg(DurationText(job.DurationIndex))));

    section.blocks.push_back(Paragraph(QCoreApplication::translate("Report",
        "The tasks, with their frequency-independent (FI) and single-task (ST) limits and "
        "indices:")));
    // The table is first built with a cell for each header, then shortened: how many columns are
    // shown depends on the job, while the number of headers is fixed at compile time.
    ReportTable tasks
        = JobTable(CompositeTaskHeaders, job.Tasks.size(), [&](std::size_t i, int column) {
              return CompositeTaskCell(job, result, i, column, separator);
          });
    DropColumnsAfter(tasks, CompositeTaskColumnsShown(job));
    section.blocks.push_back(Table(std::move(tasks)));

    section.blocks.push_back(Paragraph(QCoreApplication::translate("Report",
        "The steps of the composite lifting index, in rank order: each adds the next task's FILI "
        "times the change of 1/FM as its frequency joins the sum.")));
    // Here the rows are the steps of the result, not the job's tasks, so the row number given to
    // CompositeStepCell is an index into result.Steps.
    section.blocks.push_back(
        Table(JobTable(CompositeStepHeaders, result.Steps.size(), [&](std::size_t k, int column) {
            return CompositeStepCell(job, result, k, column, separator);
        })));

    section.blocks.push_back(Paragraph(QCoreApplication::translate("Report",
        "The findings of each task, as the task check gives them for a single task:")));
    QStringList limited;
    section.blocks.push_back(Table(JobFindingsTable(job, cutOffs, metric, limited)));

    section.blocks.push_back(Paragraph(JobVerdictText(job, result, cutOffs, metric)));
    return section;
}

// The sentence that names the end that governs and gives the verdict of JudgeEnds, the rule
// every surface follows: a finding of severity "limit" at a used end keeps it from calling the
// task within the limit.
QString EndsVerdict(const ComputedEnds& ends, const std::vector<EndCheck>& checks, bool metric)
{
    // With the 1981 guideline there is nothing to weigh between the ends, so the text stops at
    // this explanation and no verdict is given.
    if (!ends.destinationUsed())
        return QCoreApplication::translate("Report","The 1981 guideline does not use the destination: the origin's "
                              "figures are the task's, and the destination's are shown for "
                              "information only.");
    const QString rule = ends.SignificantControl
        ? QCoreApplication::translate("Report","With significant control at the destination, the end with the greater "
                         "lifting index governs: ")
        : QCoreApplication::translate("Report","Without significant control at the destination, the origin governs "
                         "and the destination is shown for information: ");
    const std::string separator = Separator();
    const TaskVerdict verdict = JudgeEnds(ends, checks);
    // The end the verdict speaks of need not be the one that governs: a finding of severity
    // "limit" at the other used end can decide the matter. Where the verdict names no end, it is
    // taken to be about the governing one.
    const LiftEnd judged = verdict.end.value_or(ends.Governing);
    const QString sentence
        = QString::fromStdString(VerdictSentence(verdict, ends.at(judged), metric, separator));
    // The title is that of the governing end even when the sentence describes the other one; the
    // long texts below name that other end themselves.
    const QString governing = ToQString(LiftEndTitle(ends.Governing));
    // The sentences of a verdict with an index begin with it ("LI = 1.20, ...").
    const bool startsWithIndex = verdict.index
        && (verdict.verdict == Verdict::Nominal || verdict.verdict == Verdict::Above1
            || verdict.verdict == Verdict::Above3);
    // A sentence that opens with the index is joined by a comma ("%1 governs, LI = 1.20, ..."),
    // any other starts afresh after a full stop. Both texts are filled by one arg call, which
    // replaces the places in a single pass, so a percent sign inside the verdict is not taken for
    // a place to fill.
    if (judged == ends.Governing)
        return rule
            + (startsWithIndex ? QCoreApplication::translate("Report", "%1 governs, %2")
                               : QCoreApplication::translate("Report", "%1 governs. %2"))
                  .arg(governing, sentence);
    // From here on the other end decides. This index is the governing end's, shown so that the
    // reader sees why it alone would not have told the whole story; the judged end's figures are
    // in `sentence`.
    const std::optional<double> index = LiftingIndex(ends.governing());
    const bool atDestination = judged == LiftEnd::Destination;
    // Without an index for the governing end, the text leaves out the "LI = " part. The test also
    // has to come before the last return, which reads *index.
    if (!index)
        return rule
            + (atDestination
                    ? QCoreApplication::translate("Report", "%1 governs; yet a finding of severity \"limit\" holds at the destination (see below), so the task is not within the limit. There: %2")
                    : QCoreApplication::translate("Report", "%1 governs; yet a finding of severity \"limit\" holds at the origin (see below), so the task is not within the limit. There: %2"))
                  .arg(governing, sentence);
    // Each end has a whole sentence of its own instead of a word put into a shared one, so a
    // translation can inflect the end's name as its grammar needs.
    return rule
        + (atDestination
                ? QCoreApplication::translate("Report", "%1 governs, LI = %2; yet a finding of severity \"limit\" holds at the destination (see below), so the task is not within the limit. There: %3")
                : QCoreApplication::translate("Report", "%1 governs, LI = %2; yet a finding of severity \"limit\" holds at the origin (see below), so the task is not within the limit. There: %3"))
              .arg(governing, QString::fromStdString(FormatFixed(*index, 0, 2, separator)), sentence);
}

// Both ends side by side: their inputs, multipliers and results, the end that governs, and
// each end's findings.
ReportSection EndsSection(const Assessment& a, const TLiftTask& origin)
{
    // The destination has to be present: it is dereferenced below without a test. AddTaskSections
    // calls this only when the assessment has one.
    const ComputedEnds ends = ComputeEnds(origin, a.task.ends);
    const TLiftTask& o = ends.Origin;
    const TLiftTask& d = *ends.Destination;
    const std::vector<EndCheck> checks = CheckEnds(ends, a.metricUnits, Separator());

    ReportTable table { { QCoreApplication::translate("Report","Origin and destination"), QCoreApplication::translate("Report","Origin"),
                            QCoreApplication::translate("Report","Destination") },
        {} };
    // Metric first and imperial in brackets, whatever units were entered, because the two columns
    // are already taken by the two ends.
    const auto both = [](double cm) {
        return Length(cm, true) + QStringLiteral(" (") + Length(cm, false) + QLatin1Char(')');
    };
    // Inside this lambda `origin` is the text of the origin's cell and hides the computed task of
    // the same name.
    const auto row = [&](const char* name, const QString& origin, const QString& destination) {
        table.rows.push_back({ QCoreApplication::translate("Report", name), origin, destination });
    };
    row(QT_TRANSLATE_NOOP("Report", "Horizontal location H"), both(o.H), both(d.H));
    row(QT_TRANSLATE_NOOP("Report", "Vertical location V"), both(o.V), both(d.V));
    row(QT_TRANSLATE_NOOP("Report", "Asymmetry angle A"), Number(o.A, 1) + QCoreApplication::translate("Report"," degrees"),
        Number(d.A, 1) + QCoreApplication::translate("Report"," degrees"));
    // The pointer to member picks the same field from both ends, so the two cells of a row can't
    // come from different multipliers.
    const auto multiplier = [&](const char* name, float TLiftTask::*field) {
        row(name, Number(o.*field, 2), Number(d.*field, 2));
    };
    multiplier("HM", &TLiftTask::HM);
    multiplier("VM", &TLiftTask::VM);
    multiplier("DM", &TLiftTask::DM);
    // AM, and CM below, are listed for the 1991 equation alone; the 1981 guideline has no such
    // factors.
    if (o.Model1991)
        multiplier("AM", &TLiftTask::AM);
    multiplier("FM", &TLiftTask::FM);
    if (o.Model1991)
        multiplier("CM", &TLiftTask::CM);
    row(o.Model1991 ? QT_TRANSLATE_NOOP("Report", "RWL") : QT_TRANSLATE_NOOP("Report", "AL"), BothMasses(o.Limit, a.metricUnits), BothMasses(d.Limit, a.metricUnits));
    row(o.Model1991 ? QT_TRANSLATE_NOOP("Report", "LI") : QT_TRANSLATE_NOOP("Report", "Load / AL"), IndexText(o), IndexText(d));
    // Control is one fact about the whole lift and not a figure of each end, so the answer stands
    // in the first column and the second is left empty.
    row(QT_TRANSLATE_NOOP("Report", "Significant control at the destination"),
        a.task.ends.SignificantControl ? QCoreApplication::translate("Report","yes") : QCoreApplication::translate("Report", "no"), QString());
    const QString governs = QCoreApplication::translate("Report","governs");
    const QString notUsed = QCoreApplication::translate("Report","not used by the 1981 guideline");
    // With the 1991 equation and the destination governing, the origin's cell is empty and the
    // destination's says "governs"; with the origin governing, they read "governs" and "for
    // information". Under the 1981 guideline the destination is marked as not used, whatever else
    // holds.
    row(QT_TRANSLATE_NOOP("Report", "Governing end"), ends.Governing == LiftEnd::Origin ? governs : QString(),
        !ends.destinationUsed() ? notUsed
            : ends.Governing == LiftEnd::Destination ? governs
                                                     : QCoreApplication::translate("Report","for information"));

    ReportSection section { QCoreApplication::translate("Report","Origin and destination"),
        { Paragraph(QCoreApplication::translate("Report","The load, the frequency, the duration, the coupling type and "
                                   "the travel distance D are shared by both ends; each end is "
                                   "computed with its own H, V and A.")),
            Table(std::move(table)) } };
    // Only where the destination is not used: TaskInterpretation then gives the origin's verdict
    // alone, so this is where the reader learns why. In the other case the Interpretation section
    // already carries the text of EndsVerdict.
    if (!ends.destinationUsed())
        section.blocks.push_back(Paragraph(EndsVerdict(ends, checks, a.metricUnits)));
    // Each end becomes one paragraph with line breaks in it, not a paragraph per finding. The HTML
    // writer turns the breaks into line break elements, and the plain text keeps them.
    for (const EndCheck& c : checks) {
        QString text = ToQString(LiftEndTitle(c.end)) + QStringLiteral(": ");
        if (c.check.findings.empty())
            text += QCoreApplication::translate("Report","no findings.");
        for (const TaskFinding& f : c.check.findings)
            text += QLatin1Char('\n') + SeverityLabel(f.severity) + QStringLiteral(": ")
                + QString::fromStdString(f.message);
        text += QCoreApplication::translate("Report","\nLimiting factor: ") + QString::fromStdString(c.check.limiting.text)
            + QLatin1Char('.');
        section.blocks.push_back(Paragraph(text));
    }
    return section;
}

// The verdict of the task: the origin's alone, or, where the destination is used, the one that
// names the end that governs.
QString TaskInterpretation(const Assessment& a, const TLiftTask& origin)
{
    // Both conditions are needed: without a destination there is nothing to compare, and with the
    // 1981 guideline a destination may be given but has no say in the verdict.
    if (!a.task.ends.Destination || !origin.Model1991)
        return Interpretation(origin, a.metricUnits);
    const ComputedEnds ends = ComputeEnds(origin, a.task.ends);
    return EndsVerdict(ends, CheckEnds(ends, a.metricUnits, Separator()), a.metricUnits);
}

QString Escaped(const QString& text)
{
    // The escaping has to come first. Done after the replacement, it would escape the line break
    // elements too, and they would show as text.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

// Only the first block is looked at, so a section that opens with a factor sheet counts as a
// drawing as a whole, and text placed after the sheet would be left out with it. A section without
// blocks is not a drawing.
bool IsDrawing(const ReportSection& section)
{
    return !section.blocks.empty() && section.blocks.front().kind == ReportBlock::Kind::FactorSheet;
}

namespace {

// Which of the job's tasks the main window's task is: the same inputs, as the window holds them.
std::optional<std::size_t> TaskInJob(const Assessment& a)
{
    // Needs a job to be present, as a.job is dereferenced without a test; BuildReport calls this
    // only for a job of two or more tasks.
    const TLiftTask window = ComputedLiftTask(a);
    for (std::size_t i = 0; i < a.job->Tasks.size(); ++i) {
        const CompositeTask& task = a.job->Tasks[i];
        // Each comparison starts from a copy of the window's task, and the job's task is written
        // over it. Both sides have then gone through the same fields of TLiftTask, which is what
        // makes an exact comparison without a tolerance usable below.
        TLiftTask lift = window;
        PutTaskIntoLiftTask(task, a.job->DurationIndex, lift);
        // The ends have to agree as well, so two tasks with equal inputs but different
        // destinations are not taken for the same. Where several tasks match, the first one is
        // returned.
        if (lift.LoadKg == window.LoadKg && lift.H == window.H && lift.V == window.V
            && lift.D == window.D && lift.A == window.A
            && lift.FrequencyIndex == window.FrequencyIndex
            && lift.CouplingIndex == window.CouplingIndex
            && lift.DurationIndex == window.DurationIndex && EndsOfTask(task) == a.task.ends)
            return i;
    }
    // An empty result means the window's task is not in the job, which JobVerdictSection then
    // tells the reader.
    return std::nullopt;
}

// A job of two or more tasks is what the assessment judges: its verdict comes first, and says
// whether the main window's task is set out after the job.
ReportSection JobVerdictSection(const Assessment& a, std::optional<std::size_t> windowTask)
{
    const CompositeJob& job = *a.job;
    // The job has to be present here too. JobSection computes the same composite again for its
    // tables, from the same job and cut-offs, so the verdict that opens the report and the one
    // that closes the job's section agree.
    const CompositeResult result = ComputeComposite(job, a.cutOffs);
    ReportSection section { QCoreApplication::translate("Report", "Verdict on the job"),
        { Paragraph(JobVerdictText(job, result, a.cutOffs, a.metricUnits)) } };
    // `windowTask` counts from 0 and the text from 1, so an index of 0 reads as task 1. The test
    // is whether the optional holds a value, which it does for index 0 as well.
    section.blocks.push_back(Paragraph(windowTask
            ? QCoreApplication::translate("Report",
                  "The main window's task is task %1 of the job; it is set out in detail after "
                  "the job.")
                  .arg(*windowTask + 1)
            : QCoreApplication::translate("Report",
                  "The main window's task is not one of the job's tasks: it is set out after the "
                  "job for reference only, and the job's verdict does not include it.")));
    return section;
}

// The sections of the main window's task, its factor sheet last.
void AddTaskSections(ReportContent& content, const Assessment& a, const TLiftTask& computed)
{
    // Appends to what is already there, so the place of these sections depends on when BuildReport
    // calls this; BuildReport adds the factor sheet straight after.
    content.sections.push_back(InputsSection(a));
    content.sections.push_back(ResultSection(computed));
    content.sections.push_back(
        { QCoreApplication::translate("Report","Interpretation"), { Paragraph(TaskInterpretation(a, computed)) } });
    // The test is on the destination alone, so it is shown for the 1981 guideline too, marked as
    // not used. It also guards the dereference in EndsSection.
    if (a.task.ends.Destination)
        content.sections.push_back(EndsSection(a, computed));
    content.sections.push_back(CheckSection(computed, a.metricUnits));
}

ReportSection FactorSheetSection()
{
    // The block is a mere placeholder with no text and no table. Being the first block, it makes
    // IsDrawing true, and the writers below put out nothing for its content.
    return { QCoreApplication::translate("Report","Factor sheet"), { { ReportBlock::Kind::FactorSheet, {}, {} } } };
}

} // namespace

ReportContent BuildReport(const Assessment& a, const QString& sourceName)
{
    // Shared by the sections of the window's task, so the multipliers, the verdict and the
    // findings rest on the same figures.
    const TLiftTask computed = ComputedLiftTask(a);

    ReportContent content;
    // Only the heading falls back to a general title; the Title row of the details keeps the text
    // as entered, empty or not.
    content.title
        = a.details.title.isEmpty() ? QCoreApplication::translate("Report","Lifting assessment") : a.details.title;
    // From two tasks on, the job is what is judged and comes before the window's task. A job with
    // one task follows the ordinary order further down.
    if (a.job && a.job->Tasks.size() >= 2) {
        // The job leads; the text runs on without a page left nearly empty before a drawing,
        // which comes last.
        const std::optional<std::size_t> windowTask = TaskInJob(a);
        content.sections.push_back(JobVerdictSection(a, windowTask));
        content.sections.push_back(DetailsSection(a, sourceName));
        content.sections.push_back(JobSection(*a.job, a.cutOffs, a.metricUnits));
        AddTaskSections(content, a, computed);
        content.sections.push_back(FactorSheetSection());
        return content;
    }
    content.sections.push_back(DetailsSection(a, sourceName));
    AddTaskSections(content, a, computed);
    content.sections.push_back(FactorSheetSection());
    // Reached with a job of exactly one task, which is set out after the factor sheet as an
    // addition; an empty job adds no section.
    if (a.job && !a.job->Tasks.empty())
        content.sections.push_back(JobSection(*a.job, a.cutOffs, a.metricUnits));
    return content;
}

QString ReportHtml(const ReportContent& content)
{
    // The whole report in one piece, with drawing sections left out, headings included.
    return ReportHtml(content, 0, content.sections.size(), false);
}

// Writes the sections from `first` up to but not including `end`, as a complete HTML document.
// Each heading carries the section's place in the whole report, so parts written separately number
// on: first = 2 and end = 4 give the headings 3 and 4.
QString ReportHtml(
    const ReportContent& content, std::size_t first, std::size_t end, bool drawingHeadings)
{
    QString html = QStringLiteral("<html><body>");
    // The title belongs to the part that starts the report; later parts go without it.
    if (first == 0)
        html += QStringLiteral("<h1>") + Escaped(content.title) + QStringLiteral("</h1>");
    // An `end` past the last section is allowed and stops at the last one.
    for (std::size_t s = first; s < end && s < content.sections.size(); ++s) {
        const ReportSection& section = content.sections[s];
        // A drawing left out still uses up its number, so the heading after it skips one. With
        // `drawingHeadings` set, the heading is written and the space for the drawing itself is
        // the caller's concern.
        if (IsDrawing(section) && !drawingHeadings)
            continue;
        // The heading is put in last, so a percent sign followed by a digit in it is not taken for
        // a place to fill.
        html += QStringLiteral("<h2>%1. %2</h2>").arg(s + 1).arg(Escaped(section.heading));
        for (const ReportBlock& block : section.blocks) {
            if (block.kind == ReportBlock::Kind::Paragraph) {
                html += QStringLiteral("<p>") + Escaped(block.text) + QStringLiteral("</p>");
            } else if (block.kind == ReportBlock::Kind::Table) {
                const ReportTable& table = block.table;
                const QString cellStyle
                    = table.compact ? QCoreApplication::translate("Report"," style=\"font-size: 7.5pt\"") : QString();
                html += QStringLiteral(
                    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">");
                if (!table.header.isEmpty()) {
                    // A header row is repeated on every page the table runs over.
                    html += QStringLiteral("<thead><tr>");
                    for (const QString& cell : table.header)
                        html += QStringLiteral("<th bgcolor=\"#e8e8e8\" align=\"left\"") + cellStyle
                            + QLatin1Char('>') + Escaped(cell) + QStringLiteral("</th>");
                    html += QStringLiteral("</tr></thead>");
                }
                for (const QStringList& row : table.rows) {
                    html += QStringLiteral("<tr>");
                    for (qsizetype c = 0; c < row.size(); ++c) {
                        // In a table without a header, as in the assessment's details, the first
                        // cell of each row serves as its label: bold and a quarter of the width.
                        // With a header, all cells are plain.
                        const bool label = table.header.isEmpty() && c == 0;
                        html += (label ? QStringLiteral("<td width=\"25%\"><b>")
                                       : QStringLiteral("<td") + cellStyle + QLatin1Char('>'))
                            + Escaped(row[c])
                            + (label ? QStringLiteral("</b></td>") : QStringLiteral("</td>"));
                    }
                    html += QStringLiteral("</tr>");
                }
                html += QStringLiteral("</table>");
            }
        }
    }
    return html + QStringLiteral("</body></html>");
}

// Tables become lines with tabs between the cells, a form that a spreadsheet splits into columns
// when it is pasted.
QString ReportPlainText(const ReportContent& content)
{
    // The underline is as long as the title, and below it as long as each heading with its number.
    QString text = content.title + QLatin1Char('\n')
        + QString(content.title.size(), QLatin1Char('=')) + QStringLiteral("\n");
    for (std::size_t s = 0; s < content.sections.size(); ++s) {
        const ReportSection& section = content.sections[s];
        if (IsDrawing(section))
            continue; // a drawing has no text to copy
        // Numbered by place in the whole content, as in the HTML, so a section has the same number
        // in both forms.
        const QString heading = QStringLiteral("%1. %2").arg(s + 1).arg(section.heading);
        text += QLatin1Char('\n') + heading + QLatin1Char('\n')
            + QString(heading.size(), QLatin1Char('-')) + QLatin1Char('\n');
        for (const ReportBlock& block : section.blocks) {
            if (block.kind == ReportBlock::Kind::Paragraph) {
                text += block.text + QLatin1Char('\n');
            } else if (block.kind == ReportBlock::Kind::Table) {
                // A table without a header starts directly with its rows, with no empty line in
                // place of the header.
                if (!block.table.header.isEmpty())
                    text += block.table.header.join(QLatin1Char('\t')) + QLatin1Char('\n');
                for (const QStringList& row : block.table.rows) {
                    // Works on a copy, as the content is read only. A line break or tab inside a
                    // cell becomes a space, since it would otherwise start a new row or shift the
                    // columns: notes entered on two lines stay in one cell. Paragraphs keep their
                    // line breaks.
                    QStringList cells = row;
                    for (QString& cell : cells)
                        cell.replace(QLatin1Char('\n'), QLatin1Char(' '))
                            .replace(QLatin1Char('\t'), QLatin1Char(' '));
                    text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
                }
            }
        }
    }
    return text;
}
