#pragma once

#include "LiftEnds.h"
#include "LiftTask.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The guard-rails of a lift task: where the guideline in force does not apply as computed,
// which multiplier limits, and what alone would bring the load within the limit. Nothing here
// changes a computed value; it is said beside the results.

enum class FindingSeverity {
    Info, // the program treats the input as the guideline does
    Warning, // an input outside the guideline's assumptions, or the load over the first limit
    Limit, // the guideline allows no load here, or the risk is high
};

// "info", "warning", "limit".
std::string_view SeverityName(FindingSeverity severity);

struct TaskFinding {
    std::string_view code; // stable, e.g. "H_ABOVE_MAX"
    FindingSeverity severity = FindingSeverity::Info;
    std::string message; // one plain sentence in the user's units
};

struct LimitingFactor {
    LiftFactor factor = LiftFactor::H;
    std::string_view multiplier = "HM";
    float value = 1; // the multiplier
    std::string input; // "H = 50 cm", "1 lift/min for <= 2 hours", "Fair coupling"
    std::string text; // "HM = 0.50 at H = 50 cm"
};

// One way to bring the load within the limit, by changing one input alone.
struct ReachValue {
    // cm, degrees or kg; nothing when this input alone cannot do it. Checked by recomputing
    // the task with this value: the index is then 1 or just below.
    std::optional<float> value;
    std::string text; // "H = 39.5 cm", or "not reachable by this factor alone"
    std::string explanation; // one sentence
};

struct ReachLimit {
    ReachValue h, v, d, a, load;
};

struct TaskCheck {
    std::vector<TaskFinding> findings; // in a fixed order: H, V, D, A, F, load, limit
    LimitingFactor limiting;
    // Only while the load is not below the limit (LI of 1 or more, or the load at or above the AL).
    std::optional<ReachLimit> toReachLimit;

    // The first finding of the highest severity, or null when there is none.
    const TaskFinding* mostSevere() const;
};

// Checks a task under the guideline it names (Model1991). The derived fields are recomputed
// on a copy, so a record whose inputs were just edited is checked as it stands. Lengths are told in cm or inches, loads in kg or lb, with the
// given decimal separator.
TaskCheck CheckTask(
    const TLiftTask& task, bool metricUnits, std::string_view decimalSeparator = ".");

// ComputeLimit applied to a copy of the record.
TLiftTask ComputedCopy(const TLiftTask& task);

// The check of each end of a task that has a destination.
struct EndCheck {
    LiftEnd end = LiftEnd::Origin;
    TaskCheck check;
};

// D against the travel between the ends: a warning (D_ENDS_MISMATCH) when they differ by more
// than EndsTravelTolerance, nothing otherwise.
std::optional<TaskFinding> CheckEndsTravel(const TLiftTask& task,
    const LiftDestination& destination, bool metricUnits, std::string_view decimalSeparator = ".");

// Each end the guideline in force uses, the governing end first: the origin alone without a
// destination or under the 1981 guideline. With a destination, each end's findings end with the
// travel finding, which concerns both.
std::vector<EndCheck> CheckEnds(
    const ComputedEnds& ends, bool metricUnits, std::string_view decimalSeparator = ".");

// A finding of severity "limit" holds at one of the ends: no verdict may then call the task
// within the limit.
bool HoldsLimitFinding(const std::vector<EndCheck>& checks);
