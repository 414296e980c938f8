#include "Verdict.h"

#include "CompositeJob.h"
#include "Decimal.h"
#include "Multipliers.h"
#include "TaskCheck.h"
#include "Translate.h"
#include "Units.h"

#include <cmath>

namespace {

std::string Mass(double kg, bool metric, int decimals, std::string_view separator)
{
    const std::string inKg = FormatFixed(kg, 0, decimals, separator) + " kg";
    if (metric)
        return inKg;
    return FormatFixed(kg * LbPerKg, 0, decimals, separator) + " lb (" + inKg + ")";
}

std::string Index(double value, std::string_view separator)
{
    return FormatFixed(value, 0, 2, separator);
}

// A verdict's sentence in the language in force, its values put in.
std::string Say(const char* text, std::initializer_list<std::string_view> args = {})
{
    return FormatText(Tr("Verdict", text), args);
}

} // namespace

std::string LimitText(double kg, bool metric, std::string_view separator)
{
    return Mass(kg, metric, 2, separator);
}

std::string LoadText(double kg, bool metric, std::string_view separator)
{
    return Mass(kg, metric, 1, separator);
}

std::string_view VerdictCode(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Nominal:
        return "nominal";
    case Verdict::Above1:
        return "above_1";
    case Verdict::Above3:
        return "above_3";
    case Verdict::BelowAl:
        return "below_al";
    case Verdict::AlToMpl:
        return "al_to_mpl";
    case Verdict::AboveMpl:
        return "above_mpl";
    case Verdict::NotAssessable:
        break;
    }
    return "not_assessable";
}

bool IsOutsideRange(std::string_view code)
{
    return code == "H_ABOVE_MAX" || code == "V_ABOVE_MAX" || code == "D_ABOVE_MAX"
        || code == "A_ABOVE_MAX";
}

TaskVerdict JudgeTask(const TLiftTask& c, const TaskCheck& check)
{
    TaskVerdict v;
    v.model1991 = c.Model1991;
    const double load = c.LoadKg;
    const double limit = c.Limit;
    v.notSustainable = limit <= 0.0 && load > 0.0;
    v.index = LiftingIndex(load, limit);

    for (const TaskFinding& finding : check.findings) {
        if (IsOutsideRange(finding.code)) {
            v.verdict = Verdict::NotAssessable;
            v.reasonCode = finding.code;
            v.reason = finding.message;
            return v;
        }
    }
    if (!(limit > 0.0) || !std::isfinite(limit)) {
        v.verdict = Verdict::NotAssessable;
        for (const TaskFinding& finding : check.findings)
            if (finding.code == "LIMIT_ZERO") {
                v.reasonCode = finding.code;
                v.reason = finding.message;
            }
        return v;
    }
    if (c.Model1991) {
        if (!BelowLimit(load, 3.0 * limit))
            v.verdict = Verdict::Above3;
        else if (!BelowLimit(load, limit))
            v.verdict = Verdict::Above1;
        else
            v.verdict = Verdict::Nominal;
    } else {
        if (!BelowLimit(load, 3.0 * limit))
            v.verdict = Verdict::AboveMpl;
        else if (!BelowLimit(load, limit))
            v.verdict = Verdict::AlToMpl;
        else
            v.verdict = Verdict::BelowAl;
    }
    return v;
}

std::string VerdictLabel(const TaskVerdict& v)
{
    switch (v.verdict) {
    case Verdict::Nominal:
        return Say(QT_TRANSLATE_NOOP("Verdict", "nominal (LI below 1)"));
    case Verdict::Above1:
        return Say(QT_TRANSLATE_NOOP("Verdict", "LI 1 or more: increased risk"));
    case Verdict::Above3:
        return Say(QT_TRANSLATE_NOOP("Verdict", "LI 3 or more: high risk"));
    case Verdict::BelowAl:
        return Say(QT_TRANSLATE_NOOP("Verdict", "below the AL"));
    case Verdict::AlToMpl:
        return Say(QT_TRANSLATE_NOOP("Verdict", "at or above the AL, below the MPL"));
    case Verdict::AboveMpl:
        return Say(QT_TRANSLATE_NOOP("Verdict", "at or above the MPL"));
    case Verdict::NotAssessable:
        break;
    }
    return v.model1991 ? Say(QT_TRANSLATE_NOOP("Verdict", "not assessable by the equation")) : Say(QT_TRANSLATE_NOOP("Verdict", "not assessable by the guideline"));
}

