#pragma once

#include "model/CompositeJob.h"

#include <QGroupBox>

#include <array>

class CompositeTaskModel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;

// Under the Composite Job window's task table: the destination of the task chosen in the table,
// given or cleared, its H, V and A (cm, degrees, as the job's values), the significant-control
// switch, and which end governs the task.
class CompositeEndsEditor : public QGroupBox {
public:
    CompositeEndsEditor(
        CompositeTaskModel& model, CompositeJob& job, QTableView& tasks, QWidget* parent);

    // The chosen task as the job holds it now.
    void refresh();

    QCheckBox* cbDestination = nullptr;
    std::array<QLineEdit*, 3> eInputs {}; // H, V, A
    QCheckBox* cbControl = nullptr;
    QLabel* lGoverns = nullptr;

    void DestinationClick(bool given);
    void ControlClick(bool on);
    // Reads one field into the task; false (the field marked) when it is not a number.
    bool InputEdited(int input);

private:
    int row() const;
    void replace(const CompositeTask& task);

    CompositeTaskModel& m_model;
    CompositeJob& m_job;
    QTableView& m_tasks;
    bool m_refreshing = false;
};
