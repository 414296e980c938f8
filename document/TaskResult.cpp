#include "TaskResult.h"

#include "Assessment.h"

#include <cmath>

TLiftTask ComputedLiftTask(const AssessmentTask& task, bool model1991)
{
    const TLiftTask saved = LiftTask;
    LiftTask = TLiftTask {};
    InitLiftTask();
    PutTaskInto(task, LiftTask);
    LiftTask.Model1991 = model1991;
    ComputeLimit();
    const TLiftTask computed = LiftTask;
    LiftTask = saved;
    return computed;
}

std::optional<double> LiftingIndex(const TLiftTask& computed)
{
    return LiftingIndex(computed.LoadKg, computed.Limit);
}
