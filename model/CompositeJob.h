#pragma once

#include "LiftEnds.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A job of several lifting tasks judged together by the composite lifting index (CLI) of the
// 1991 revised lifting equation. Metric values, computed in double from the multipliers that
// ComputeLimit() uses.

struct CompositeDestination {
    double H = 25; // cm
    double V = 75; // cm
    double A = 0; // degrees

    bool operator==(const CompositeDestination&) const = default;
};

struct CompositeTask {
    std::string Name;
    double LoadKg = 0;
    double H = 25; // cm
    double V = 75; // cm
    double D = 25; // cm
    double A = 0; // degrees
    double Frequency = 1; // lifts per minute, any value >= 0
    int CouplingIndex = 0; // 0 Good, 1 Fair, 2 Poor
    // Where the load is set down (its own H, V, A; the rest shared), and whether the worker
    // must control it there.
    std::optional<CompositeDestination> Destination;
    bool SignificantControl = false;

    bool operator==(const CompositeTask&) const = default;
};

struct CompositeJob {
    int DurationIndex = 0; // into DurationLabels, for the whole job
    std::vector<CompositeTask> Tasks;

    bool operator==(const CompositeJob&) const = default;
};

// A lifting index that may not exist: a zero limit makes it infinite (the load cannot be
// lifted at that rate: not sustainable) or, with no positive load to compare, undefined.
struct JobIndex {
    enum class Kind { Number, NotSustainable, Undefined };
    Kind kind = Kind::Undefined;
    double value = 0; // meaningful for a Number only

    static JobIndex Number(double value);
    static JobIndex NotSustainable() { return { Kind::NotSustainable, 0 }; }
    static JobIndex Undefined() { return { Kind::Undefined, 0 }; }
    // load / limit, with a zero or non-finite limit classified instead of divided.
    static JobIndex Ratio(double load, double limit);

    bool isNumber() const { return kind == Kind::Number; }
    // 1 or more, or not sustainable: the task or job is at or above the limit.
    bool exceedsOne() const;
};

inline constexpr std::string_view NotSustainableText = "not sustainable";

// "%.<decimals>f" with the given separator; "not sustainable" or the undefined marker otherwise.
std::string FormatJobIndex(const JobIndex& index, int decimals, std::string_view decimalSeparator);

struct CompositeTaskResult {
    double FIRWL = 0; // kg, frequency-independent limit (FM = 1)
    double FM = 0; // for the task's own frequency
    double STRWL = 0; // kg, FIRWL x FM
    JobIndex FILI; // load / FIRWL
    JobIndex STLI; // load / STRWL
    int Rank = 0; // 1 = highest STLI
    // The end whose figures these are: with significant control at a destination, the end with
    // the lower STRWL; the origin otherwise.
    LiftEnd Governing = LiftEnd::Origin;
};

// Step k adds the task of rank k at the frequency summed over ranks 1..k.
struct CompositeStep {
    int Rank = 0;
    std::size_t Task = 0; // index into the job's tasks
    double FrequencySum = 0;
    double FMSum = 0; // of FrequencySum; the V >= 75 column only when ranks 1..k all have V >= 75
    JobIndex Increment; // step 1: STLI of rank 1
};

struct CompositeResult {
    std::vector<CompositeTaskResult> Tasks; // in the job's order
    std::vector<CompositeStep> Steps; // in rank order
    JobIndex CLI; // undefined for a job without tasks
};

// With `cutOffs`, HM, VM, DM and AM are 0 beyond the equation's ranges, as ComputeLimit() makes
// them for a record with CutOffs.
CompositeResult ComputeComposite(const CompositeJob& job, bool cutOffs = false);

// The 1991 frequency multiplier of any frequency >= 0: at a row of the table, that row; up to
// 0.2 lifts/min, the 0.2 row; between two rows, linear between them in the same column; above
// 15 (or not a number), 0.
double InterpolatedFrequencyMultiplier(
    double frequency, int durationIndex, bool atOrAboveReferenceHeight);

struct TLiftTask;

// The main window's task as a task of the job, with its list frequency in lifts per minute.
CompositeTask TaskOfLiftTask(const TLiftTask& lift, std::string name);
// The same, with the task's destination and control switch.
CompositeTask TaskOfLiftTask(const TLiftTask& lift, const TaskEnds& ends, std::string name);
// The task's destination as the main window's task holds it; a value the record still holds as
// it was put in keeps the task's own, finer value.
TaskEnds EndsOfTask(const CompositeTask& task);
void PutEndsIntoTask(const TaskEnds& ends, CompositeTask& task);
// Puts a task and the job's duration into the main window's record; a frequency between the
// list's entries goes in as the nearest entry.
void PutTaskIntoLiftTask(const CompositeTask& task, int durationIndex, TLiftTask& lift);
// Takes the main window's inputs back into a task. A value the main window still holds as it
// was put in keeps the task's own, finer value (the record holds floats and list frequencies).
void TakeTaskFromLiftTask(const TLiftTask& lift, CompositeTask& task);

// The frequency in lifts/min of an entry of FrequencyLabels; ">15" counts as 16.
double FrequencyOfIndex(int frequencyIndex);
// The entry of FrequencyLabels nearest to a frequency (a tie goes to the higher one).
int NearestFrequencyIndex(double frequency);
