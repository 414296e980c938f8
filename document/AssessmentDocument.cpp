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
    a.task = TaskFromLiftTask(LiftTask);
    a.task.ends = Ends;
    a.energy = Energy;
    if (!Job.Tasks.empty())
        a.job = Job;
    return a;
}

void AssessmentDocument::setAssessment(const Assessment& a)
{
    Details = a.details;
    PutTaskInto(a.task, LiftTask);
    Ends = a.task.ends;
    LiftTask.Model1991 = a.model1991;
    LiftTask.MetricUnits = a.metricUnits;
    ComputeLimit(LiftTask);
    Energy = a.energy;
    Job = a.job.value_or(CompositeJob {});
    Replaced();
}
