/*
 * Copies a task's inputs between AssessmentTask and the TLiftTask record, value for value without
 * conversion, and makes the default assessment with today's date.
 */
#include "Assessment.h"

#include "model/LiftTask.h"

#include <QDate>

AssessmentTask TaskFromLiftTask(const TLiftTask& t)
{
    // Filled by position, so the order must follow AssessmentTask's declaration.
    return { t.LoadKg, t.H, t.V, t.D, t.A, t.FrequencyIndex, t.DurationIndex, t.CouplingIndex,
        TaskEnds {} };
}

void PutTaskInto(const AssessmentTask& task, TLiftTask& t)
{
    t.LoadKg = task.loadKg;
    t.H = task.hCm;
    t.V = task.vCm;
    t.D = task.dCm;
    t.A = task.aDeg;
    t.FrequencyIndex = task.frequency;
    t.DurationIndex = task.duration;
    t.CouplingIndex = task.coupling;
}

Assessment NewAssessment()
{
    Assessment assessment;
    assessment.details.date = QDate::currentDate().toString(Qt::ISODate);
    return assessment;
}
