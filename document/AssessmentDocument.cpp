#include "AssessmentDocument.h"

AssessmentDocument::AssessmentDocument()
    : LiftTask(DefaultLiftTask())
    , Details(NewAssessment().details)
{
}

Assessment AssessmentDocument::assessment() const
{
    Assessment a;
    a.details = Details;
    a.model1991 = LiftTask.Model1991;
    a.metricUnits = LiftTask.MetricUnits;
    a.cutOffs = LiftTask.CutOffs;
    a.task = TaskFromLiftTask(LiftTask);
    a.energy = Energy;
    if (!Job.Tasks.empty())
        a.job = Job;
    return a;
}

void AssessmentDocument::setAssessment(const Assessment& a)
{
    Details = a.details;
    PutTaskInto(a.task, LiftTask);
    LiftTask.Model1991 = a.model1991;
    LiftTask.MetricUnits = a.metricUnits;
    LiftTask.CutOffs = a.cutOffs;
    ComputeLimit(LiftTask);
    Energy = a.energy;
    Job = a.job.value_or(CompositeJob {});
    Replaced();
}
