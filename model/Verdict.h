#pragma once

#include "CompositeJob.h"
#include "LiftTask.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TaskCheck;

// The verdict on a computed task, the one every surface outside the seed's own boxes gives:
// the report, the Task Check, the status bar, the command line and the job.

// The boundary, the one the Dialog View and the limit chart colour by: a load equal to the limit
// is at the limit, not below it (LI = 1.00 is red, as is a load equal to the AL or the MPL).
inline bool BelowLimit(double load, double limit) { return load < limit; }

enum class Verdict {
    Nominal, // 1991: LI below 1
    Above1, // 1991: LI 1 or more, below 3
    Above3, // 1991: LI 3 or more
    BelowAl, // 1981: the load below the AL
    AlToMpl, // 1981: at or above the AL, below the MPL
    AboveMpl, // 1981: at or above the MPL
    NotAssessable, // an input outside the equation's ranges, or no limit above 0
};

struct TaskVerdict {
    Verdict verdict = Verdict::NotAssessable;
    bool model1991 = true;
    // LI, or load / AL under 1981, where it is a number.
    std::optional<double> index;
    // No limit above 0 under a load: the index is infinite, not merely undefined.
    bool notSustainable = false;
    // For NotAssessable: the code and sentence of the finding that makes it so.
    std::string_view reasonCode;
    std::string reason;
    // The end the verdict speaks for, where the task has a destination the guideline uses.
    std::optional<LiftEnd> end;

    // Nominal or below the AL: the only verdicts a surface may show as within the limit.
    bool withinLimit() const { return verdict == Verdict::Nominal || verdict == Verdict::BelowAl; }
};

// "nominal", "above_1", "above_3", "below_al", "al_to_mpl", "above_mpl", "not_assessable".
std::string_view VerdictCode(Verdict verdict);

// True for a finding that says an input lies outside the ranges the guideline covers.
bool IsOutsideRange(std::string_view findingCode);

// The verdict of a computed record and its check (the check of the same record).
TaskVerdict JudgeTask(const TLiftTask& computed, const TaskCheck& check);

// A few words for a status line or a table cell: "nominal (LI below 1)", "LI 1 or more",
// "not assessable", ...
std::string VerdictLabel(const TaskVerdict& verdict);

// The verdict as sentences, in the user's units and separator: what the index means and, where
// the task is not assessable, why, what the equation gives there and, labelled as such, what
// the formulas as written give.
std::string VerdictSentence(const TaskVerdict& verdict, const TLiftTask& computed, bool metric,
    std::string_view decimalSeparator);

// One line for a status bar: the limit by name and value, the index and the verdict, and
// whether the cut-offs are applied. "RWL 20.24 kg, LI 0.49: nominal (LI below 1)"; "AL 14.25 kg,
// MPL 42.76 kg: the load of 20.0 kg lies between them"; "Not assessable by the equation: H beyond
// 63 cm, where it gives RWL 0".
std::string VerdictLine(const TaskVerdict& verdict, const TLiftTask& computed, bool metric,
    std::string_view decimalSeparator);

// "The equation's cut-offs are applied: ..." where they are, else nothing.
std::string CutOffsSentence(const TLiftTask& computed);

// How FM was found: "1 - F/Fmax, Fmax 12" under 1981 ("1 up to 1 lift/min" there), "table:
// 3 lifts/min, <= 1 h, V < 75 cm" under 1991.
std::string FrequencyRule(const TLiftTask& computed, bool metric, std::string_view decimalSeparator);

// The check of one task of a job, as a single task with the job's duration gets it (its
// frequency the nearest of the list's). A task with a destination the equation uses has the
// findings of both ends, the destination's told as such ("At the destination: ...").
TaskCheck CheckJobTask(const CompositeTask& task, int durationIndex, bool cutOffs, bool metric,
    std::string_view decimalSeparator);

// A limit: "14.25 kg", or "31.35 lb (14.25 kg)" in imperial units; two decimals wherever a limit
// is told, so that one value reads the same everywhere.
std::string LimitText(double kg, bool metric, std::string_view decimalSeparator);
// A load, with one decimal: "20.0 kg", or "44.0 lb (20.0 kg)".
std::string LoadText(double kg, bool metric, std::string_view decimalSeparator);

struct ComputedEnds;
struct EndCheck;

// The verdict of a task with both its ends: the governing end's, unless a finding of severity
// "limit" holds at the other end the guideline uses, which then gives the verdict (never within
// the limit). `checks` is CheckEnds of the same ends. Every surface that judges a task with a
// destination calls this, so that one rule holds everywhere.
TaskVerdict JudgeEnds(const ComputedEnds& ends, const std::vector<EndCheck>& checks);

// The verdict on a job: its CLI, whether it can be sustained, the task its CLI starts from (rank
// 1, the highest STLI), and the tasks one of whose findings is of severity "limit".
struct JobVerdict {
    JobIndex cli;
    std::optional<std::size_t> governing; // index into the job's tasks
    std::vector<std::size_t> limited; // tasks holding a "limit" finding, in the job's order

    bool notSustainable() const { return cli.kind == JobIndex::Kind::NotSustainable; }
    // A CLI below 1 and no task with a "limit" finding: the only job a surface may call
    // within the limit (green).
    bool withinLimit() const { return cli.isNumber() && cli.value < 1 && limited.empty(); }
    // "nominal", "above_1", "above_3" (a job that cannot be sustained is one) or
    // "not_assessable" (an undefined CLI, or a task with a "limit" finding under a CLI below 1).
    std::string_view code() const;
};

// `checks` holds CheckJobTask of each task, in the job's order.
JobVerdict JudgeJob(const CompositeResult& result, const std::vector<TaskCheck>& checks);

// "CLI = 0.85: below 1, the job is below the limit." with the governing task and, where it
// applies, why the job is not called below the limit.
std::string JobVerdictSentence(
    const JobVerdict& verdict, const CompositeJob& job, std::string_view decimalSeparator);
