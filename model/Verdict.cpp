/*
 * Turns computed limits and the findings about them into verdicts, and the verdicts into codes,
 * labels and sentences. For a single task, JudgeTask or JudgeEnds picks the verdict, and the
 * wording functions then read it together with the record it was judged from. For a composite job,
 * CheckJobTask prepares the check of one task, JudgeJob combines such checks with the computed
 * index, and JobVerdictSentence words the outcome. The judging functions do not compute limits, so
 * ComputeLimit or ComputeEnds must have run on the records first.
 */
#include "Verdict.h"

#include "CompositeJob.h"
#include "Decimal.h"
#include "Multipliers.h"
#include "TaskCheck.h"
#include "Units.h"

#include <cmath>

namespace {

// The stored kilograms stay visible in imperial output: 10.5 kg with one decimal gives "23.1 lb
// (10.5 kg)". Both figures are rounded separately from the unrounded value.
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
    // There is no default label, so a compiler with switch warnings on can point out a new
    // enumerator that has no code. NotAssessable leaves the switch for the return below it.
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

// These codes make JudgeTask refuse a verdict before it looks at the limit. A new code of this
// kind also needs its wording in OutsideInput, which otherwise returns the bare code.
bool IsOutsideRange(std::string_view code)
{
    return code == "H_ABOVE_MAX" || code == "V_ABOVE_MAX" || code == "D_ABOVE_MAX"
        || code == "A_ABOVE_MAX";
}

// Expects c.Limit to be computed already and check to belong to the same record. The tests run
// from "no verdict possible" to the thresholds, and the index is filled in before them, so a task
// that is not assessable may still carry one.
TaskVerdict JudgeTask(const TLiftTask& c, const TaskCheck& check)
{
    TaskVerdict v;
    v.model1991 = c.Model1991;
    const double load = c.LoadKg;
    const double limit = c.Limit;
    // An unloaded task with a limit of 0 does not count as not sustainable. A NaN limit does not
    // either, since the comparison is then false.
    v.notSustainable = limit <= 0.0 && load > 0.0;
    v.index = LiftingIndex(load, limit);

    // An input outside the range outranks a positive limit, because the formulas can still yield a
    // number there. The first match gives the reason: with both H and D beyond their ranges, H is
    // told, as the findings come in that order.
    for (const TaskFinding& finding : check.findings) {
        if (IsOutsideRange(finding.code)) {
            v.verdict = Verdict::NotAssessable;
            v.reasonCode = finding.code;
            v.reason = finding.message;
            return v;
        }
    }
    // Written as a negated comparison so that NaN is caught together with zero and negative
    // limits; isfinite adds infinity. Past this point the limit can be multiplied and compared
    // without further tests.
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
        // The higher threshold has to be tested first, since a load above three times the limit is
        // also above the limit. With a limit of 10 kg, a load of 35 gives Above3, 15 gives Above1
        // and 5 gives Nominal.
        if (!BelowLimit(load, 3.0 * limit))
            v.verdict = Verdict::Above3;
        else if (!BelowLimit(load, limit))
            v.verdict = Verdict::Above1;
        else
            v.verdict = Verdict::Nominal;
    } else {
        // The MPL is three times the AL held in Limit. VerdictLine works it out again with the
        // same factor, so the two must change together.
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
        return "nominal (LI below 1)";
    case Verdict::Above1:
        return "LI 1 or more: increased risk";
    case Verdict::Above3:
        return "LI 3 or more: high risk";
    case Verdict::BelowAl:
        return "below the AL";
    case Verdict::AlToMpl:
        return "at or above the AL, below the MPL";
    case Verdict::AboveMpl:
        return "at or above the MPL";
    case Verdict::NotAssessable:
        break;
    }
    return v.model1991 ? "not assessable by the equation" : "not assessable by the guideline";
}

