/*
 * Fills a fresh lift record from an assessment's task and computes it, for one end or both.
 */
#include "TaskResult.h"

#include "Assessment.h"

#include <cmath>

TLiftTask ComputedLiftTask(const AssessmentTask& task, bool model1991)
{
    TLiftTask computed {};
    InitLiftTask(computed);
    PutTaskInto(task, computed);
    computed.Model1991 = model1991;
    ComputeLimit(computed);
    return computed;
}

TLiftTask ComputedLiftTask(const Assessment& a)
{
    TLiftTask computed {};
    InitLiftTask(computed);
    PutTaskInto(a.task, computed);
    // The settings go in before ComputeLimit, so that it runs on the complete record. The other
    // overload sets only the guideline, not units or cut-offs.
    computed.Model1991 = a.model1991;
    computed.MetricUnits = a.metricUnits;
    computed.CutOffs = a.cutOffs;
    ComputeLimit(computed);
    return computed;
}

ComputedEnds ComputedTaskEnds(const AssessmentTask& task, bool model1991)
{
    return ComputeEnds(ComputedLiftTask(task, model1991), task.ends);
}

std::optional<double> LiftingIndex(const TLiftTask& computed)
{
    return LiftingIndex(computed.LoadKg, computed.Limit);
}
