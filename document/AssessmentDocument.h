#pragma once

#include "Assessment.h"
#include "model/CompositeJob.h"
#include "model/LiftEnds.h"
#include "model/LiftTask.h"
#include "model/Signal.h"

// The assessment in hand, and its one owner: the task (with its units and guideline), the job,
// the Energy tab's inputs and the details. Views and windows are handed this record and the
// signals they need; every edit goes into it, and "modified" compares what it holds with the
// record last opened or saved.
class AssessmentDocument {
public:
    AssessmentDocument();

    // The inputs, the units and the guideline; the derived fields as last computed.
    TLiftTask LiftTask;
    // The task's destination and the control switch; the record holds the origin.
    TaskEnds Ends;
    // The job of several tasks; none while it has no task.
    CompositeJob Job;
    AssessmentEnergy Energy;
    AssessmentDetails Details;

    // Which end of the lift the record holds, and so the views show. While it is the
    // destination, the record holds the destination's H, V and A, and the origin's are kept
    // aside; the other members read both ends as they stand.
    LiftEnd viewsShow() const { return m_viewsShow; }
    // Swaps the end the record holds; the destination only while there is one. Swapping there
    // and back leaves both ends bit for bit as they were.
    void showInViews(LiftEnd end);
    // The record with the origin's H, V and A, whichever end the views show.
    TLiftTask originTask() const;
    // The destination and the switch, the destination as it stands.
    TaskEnds ends() const;
    // Both ends computed afresh from the inputs as they stand.
    ComputedEnds computedEnds() const { return ComputeEnds(originTask(), ends()); }
    // Writes H, V or A of one end, wherever that end is held now.
    void setEndInput(LiftEnd end, LiftFactor factor, float value);

    // What the assessment file keeps.
    Assessment assessment() const;
    // Puts a whole assessment in place, the task computed, and says Replaced.
    void setAssessment(const Assessment& assessment);

    // A whole assessment was put in place (new, opened).
    Signal Replaced;
    // An input outside the task changed: the job, the Energy inputs, the details.
    Signal Changed;
    // The task's results were computed afresh (every repaint, the Dialog View's Compute).
    Signal ResultsChanged;

private:
    LiftEnd m_viewsShow = LiftEnd::Origin;
    LiftDestination m_originAside; // the origin's H, V, A while the record holds the destination
};
