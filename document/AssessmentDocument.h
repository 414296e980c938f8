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
};
