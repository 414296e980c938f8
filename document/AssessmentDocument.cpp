/*
 * Holds one lift whose two ends take turns in the H, V and A of a single record. m_viewsShow tells
 * which end is in LiftTask; the other waits in m_originAside or in Ends.Destination, and the
 * methods consult it before they read or write an end.
 */
#include "AssessmentDocument.h"

AssessmentDocument::AssessmentDocument()
    : LiftTask(DefaultLiftTask())
    , Details(NewAssessment().details)
{
}

namespace {

LiftDestination EndOf(const TLiftTask& t) { return { t.H, t.V, t.A }; }

void PutEnd(const LiftDestination& end, TLiftTask& t)
{
    t.H = end.H;
    t.V = end.V;
    t.A = end.A;
}

} // namespace

void AssessmentDocument::showInViews(LiftEnd end)
{
    if (end == m_viewsShow || (end == LiftEnd::Destination && !Ends.Destination))
        return;
    if (end == LiftEnd::Destination) {
        m_originAside = EndOf(LiftTask);
        PutEnd(*Ends.Destination, LiftTask);
    } else {
        // Edits made while the destination was shown are in the record alone, so they are saved
        // before the origin overwrites them.
        Ends.Destination = EndOf(LiftTask);
        PutEnd(m_originAside, LiftTask);
    }
    m_viewsShow = end;
}

TLiftTask AssessmentDocument::originTask() const
{
    TLiftTask origin = LiftTask;
    if (m_viewsShow == LiftEnd::Destination)
        PutEnd(m_originAside, origin);
    return origin;
}

TaskEnds AssessmentDocument::ends() const
{
    TaskEnds ends = Ends;
    if (m_viewsShow == LiftEnd::Destination)
        ends.Destination = EndOf(LiftTask);
    return ends;
}

void AssessmentDocument::setEndInput(LiftEnd end, LiftFactor factor, float value)
{
    const auto put = [&](float& h, float& v, float& a) {
        (factor == LiftFactor::V ? v : factor == LiftFactor::A ? a : h) = value;
    };
    if (end == m_viewsShow) {
        put(LiftTask.H, LiftTask.V, LiftTask.A);
    } else if (end == LiftEnd::Origin) {
        put(m_originAside.H, m_originAside.V, m_originAside.A);
    } else {
        // The record holds the origin here, so a new destination starts as its copy and then
        // differs in the one input written.
        if (!Ends.Destination)
            Ends.Destination = EndOf(LiftTask);
        put(Ends.Destination->H, Ends.Destination->V, Ends.Destination->A);
    }
}

Assessment AssessmentDocument::assessment() const
{
    Assessment a;
    a.details = Details;
    a.model1991 = LiftTask.Model1991;
    a.metricUnits = LiftTask.MetricUnits;
    a.cutOffs = LiftTask.CutOffs;
    a.task = TaskFromLiftTask(originTask());
    a.task.ends = ends();
    a.energy = Energy;
    if (!Job.Tasks.empty())
        a.job = Job;
    return a;
}

void AssessmentDocument::setAssessment(const Assessment& a)
{
    Details = a.details;
    // Set directly: showInViews would swap old values into the new assessment.
    m_viewsShow = LiftEnd::Origin;
    PutTaskInto(a.task, LiftTask);
    Ends = a.task.ends;
    LiftTask.Model1991 = a.model1991;
    LiftTask.MetricUnits = a.metricUnits;
    LiftTask.CutOffs = a.cutOffs;
    // Needs the inputs, guideline and cut-offs in place, and must precede Replaced, whose
    // listeners may read the results.
    ComputeLimit(LiftTask);
    Energy = a.energy;
    Job = a.job.value_or(CompositeJob {});
    Replaced();
}