namespace {

// "H beyond 63 cm" for a finding that an input lies outside the range.
std::string OutsideInput(std::string_view code, const TLiftTask& c, bool metric,
    std::string_view sep)
{
    const auto length = [&](double cm) {
        return metric ? FormatShortest(cm, sep) + " cm" : FormatFixed(cm / CmPerInch, 0, 1, sep) + " in";
    };
    if (code == "H_ABOVE_MAX")
        return Say(QT_TRANSLATE_NOOP("Verdict", "H beyond %1"), { length(c.Model1991 ? Range1991.hMax : 80.0) });
    if (code == "V_ABOVE_MAX")
        return Say(QT_TRANSLATE_NOOP("Verdict", "V beyond %1"), { length(Range1991.vMax) });
    if (code == "D_ABOVE_MAX")
        return c.Model1991 ? Say(QT_TRANSLATE_NOOP("Verdict", "D beyond %1"), { length(Range1991.dMax) }) : Say(QT_TRANSLATE_NOOP("Verdict", "D beyond %1 - V"), { length(200.0) });
    if (code == "A_ABOVE_MAX")
        return Say(QT_TRANSLATE_NOOP("Verdict", "A beyond %1 degrees"), { FormatShortest(Range1991.aMax, sep) });
    return std::string(code);
}

} // namespace

std::string VerdictLine(
    const TaskVerdict& v, const TLiftTask& c, bool metric, std::string_view sep)
{
    std::string line;
    if (v.verdict == Verdict::NotAssessable) {
        if (IsOutsideRange(v.reasonCode))
            line = Say(c.Model1991 ? QT_TRANSLATE_NOOP("Verdict", "Not assessable by the equation: %1, where it gives RWL 0")
                                   : QT_TRANSLATE_NOOP("Verdict", "Not assessable by the guideline: %1, where it gives no AL"),
                { OutsideInput(v.reasonCode, c, metric, sep) });
        else if (c.Model1991)
            line = Say(v.notSustainable ? QT_TRANSLATE_NOOP("Verdict", "Not assessable by the equation: RWL %1, not sustainable under a load")
                                        : QT_TRANSLATE_NOOP("Verdict", "Not assessable by the equation: RWL %1"),
                { LimitText(std::isfinite(c.Limit) ? c.Limit : 0.0, metric, sep) });
        else
            line = Say(v.notSustainable ? QT_TRANSLATE_NOOP("Verdict", "Not assessable by the guideline: AL %1, not sustainable under a load")
                                        : QT_TRANSLATE_NOOP("Verdict", "Not assessable by the guideline: AL %1"),
                { LimitText(std::isfinite(c.Limit) ? c.Limit : 0.0, metric, sep) });
    } else if (c.Model1991) {
        line = Say(QT_TRANSLATE_NOOP("Verdict", "RWL %1, LI %2: %3"), { LimitText(c.Limit, metric, sep),
            v.index ? Index(*v.index, sep) : std::string(UndefinedNumberText), VerdictLabel(v) });
    } else {
        const double mpl = 3.0 * double(c.Limit);
        const char* pattern = QT_TRANSLATE_NOOP("Verdict", "AL %1, MPL %2: the load of %3 is at or above the MPL");
        switch (v.verdict) {
        case Verdict::BelowAl:
            pattern = QT_TRANSLATE_NOOP("Verdict", "AL %1, MPL %2: the load of %3 is below the AL");
            break;
        case Verdict::AlToMpl:
            pattern = QT_TRANSLATE_NOOP("Verdict", "AL %1, MPL %2: the load of %3 lies between them");
            break;
        default:
            break;
        }
        line = Say(pattern, { LimitText(c.Limit, metric, sep), LimitText(mpl, metric, sep),
            LoadText(c.LoadKg, metric, sep) });
    }
    if (c.Model1991 && c.CutOffs)
        line = Say(QT_TRANSLATE_NOOP("Verdict", "%1 (cut-offs applied)"), { line });
    return line;
}

