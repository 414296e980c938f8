#pragma once

#include "document/Assessment.h"
#include "model/CompositeJob.h"
#include "model/LiftTask.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

class QAction;
class QUndoStack;
class TDataDlg;
class TForm1;

// Everything an edit can change: the task record whole (its derived fields too, so that an
// undo gives back the record bit for bit), the job, the Energy inputs and the details.
struct DocumentState {
    TLiftTask task;
    CompositeJob job;
    AssessmentEnergy energy;
    AssessmentDetails details;

    // The part that says whether anything was edited: what the file keeps.
    Assessment record() const;
};

// The name of the edit from one state to the next, as Edit > Undo shows it after "Undo ":
// "Move H to 40.0 cm" for a cursor on a curve, "Set Load to 12.5 kg", "Switch to the 1981
// Guideline", "Add a Task to the Job", "Edit the Energy Inputs"... onCurve tells a cursor moved on
// a curve from a value typed or picked. Several inputs at once are "Edit the Task".
QString DescribeEdit(const DocumentState& before, const DocumentState& after, bool onCurve);
// Which part an edit changed, when it is one field typed character by character (the Energy
// fields): successive edits of the same field are one step to undo. Empty otherwise.
QString MergeKey(const DocumentState& before, const DocumentState& after);

// Edit > Undo and Redo over every change to the assessment. Each edit path ends where the
// window already learns of a change (the document's Changed and ResultsChanged, the entry
// form's switches): there the document is compared with the state after the last step, and a
// difference becomes a step that holds both states. Undo and Redo put a state back whole and
// every view follows as after the edit; New and Open start a fresh history.
class AssessmentHistory : public QObject {
    Q_DECLARE_TR_FUNCTIONS(AssessmentHistory)

public:
    explicit AssessmentHistory(TForm1& form);

    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QUndoStack* Stack = nullptr;

    // Forgets every step: what the document holds now is where the history starts.
    void restart();
    // Takes an edit made since the last step, if there is one.
    void record();
    // Puts a state in place, as an undo or a redo does.
    void apply(const DocumentState& state);
    // Records the guideline and unit switches of the entry form, made after the history.
    void watchEntryForm(TDataDlg& form);

private:
    DocumentState current() const;

    TForm1& m_form;
    DocumentState m_last;
    bool m_applying = false;
    bool m_onCurve = false; // the edit comes from a cursor on a curve (a drag, a key)
};
