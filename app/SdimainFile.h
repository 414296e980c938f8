#pragma once

#include "document/Assessment.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class AssessmentDocument;
class AssessmentHistory;
class Autosave;
class OutsideChanges;
class QAction;
class TDataDlg;
class QMenu;
class TForm1;

// The main window's assessment file: the File menu's New, Open..., Open Recent, Save,
// Save As... and Assessment Details..., the window title with its modified mark, the question
// before unsaved changes are dropped, and files dropped on the window.
//
// "Modified" compares the document's record with what was last opened or saved (for an
// untitled assessment, with a new one), so an edit that changes nothing (a tab switch, a dialog
// left with the same value) marks nothing. Text typed into the Dialog View counts as a change
// until it is read. Unsaved work is copied aside every 30 seconds (Autosave).
class AssessmentFileCommands : public QObject {
    Q_DECLARE_TR_FUNCTIONS(AssessmentFileCommands)

public:
    explicit AssessmentFileCommands(TForm1& form);

    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QMenu* OpenRecent1 = nullptr;
    QAction* ClearRecent1 = nullptr;
    QAction* Reload1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Details1 = nullptr;

    // The file the assessment was opened from or saved to; empty while untitled.
    const QString& filePath() const { return m_path; }
    bool isModified() const { return m_modified; }

    // Each returns false when nothing was done (cancelled, or failed after its message).
    bool newAssessment();
    bool open(); // asks for the file
    bool openFile(const QString& path); // after the question about unsaved changes
    // Reads the open file again (after the question about unsaved changes).
    bool reload();
    // Writes to the open file; when someone else changed it since it was read or written, asks
    // Overwrite / Save As... / Cancel first.
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    bool editDetails();
    // Asks Save / Discard / Cancel when the assessment has unsaved changes, titled or not; true
    // to go on.
    bool maybeSave();
    // The copy of unsaved work kept aside, and the offer at start-up of one a crash left
    // behind: restored on top of the file it was based on (or as untitled), modified.
    Autosave* AutosaveCopy = nullptr;
    bool offerRestore();
    // Edit > Undo and Redo; New, Open and a restored copy start it afresh.
    AssessmentHistory* History = nullptr;
    // The open file watched for changes made by others, and the status bar's notice of one.
    OutsideChanges* Outside = nullptr;

    // Follows what is typed and switched in the entry form, made after these commands.
    void watchEntryForm(TDataDlg& form);
    // Files dropped on fields that take dropped text open, under a part of the window made
    // after these commands.
    void filterDrops(QWidget& part);

    // Re-evaluates the modified mark; every edit path of the window ends here.
    void refreshModified();
    // Takes what the window holds as the state of the file, as a save does.
    void markClean() { markSaved(); }

    QStringList recentFiles() const;

    // Where Open... and Save As... get their file name; tests replace them.
    std::function<QString()> ChooseOpenPath;
    std::function<QString()> ChooseSavePath;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void watchEdits();
    AssessmentDocument& document() const;
    bool readFile(const QString& path);
    bool askAboutOutsideChange();
    bool carryTypedValues();
    void setFile(const QString& path);
    void markSaved();
    void updateTitle();
    void addRecent(const QString& path);
    void setRecent(const QStringList& files);
    void rebuildRecentMenu();
    QString defaultFolder() const;
    void typed();

    TForm1& m_form;
    QString m_path;
    Assessment m_saved;
    bool m_modified = false;
    bool m_typed = false; // the Dialog View holds text not read yet
};