std::string FrequencyRule(const TLiftTask& c, bool metric, std::string_view sep)
{
    const int index = c.FrequencyIndex;
    const bool listed = index >= 0 && index < FrequencyCount;
    const std::string frequency = listed ? std::string(FrequencyLabels[size_t(index)]) : "?";
    const std::string rate = Say(frequency == "1" ? QT_TRANSLATE_NOOP("Verdict", "%1 lift/min") : QT_TRANSLATE_NOOP("Verdict", "%1 lifts/min"), { frequency });
    if (!c.Model1991) {
        if (index <= 2)
            return Say(QT_TRANSLATE_NOOP("Verdict", "1 up to 1 lift/min"));
        const double fmax = (double(c.V) > ReferenceHeight ? 18.0 : 15.0) - (c.DurationIndex == 0 ? 3.0 : 0.0);
        return Say(QT_TRANSLATE_NOOP("Verdict", "1 - F/Fmax, F %1, Fmax %2"), { rate, FormatShortest(fmax, sep) });
    }
    const bool durationListed = c.DurationIndex >= 0 && c.DurationIndex < DurationCount;
    const std::string duration
        = durationListed ? std::string(DurationLabels[size_t(c.DurationIndex)]) + " h" : "?";
    const std::string height = metric ? "75 cm" : FormatFixed(ReferenceHeight / CmPerInch, 0, 1, sep) + " in";
    return Say(AtOrAboveReferenceHeight(c.V) ? QT_TRANSLATE_NOOP("Verdict", "table: %1, %2, V >= %3") : QT_TRANSLATE_NOOP("Verdict", "table: %1, %2, V < %3"),
        { rate, duration, height });
}

TaskCheck CheckJobTask(const CompositeTask& task, int durationIndex, bool cutOffs, bool metric,
    std::string_view sep)
{
    TLiftTask lift {};
    InitLiftTask(lift);
    PutTaskIntoLiftTask(task, durationIndex, lift);
    lift.CutOffs = cutOffs;
    ComputeLimit(lift);
    if (!task.Destination)
        return CheckTask(lift, metric, sep);
    const ComputedEnds ends = ComputeEnds(lift, EndsOfTask(task));
    std::vector<EndCheck> checks = CheckEnds(ends, metric, sep);
    const auto at = [&](LiftEnd end) -> TaskCheck* {
        for (EndCheck& c : checks)
            if (c.end == end)
                return &c.check;
        return nullptr;
    };
    TaskCheck check = std::move(*at(LiftEnd::Origin));
    if (const TaskCheck* destination = at(LiftEnd::Destination))
        for (const TaskFinding& finding : destination->findings)
            if (finding.code != "D_ENDS_MISMATCH") // said once, it concerns both ends
                check.findings.push_back({ finding.code, finding.severity,
                    Say(QT_TRANSLATE_NOOP("Verdict", "At the destination: %1"), { finding.message }) });
    return check;
}

TaskVerdict JudgeEnds(const ComputedEnds& ends, const std::vector<EndCheck>& checks)
{
    const auto checkAt = [&](LiftEnd end) -> const TaskCheck& {
        for (const EndCheck& c : checks)
            if (c.end == end)
                return c.check;
        return checks.front().check;
    };
    if (!ends.destinationUsed() || checks.size() < 2)
        return JudgeTask(ends.Origin, checkAt(LiftEnd::Origin));
    TaskVerdict verdict = JudgeTask(ends.governing(), checkAt(ends.Governing));
    verdict.end = ends.Governing;
    if (!verdict.withinLimit())
        return verdict;
    // The governing end is within the limit: a "limit" finding at the other end still holds.
    const LiftEnd other = ends.Governing == LiftEnd::Origin ? LiftEnd::Destination : LiftEnd::Origin;
    const std::vector<EndCheck> otherOnly { EndCheck { other, checkAt(other) } };
    if (!HoldsLimitFinding(otherOnly))
        return verdict;
    TaskVerdict atOther = JudgeTask(ends.at(other), checkAt(other));
    atOther.end = other;
    if (atOther.withinLimit()) {
        // Each "limit" finding makes its own end's verdict one outside the limit; this guards
        // the rule should a new finding not.
        atOther.verdict = Verdict::NotAssessable;
        for (const TaskFinding& finding : checkAt(other).findings)
            if (finding.severity == FindingSeverity::Limit && atOther.reason.empty()) {
                atOther.reasonCode = finding.code;
                atOther.reason = finding.message;
            }
    }
    return atOther;
}

