#pragma once

#include "model/LiftTask.h"

#include <optional>

struct AssessmentTask;

// The lift record computed for a task, by ComputeLimit as the Graphic View computes it.
TLiftTask ComputedLiftTask(const AssessmentTask& task, bool model1991);
struct Assessment;
// The assessment's task with its guideline, units and cut-offs, computed.
TLiftTask ComputedLiftTask(const Assessment& assessment);

// Load / limit, or nothing where that is undefined (a zero limit, an infinite quotient).
std::optional<double> LiftingIndex(const TLiftTask& computed);