namespace {

// "H beyond 63 cm" for a finding that an input lies outside the range.
std::string OutsideInput(std::string_view code, const TLiftTask& c, bool metric,
    std::string_view sep)
{
    // Metric values keep their shortest form, while inches are rounded to one decimal: 63 cm
    // becomes "24.8 in".
    const auto length = [&](double cm) {
        return metric ? FormatShortest(cm, sep) + " cm" : FormatFixed(cm / CmPerInch, 0, 1, sep) + " in";
    };
    if (code == "H_ABOVE_MAX")
        return "H beyond " + length(c.Model1991 ? Range1991.hMax : 80.0);
    if (code == "V_ABOVE_MAX")
        return "V beyond " + length(Range1991.vMax);
    // Outside the 1991 model the bound on D depends on V, so the text names the subtraction
    // instead of a single figure, for example "78.7 in - V" for 200 cm.
    if (code == "D_ABOVE_MAX")
        return "D beyond " + (c.Model1991 ? length(Range1991.dMax) : length(200.0) + " - V");
    if (code == "A_ABOVE_MAX")
        return "A beyond " + FormatShortest(Range1991.aMax, sep) + " degrees";
    return std::string(code);
}

} // namespace

// The verdict and index come from v, but the model, limit and load come from c. After JudgeEnds, c
// must therefore be the record of the end named in v.end, or the line would mix two ends.
std::string VerdictLine(
    const TaskVerdict& v, const TLiftTask& c, bool metric, std::string_view sep)
{
    std::string line;
    if (v.verdict == Verdict::NotAssessable) {
        line = std::string("Not assessable by the ") + (c.Model1991 ? "equation" : "guideline")
            + ": ";
        // An out-of-range input is named with its bound, as in "H beyond 63 cm, where it gives RWL
        // 0". Otherwise the limit itself is the reason, and one that is not finite is printed as
        // 0.
        if (IsOutsideRange(v.reasonCode))
            line += OutsideInput(v.reasonCode, c, metric, sep) + ", where it gives "
                + (c.Model1991 ? "RWL 0" : "no AL");
        else
            line += std::string(c.Model1991 ? "RWL " : "AL ")
                + LimitText(std::isfinite(c.Limit) ? c.Limit : 0.0, metric, sep)
                + (v.notSustainable ? ", not sustainable under a load" : "");
    } else if (c.Model1991) {
        line = "RWL " + LimitText(c.Limit, metric, sep) + ", LI "
            + (v.index ? Index(*v.index, sep) : std::string(UndefinedNumberText)) + ": "
            + VerdictLabel(v);
    } else {
        const double mpl = 3.0 * double(c.Limit);
        line = "AL " + LimitText(c.Limit, metric, sep) + ", MPL " + LimitText(mpl, metric, sep)
            + ": the load of " + LoadText(c.LoadKg, metric, sep);
        switch (v.verdict) {
        case Verdict::BelowAl:
            line += " is below the AL";
            break;
        case Verdict::AlToMpl:
            line += " lies between them";
            break;
        // JudgeTask yields three assessable verdicts for this model and NotAssessable was handled
        // above, so what remains here is AboveMpl.
        default:
            line += " is at or above the MPL";
            break;
        }
    }
    if (c.Model1991 && c.CutOffs)
        line += " (cut-offs applied)";
    return line;
}

// Tells how the frequency multiplier is obtained: a formula with Fmax outside the 1991 model, a
// table lookup within it. Indices outside the label arrays are shown as "?" instead of being used
// to read them.
std::string FrequencyRule(const TLiftTask& c, bool metric, std::string_view sep)
{
    const int index = c.FrequencyIndex;
    const bool listed = index >= 0 && index < FrequencyCount;
    const std::string frequency = listed ? std::string(FrequencyLabels[size_t(index)]) : "?";
    const std::string unit = frequency == "1" ? " lift/min" : " lifts/min";
    if (!c.Model1991) {
        if (index <= 2)
            return "1 up to 1 lift/min";
        // Fmax starts at 18 above the reference height and at 15 at or below it, less 3 for
        // duration index 0. V = 100 cm with that duration gives 18 - 3 = 15. A V equal to the
        // reference height takes the 15 here, whereas the table text below puts it on the ">="
        // side.
        const double fmax = (double(c.V) > ReferenceHeight ? 18.0 : 15.0) - (c.DurationIndex == 0 ? 3.0 : 0.0);
        return "1 - F/Fmax, F " + frequency + unit + ", Fmax " + FormatShortest(fmax, sep);
    }
    const bool durationListed = c.DurationIndex >= 0 && c.DurationIndex < DurationCount;
    const std::string duration
        = durationListed ? std::string(DurationLabels[size_t(c.DurationIndex)]) + " h" : "?";
    const std::string height = metric ? "75 cm" : FormatFixed(ReferenceHeight / CmPerInch, 0, 1, sep) + " in";
    return "table: " + frequency + unit + ", " + duration + ", V "
        + (AtOrAboveReferenceHeight(c.V) ? ">= " : "< ") + height;
}