std::string_view JobVerdict::code() const
{
    switch (cli.kind) {
    case JobIndex::Kind::NotSustainable:
        return "above_3";
    case JobIndex::Kind::Undefined:
        return "not_assessable";
    case JobIndex::Kind::Number:
        break;
    }
    if (cli.value >= 3)
        return "above_3";
    if (cli.value >= 1)
        return "above_1";
    return limited.empty() ? "nominal" : "not_assessable";
}

JobVerdict JudgeJob(const CompositeResult& result, const std::vector<TaskCheck>& checks)
{
    JobVerdict verdict;
    verdict.cli = result.CLI;
    if (!result.Steps.empty())
        verdict.governing = result.Steps.front().Task;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const TaskFinding* most = checks[i].mostSevere();
        if (most && most->severity == FindingSeverity::Limit)
            verdict.limited.push_back(i);
    }
    return verdict;
}

std::string JobVerdictSentence(const JobVerdict& v, const CompositeJob& job, std::string_view sep)
{
    const auto name = [&](std::size_t i) {
        const std::string& n = i < job.Tasks.size() ? job.Tasks[i].Name : std::string();
        return n.empty() ? Say(QT_TRANSLATE_NOOP("Verdict", "task %1"), { std::to_string(i + 1) }) : n;
    };
    const std::string cli = FormatJobIndex(v.cli, 2, sep);
    std::string text;
    // The same boundary as a single task's: 1 itself is at the limit.
    if (v.notSustainable())
        text = Say(QT_TRANSLATE_NOOP("Verdict", "Composite lifting index CLI = %1: not sustainable, the job is above the limit."), { cli });
    else if (v.cli.exceedsOne())
        text = Say(QT_TRANSLATE_NOOP("Verdict", "Composite lifting index CLI = %1: 1 or more, the job is at or above the limit."), { cli });
    else if (!v.limited.empty()) {
        std::string names;
        for (std::size_t k = 0; k < v.limited.size(); ++k)
            names += (k > 0 ? ", " : "") + name(v.limited[k]);
        text = Say(QT_TRANSLATE_NOOP("Verdict", "Composite lifting index CLI = %1: not assessable as below the limit, for a finding of severity \"limit\" holds for %2."),
            { cli, names });
    } else if (v.cli.isNumber())
        text = Say(QT_TRANSLATE_NOOP("Verdict", "Composite lifting index CLI = %1: below 1, the job is below the limit."), { cli });
    else
        text = Say(QT_TRANSLATE_NOOP("Verdict", "Composite lifting index CLI = %1: undefined, the job cannot be judged."), { cli });
    if (v.governing)
        text += " " + Say(QT_TRANSLATE_NOOP("Verdict", "The task of rank 1 (the highest STLI), where the CLI starts: %1."), { name(*v.governing) });
    return text;
}

std::string CutOffsSentence(const TLiftTask& c)
{
    if (!c.Model1991 || !c.CutOffs)
        return {};
    return Say(QT_TRANSLATE_NOOP("Verdict", "The equation's cut-offs are applied: HM, VM, DM and AM are 0 beyond H 63 cm, V 175 "
               "cm, D 175 cm and A 135 degrees."));
}

