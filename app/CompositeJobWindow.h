#pragma once

#include "model/CompositeJob.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>

class AssessmentDocument;
class CompositeEndsEditor;
class CompositeTaskModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

// What the Composite Job window asks of the main window: to read what is typed in its Dialog
// View into the document's task (false after a field's message), to show the task just put
// into the document, and where to open beside.
struct MainWindowLink {
    QWidget* window = nullptr;
    std::function<bool()> readTypedTask;
    std::function<void()> showTask;
};

// Tools > Composite Job...: a window of its own, beside the main window, that edits the
// document's job (a job of several lifting tasks) and shows its composite lifting index step
// by step, live.
class CompositeJobWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CompositeJobWindow)

public:
    CompositeJobWindow(AssessmentDocument& document, MainWindowLink main, QWidget* parent);

    CompositeTaskModel* taskModel() const { return m_model; }

    QComboBox* cbDuration = nullptr;
    QTableView* tvTasks = nullptr;
    QTableWidget* twSteps = nullptr;
    QLabel* lCli = nullptr;
    // The job's verdict in words, under the CLI.
    QLabel* lJobVerdict = nullptr;
    // Each task's findings as text, under the table: a screen reader reads them as they are.
    QLabel* lTaskFindings = nullptr;
    QLabel* lStatus = nullptr;
    // The chosen task's destination and control switch, and the end that governs it.
    CompositeEndsEditor* EndsEditor = nullptr;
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

    // The document's job was replaced from outside (a file was read).
    void Reload();

    // Shows the window beside the main window the first time, and raises it.
    void ShowBesideMainWindow();

    // The fixed texts in the language in force, and the tables' and the verdict's anew.
    void retranslate();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    // A one-line message tells what the last command did; the next edit of the job ends it.
    void clearMessageAtNextEdit();
    void showResult();
    void showVerdict(const CompositeResult& result);
    void updateButtons();
    int currentRow() const;
    void selectRow(int row);
    void moveTask(int offset);
    // The main window's record as it stands: from the Dialog View, its fields are read first.
    bool readMainWindowTask();

    QLabel* m_durationLabel = nullptr;
    QLabel* m_help = nullptr;
    QPushButton* m_close = nullptr;
    AssessmentDocument& m_document;
    MainWindowLink m_main;
    CompositeTaskModel* m_model = nullptr;
    bool m_placed = false;
};
