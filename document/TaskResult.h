#pragma once

#include "model/LiftEnds.h"
#include "model/LiftTask.h"

#include <optional>

struct AssessmentTask;

// The lift record computed for a task, by ComputeLimit as the Graphic View computes it.
TLiftTask ComputedLiftTask(const AssessmentTask& task, bool model1991);
struct Assessment;
// The assessment's task with its guideline, units and cut-offs, computed.
TLiftTask ComputedLiftTask(const Assessment& assessment);

// Both ends of the task, each computed as a whole record; the origin is ComputedLiftTask's.
ComputedEnds ComputedTaskEnds(const AssessmentTask& task, bool model1991);

// Load / limit, or nothing where that is undefined (a zero limit, an infinite quotient).
std::optional<double> LiftingIndex(const TLiftTask& computed);