std::string VerdictSentence(
    const TaskVerdict& v, const TLiftTask& c, bool metric, std::string_view sep)
{
    const std::string li = v.index ? Say(QT_TRANSLATE_NOOP("Verdict", "LI = %1"), { Index(*v.index, sep) }) : std::string();
    switch (v.verdict) {
    case Verdict::Nominal:
        return Say(QT_TRANSLATE_NOOP("Verdict", "%1, below 1: nominal. The load is below the recommended weight limit for nearly "
                   "all healthy workers."), { li });
    case Verdict::Above1:
        return Say(QT_TRANSLATE_NOOP("Verdict", "%1, 1 or more and below 3: increased risk for some workers. Redesign of the task "
                   "is advised."), { li });
    case Verdict::Above3:
        return Say(QT_TRANSLATE_NOOP("Verdict", "%1, 3 or more: high risk for most workers. The task should be redesigned."), { li });
    case Verdict::BelowAl:
        return Say(QT_TRANSLATE_NOOP("Verdict", "The load is below the action limit (AL): acceptable for most workers."));
    case Verdict::AlToMpl:
        return Say(QT_TRANSLATE_NOOP("Verdict", "The load is at or above the action limit (AL) and below the maximum "
                   "permissible limit (MPL): administrative controls are required."));
    case Verdict::AboveMpl:
        return Say(QT_TRANSLATE_NOOP("Verdict", "The load is at or above the maximum permissible limit (MPL): unacceptable, "
                   "engineering controls are required."));
    case Verdict::NotAssessable:
        break;
    }

    std::string text;
    if (IsOutsideRange(v.reasonCode)) {
        text = c.Model1991
            ? Say(QT_TRANSLATE_NOOP("Verdict", "Not assessable: the task lies outside the equation. %1 The equation gives RWL = 0 there: "
                  "the task must be redesigned or assessed another way."), { v.reason })
            : Say(QT_TRANSLATE_NOOP("Verdict", "Not assessable: the task lies outside the guideline. %1 The task must be redesigned "
                  "or assessed another way."), { v.reason });
        // With the cut-offs applied the record holds the 0; the formulas as written are
        // worked out apart.
        TLiftTask written = c;
        if (c.CutOffs) {
            written.CutOffs = false;
            ComputeLimit(written);
        }
        const std::optional<double> index = LiftingIndex(written.LoadKg, written.Limit);
        if (std::isfinite(double(written.Limit)) && written.Limit > 0) {
            const std::string limit = LimitText(written.Limit, metric, sep);
            if (index)
                text += " " + Say(c.Model1991 ? QT_TRANSLATE_NOOP("Verdict", "For reference only, the formulas as written give RWL = %1 and LI = %2.")
                                              : QT_TRANSLATE_NOOP("Verdict", "For reference only, the formulas as written give AL = %1 and load / AL = %2."),
                    { limit, Index(*index, sep) });
            else
                text += " " + Say(c.Model1991 ? QT_TRANSLATE_NOOP("Verdict", "For reference only, the formulas as written give RWL = %1.")
                                              : QT_TRANSLATE_NOOP("Verdict", "For reference only, the formulas as written give AL = %1."),
                    { limit });
        }
        return text;
    }
    const std::string limit = LimitText(std::isfinite(c.Limit) ? c.Limit : 0.0, metric, sep);
    if (c.Model1991)
        return Say(v.notSustainable
                ? QT_TRANSLATE_NOOP("Verdict", "Not assessable: RWL = %1, no load may be lifted under these conditions: not sustainable, "
                  "the index is infinite. The task must be redesigned or assessed another way.")
                : QT_TRANSLATE_NOOP("Verdict", "Not assessable: RWL = %1, no load may be lifted under these conditions. The task must be "
                  "redesigned or assessed another way."),
            { limit });
    return Say(v.notSustainable
            ? QT_TRANSLATE_NOOP("Verdict", "Not assessable: AL = %1, no load may be lifted under these conditions: not sustainable, "
              "the index is infinite. The task must be redesigned or assessed another way.")
            : QT_TRANSLATE_NOOP("Verdict", "Not assessable: AL = %1, no load may be lifted under these conditions. The task must be "
              "redesigned or assessed another way."),
        { limit });
}