// Builds a lift record from one task of a job and checks it at both ends where they apply. The
// cut-off flag has to be set before ComputeLimit, because it changes the multipliers and so the
// limit.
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
    // Returns a pointer into the local vector, or null when CheckEnds left that end out, as it
    // does with the destination under the 1981 guideline.
    const auto at = [&](LiftEnd end) -> TaskCheck* {
        for (EndCheck& c : checks)
            if (c.end == end)
                return &c.check;
        return nullptr;
    };
    // Relies on CheckEnds always listing the origin. The merged check keeps the origin's limiting
    // factor and reach values even when the destination governs; only findings are taken over from
    // the destination.
    TaskCheck check = std::move(*at(LiftEnd::Origin));
    // Destination findings go after those of the origin, so mostSevere prefers the origin's when
    // severities are equal. The prefix in the message is what tells the two ends apart.
    if (const TaskCheck* destination = at(LiftEnd::Destination))
        for (const TaskFinding& finding : destination->findings)
            if (finding.code != "D_ENDS_MISMATCH") // said once, it concerns both ends
                check.findings.push_back({ finding.code, finding.severity,
                    "At the destination: " + finding.message });
    return check;
}

// The governing end decides, unless it is within the limit while the other end holds a "limit"
// finding; then the other end's verdict is returned. The end field records which one was used, so
// that callers word the matching record.
TaskVerdict JudgeEnds(const ComputedEnds& ends, const std::vector<EndCheck>& checks)
{
    // Falls back to the first check when the end is not listed, so checks must not be empty.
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
    // Wrapping the one check in a vector lets HoldsLimitFinding apply its rule to this end alone.
    const std::vector<EndCheck> otherOnly { EndCheck { other, checkAt(other) } };
    if (!HoldsLimitFinding(otherOnly))
        return verdict;
    TaskVerdict atOther = JudgeTask(ends.at(other), checkAt(other));
    atOther.end = other;
    if (atOther.withinLimit()) {
        // Each "limit" finding makes its own end's verdict one outside the limit; this guards
        // the rule should a new finding not.
        atOther.verdict = Verdict::NotAssessable;
        // The test for an empty reason keeps the first "limit" finding and leaves alone a reason
        // JudgeTask has already given.
        for (const TaskFinding& finding : checkAt(other).findings)
            if (finding.severity == FindingSeverity::Limit && atOther.reason.empty()) {
                atOther.reasonCode = finding.code;
                atOther.reason = finding.message;
            }
    }
    return atOther;
}

// A "limit" finding matters only while the index is below 1: 0.8 with such a finding gives
// "not_assessable" and without one "nominal", but 1.4 gives "above_1" either way. The value is
// read only when the kind is Number.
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

// The checks must be in the order of the job's tasks, because limited stores positions that
// JobVerdictSentence uses to look up names. Without steps, governing stays unset.
JobVerdict JudgeJob(const CompositeResult& result, const std::vector<TaskCheck>& checks)
{
    JobVerdict verdict;
    verdict.cli = result.CLI;
    if (!result.Steps.empty())
        verdict.governing = result.Steps.front().Task;
    // Looking at the most severe finding is enough, as Limit is the highest severity. A task
    // without findings gives null and is passed over.
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const TaskFinding* most = checks[i].mostSevere();
        if (most && most->severity == FindingSeverity::Limit)
            verdict.limited.push_back(i);
    }
    return verdict;
}

// The branches go from worst to best, so "below 1" is said only when no task holds a "limit"
// finding. The governing task is added whatever the outcome.
std::string JobVerdictSentence(const JobVerdict& v, const CompositeJob& job, std::string_view sep)
{
    const auto name = [&](std::size_t i) {
        // A position past the end of the job's tasks is treated like an empty name. Positions
        // count from 0 and the text from 1, so an unnamed task at position 2 reads "task 3".
        const std::string& n = i < job.Tasks.size() ? job.Tasks[i].Name : std::string();
        return n.empty() ? "task " + std::to_string(i + 1) : n;
    };
    std::string text = "Composite lifting index CLI = " + FormatJobIndex(v.cli, 2, sep);
    // The same boundary as a single task's: 1 itself is at the limit.
    if (v.notSustainable())
        text += ": not sustainable, the job is above the limit.";
    else if (v.cli.exceedsOne())
        text += ": 1 or more, the job is at or above the limit.";
    else if (!v.limited.empty()) {
        text += ": not assessable as below the limit, for a finding of severity \"limit\" holds for ";
        for (std::size_t k = 0; k < v.limited.size(); ++k)
            text += (k > 0 ? ", " : "") + name(v.limited[k]);
        text += ".";
    } else if (v.cli.isNumber())
        text += ": below 1, the job is below the limit.";
    else
        text += ": undefined, the job cannot be judged.";
    if (v.governing)
        text += " The task of rank 1 (the highest STLI), where the CLI starts: " + name(*v.governing)
            + ".";
    return text;
}

