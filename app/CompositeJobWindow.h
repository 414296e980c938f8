#pragma once

#include "model/CompositeJob.h"

#include <QWidget>

#include <optional>

class CompositeTaskModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class TForm1;

// Tools > Composite Job...: a window of its own, beside the main window, that edits CurrentJob
// (a job of several lifting tasks) and shows its composite lifting index step by step, live.
class CompositeJobWindow : public QWidget {
public:
    explicit CompositeJobWindow(TForm1* form);

    CompositeTaskModel* taskModel() const { return m_model; }

    QComboBox* cbDuration = nullptr;
    QTableView* tvTasks = nullptr;
    QTableWidget* twSteps = nullptr;
    QLabel* lCli = nullptr;
    QLabel* lStatus = nullptr;
    QPushButton* bAddCurrent = nullptr;
    QPushButton* bDuplicate = nullptr;
    QPushButton* bRemove = nullptr;
    QPushButton* bMoveUp = nullptr;
    QPushButton* bMoveDown = nullptr;
    QPushButton* bEditInMain = nullptr;
    QPushButton* bUpdateFromMain = nullptr;
    QPushButton* bCopy = nullptr;
    QPushButton* bExportCsv = nullptr;

    void AddCurrentTask();
    void DuplicateTask();
    void RemoveTask();
    void MoveTaskUp();
    void MoveTaskDown();
    void EditInMainWindow();
    void UpdateFromMainWindow();
    // The tables as tab-separated text on the clipboard.
    void CopyAsText();
    void ExportCsvClick();
    // Writes the tables as CSV, atomically; false with the reason when the file cannot be written.
    bool ExportCsv(const QString& fileName, QString& error);

    // CurrentJob was replaced from outside (a file was read).
    void Reload();

    // Shows the window beside the main window the first time, and raises it.
    void ShowBesideMainWindow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void showResult();
    void updateButtons();
    int currentRow() const;
    void selectRow(int row);
    void moveTask(int offset);
    // The main window's record as it stands: from the Dialog View, its fields are read first.
    bool readMainWindowTask();

    TForm1* m_form = nullptr;
    CompositeTaskModel* m_model = nullptr;
    bool m_placed = false;
};

// Adds Tools > Composite Job... (Ctrl+J) to the main window's menu bar.
void InstallCompositeJobMenu(TForm1& form);
// The main window's Composite Job window, created on first use.
CompositeJobWindow& CompositeJobWindowOf(TForm1& form);

// The job as the assessment file keeps it: none while it has no task.
std::optional<CompositeJob> JobInPlace();
// Puts an assessment's job (none: an empty one) in place, and shows it in the Composite Job
// window if that is open.
void ApplyJob(TForm1& form, const std::optional<CompositeJob>& job);
