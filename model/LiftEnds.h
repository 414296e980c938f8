#pragma once

#include "LiftTask.h"

#include <optional>
#include <string_view>

// A lift has two ends: the origin, where the load is picked up (the task's own H, V and A), and
// the destination, where it is set down. Load, frequency, duration, coupling type and the
// travel D are shared. Under the 1991 equation, when the worker must control the load at the
// destination (re-grasp, hold or position it there), both ends are computed and the one with the
// greater lifting index, the lower limit, governs. The 1981 guideline uses the origin only.

// The destination's own measures (cm, degrees).
struct LiftDestination {
    float H = 25;
    float V = 75;
    float A = 0;

    bool operator==(const LiftDestination&) const = default;
};

// What a task holds beside its record: the destination, if any, and the control switch.
struct TaskEnds {
    std::optional<LiftDestination> Destination;
    bool SignificantControl = false;

    bool operator==(const TaskEnds&) const = default;
};

enum class LiftEnd { Origin, Destination };

// "origin", "destination": the names the files and the command line use.
std::string_view LiftEndName(LiftEnd end);
// "Origin", "Destination", in the language in force.
std::string LiftEndTitle(LiftEnd end);

// A copy of the record with the destination's H, V and A, computed by ComputeLimit.
TLiftTask AtDestination(const TLiftTask& task, const LiftDestination& destination);

// Of two computed ends, the one that governs: the destination only with significant control,
// under the 1991 equation, and a limit lower than the origin's.
LiftEnd GoverningEnd(const TLiftTask& origin, const TLiftTask& destination, bool significantControl);

// Both ends of a task, each a whole computed record.
struct ComputedEnds {
    TLiftTask Origin;
    std::optional<TLiftTask> Destination; // computed under 1981 too, where it is not used
    bool SignificantControl = false;
    LiftEnd Governing = LiftEnd::Origin;

    // The guideline in force uses the destination: there is one, under the 1991 equation.
    bool destinationUsed() const { return Destination && Origin.Model1991; }
    const TLiftTask& governing() const { return at(Governing); }
    // The destination's record where there is one, the origin's otherwise.
    const TLiftTask& at(LiftEnd end) const
    {
        return end == LiftEnd::Destination && Destination ? *Destination : Origin;
    }
};

// The task's inputs as they stand are computed on copies; the record itself is not touched.
ComputedEnds ComputeEnds(const TLiftTask& task, const TaskEnds& ends);

// The vertical travel between the ends, |V destination - V origin|.
double TravelBetweenEnds(double vOrigin, double vDestination);
// D may differ from the travel between the ends by this much before a finding says so (cm).
inline constexpr double EndsTravelTolerance = 2.5;