// Returns an empty string when no cut-offs apply. The figures are written into the sentence and
// not read from Range1991, so a change of those ranges has to be repeated here.
std::string CutOffsSentence(const TLiftTask& c)
{
    if (!c.Model1991 || !c.CutOffs)
        return {};
    return "The equation's cut-offs are applied: HM, VM, DM and AM are 0 beyond H 63 cm, V 175 "
           "cm, D 175 cm and A 135 degrees.";
}

// Like VerdictLine, needs the record v was judged from. Assessable verdicts return from the
// switch; the rest explains why no verdict is given, in the same two cases as JudgeTask: an input
// outside the range, or no usable limit.
std::string VerdictSentence(
    const TaskVerdict& v, const TLiftTask& c, bool metric, std::string_view sep)
{
    const std::string li = v.index ? "LI = " + Index(*v.index, sep) : std::string();
    switch (v.verdict) {
    case Verdict::Nominal:
        return li
            + ", below 1: nominal. The load is below the recommended weight limit for nearly "
              "all healthy workers.";
    case Verdict::Above1:
        return li
            + ", 1 or more and below 3: increased risk for some workers. Redesign of the task "
              "is advised.";
    case Verdict::Above3:
        return li + ", 3 or more: high risk for most workers. The task should be redesigned.";
    case Verdict::BelowAl:
        return "The load is below the action limit (AL): acceptable for most workers.";
    case Verdict::AlToMpl:
        return "The load is at or above the action limit (AL) and below the maximum "
               "permissible limit (MPL): administrative controls are required.";
    case Verdict::AboveMpl:
        return "The load is at or above the maximum permissible limit (MPL): unacceptable, "
               "engineering controls are required.";
    case Verdict::NotAssessable:
        break;
    }

    const std::string limitName = c.Model1991 ? "RWL" : "AL";
    const std::string model = c.Model1991 ? "equation" : "guideline";
    std::string text;
    if (IsOutsideRange(v.reasonCode)) {
        text = "Not assessable: the task lies outside the " + model + ". " + v.reason + " ";
        text += c.Model1991
            ? "The equation gives RWL = 0 there: the task must be redesigned or assessed "
              "another way."
            : "The task must be redesigned or assessed another way.";
        // With the cut-offs applied the record holds the 0; the formulas as written are
        // worked out apart.
        TLiftTask written = c;
        // The flag must be cleared before recomputing, or the limit would stay 0. The work is done
        // on a copy, so the caller's record keeps its cut-offs. Without cut-offs, the limit
        // already in the record is used.
        if (c.CutOffs) {
            written.CutOffs = false;
            ComputeLimit(written);
        }
        const std::optional<double> index = LiftingIndex(written.LoadKg, written.Limit);
        // The formulas themselves can also end at 0 or below far outside the range; the reference
        // sentence is then left out.
        if (std::isfinite(double(written.Limit)) && written.Limit > 0) {
            text += " For reference only, the formulas as written give " + limitName + " = "
                + LimitText(written.Limit, metric, sep);
            if (index)
                text += (c.Model1991 ? " and LI = " : " and load / AL = ") + Index(*index, sep);
            text += ".";
        }
        return text;
    }
    // Covers limits that are zero, negative or not finite, the last shown as 0. Infinity is
    // mentioned only with a load above 0; without one the sentence ends at the conditions.
    text = "Not assessable: " + limitName + " = " + LimitText(std::isfinite(c.Limit) ? c.Limit : 0.0, metric, sep)
        + ", no load may be lifted under these conditions";
    text += v.notSustainable ? ": not sustainable, the index is infinite." : ".";
    text += " The task must be redesigned or assessed another way.";
    return text;
}
