// The assessment file of the main window: putting an assessment in place, taking it from the
// window, and the File menu's commands around them.
#include "SdimainFile.h"

#include "Autosave.h"
#include "CompositeJobWindow.h"
#include "CutOffsSetting.h"
#include "DetailsDialog.h"
#include "OutsideChanges.h"
#include "UndoCommands.h"
#include "Sdimain.h"
#include "document/AssessmentFile.h"
#include "forms/Indlg.h"
#include "model/LiftTask.h"
#include "platform/Colors.h"
#include "platform/MessageBox.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTimer>

namespace {

// Applied on reading as well as on writing, so a longer stored list is cut too. It also keeps the
// menu's numbers to a single digit.
constexpr int MaxRecentFiles = 8;
const QString RecentFilesKey = QStringLiteral("RecentFiles");

// The one local .arven file a drag carries, or nothing.
QString DroppedAssessment(const QMimeData* data)
{
    // An empty result tells eventFilter to leave the drag to the widget below. Whether the file
    // exists is not checked here; readFile reports one that cannot be read.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile()
        || !url.toLocalFile().endsWith(QLatin1String(".arven"), Qt::CaseInsensitive))
        return {};
    return url.toLocalFile();
}

} // namespace

// The assessment as data

void TForm1::ApplyAssessment(const Assessment& a) { Document.setAssessment(a); }

// Brings every view in line with a document whose assessment has been replaced. Forms that are
// made on first use are skipped while their pointers are null, and the task views come last,
// through ShowTask.
void TForm1::showDocument()
{
    CutOffs->showAssessment();
    // A form not made yet is filled from the document when it is.
    if (Energy.rgType) {
        ShowEnergyInputs();
        // The estimate shown is the one the selected activity gives, as if it had just been picked.
        Energy.pResult->setCaption(QStringLiteral("0"));
        // For an activity without a formula this leaves the caption as it is, so the 0 set just
        // before stays on display and not the previous assessment's rate.
        rgTypeClick();
    }

    // The entry form's result belongs to the assessment it was computed for.
    if (DataDlg) {
        DataDlg->Panel1->setCaption(QStringLiteral("RWL & LI"));
        DataDlg->Panel1->setFontColor(clBlack);
    }
    if (CompositeJobWin)
        CompositeJobWin->Reload();
    ShowTask();
}

// Refreshes what depends on the task alone; the cut-offs, the energy inputs and the composite job
// are left to showDocument.
void TForm1::ShowTask()
{
    if (DataDlg)
        DataDlg->ShowValues();
    UpdateFactorViews();
    // The asymmetry area follows the guideline, as when the summary switches it.
    FormResize();
    FormPaint();
}

// The file commands

AssessmentDocument& AssessmentFileCommands::document() const { return m_form.Document; }

// The order counts. The actions come first because setFile and rebuildRecentMenu use them, and
// markSaved takes the starting assessment as the state to compare with. AutosaveCopy is made last,
// so that first markSaved finds none and discards nothing. The form is the parent of this object,
// so m_form outlives its use here.
AssessmentFileCommands::AssessmentFileCommands(TForm1& form)
    : QObject(&form)
    , m_form(form)
{
    // An empty path means that the user cancelled; open and saveAs then return false.
    ChooseOpenPath = [this] {
        return QFileDialog::getOpenFileName(&m_form, tr("Open Assessment"), defaultFolder(),
            tr("ARVEN assessments (*.arven);;All files (*)"));
    };
    ChooseSavePath = [this] {
        QFileDialog dialog(
            &m_form, tr("Save Assessment As"), defaultFolder(), tr("ARVEN assessments (*.arven)"));
        dialog.setObjectName(QStringLiteral("SaveAssessmentDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets one: "job" is saved as "job.arven", which
        // DroppedAssessment will accept later.
        dialog.setDefaultSuffix(QStringLiteral("arven"));
        dialog.selectFile(
            m_path.isEmpty() ? QStringLiteral("assessment.arven") : QFileInfo(m_path).fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };

    createActions();
    watchEdits();
    m_form.installEventFilter(this);
    // Fields that take dropped text would take a dropped file's name instead of opening it.
    m_form.setAcceptDrops(true);
    filterDrops(m_form);
    History = new AssessmentHistory(m_form);
    Outside = new OutsideChanges(m_form, MaxAssessmentFileSize);
    Outside->Reload = [this] { reload(); };
    markSaved();
    AutosaveCopy = new Autosave({ [this] { return isModified(); },
                                    [this] { return document().assessment(); },
                                    [this] { return m_path; } },
        this);
}

// Puts an autosaved copy back in two layers: first the file it came from, as the saved state, then
// the copy itself as an unsaved edit of that file.
bool AssessmentFileCommands::offerRestore()
{
    return AutosaveCopy->offerRestore([this](const Autosave::Orphan& orphan) {
        // On top of the file it was based on, so that Save goes there and the mark compares
        // with it; a file that is gone or unreadable leaves the copy untitled.
        const FileStamp stamp = StampFile(orphan.source, MaxAssessmentFileSize);
        const AssessmentRead base
            = orphan.source.isEmpty() ? AssessmentRead {} : ReadAssessmentFile(orphan.source);
        m_form.ApplyAssessment(base.assessment ? *base.assessment : NewAssessment());
        setFile(base.assessment ? orphan.source : QString());
        Outside->track(m_path, stamp);
        // Has to stand between the two ApplyAssessment calls. It takes the base as the saved
        // state, so refreshModified at the end sets the mark if the copy differs from it. Called
        // after the second one, it would declare the restored work saved, and closing the window
        // would lose it without a question.
        markSaved();
        m_form.ApplyAssessment(orphan.assessment);
        History->restart();
        refreshModified();
    });
}

void AssessmentFileCommands::createActions()
{
    // The commands return whether they were carried through. A menu click has no use for that and
    // drops it, but maybeSave depends on the result of save.
    const auto create = [&](const char* name, const QString& text, const QKeySequence& keys,
                            bool (AssessmentFileCommands::*command)()) {
        auto* action = new QAction(text, &m_form);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
        return action;
    };
    New1 = create("New1", tr("&New"), QKeySequence::New, &AssessmentFileCommands::newAssessment);
    Open1 = create("Open1", tr("&Open..."), QKeySequence::Open, &AssessmentFileCommands::open);
    Reload1 = create("Reload1", tr("Re&load"), QKeySequence(), &AssessmentFileCommands::reload);
    // There is no file to read again until setFile is given a path.
    Reload1->setEnabled(false);
    Save1 = create("Save1", tr("&Save"), QKeySequence::Save, &AssessmentFileCommands::save);
    SaveAs1 = create("SaveAs1", tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        &AssessmentFileCommands::saveAs);
    Details1 = create(
        "Details1", tr("Assessment &Details..."), QKeySequence(), &AssessmentFileCommands::editDetails);

    OpenRecent1 = new QMenu(tr("Open &Recent"), &m_form);
    OpenRecent1->setObjectName(QStringLiteral("OpenRecent1"));
    // Owned by this object and not by the menu, because rebuildRecentMenu clears the menu each
    // time and QMenu::clear deletes the actions the menu owns.
    ClearRecent1 = new QAction(tr("&Clear Menu"), this);
    ClearRecent1->setObjectName(QStringLiteral("ClearRecent1"));
    connect(ClearRecent1, &QAction::triggered, this, [this] { setRecent({}); });
    rebuildRecentMenu();
}

// Lets eventFilter see a drop before the child handles it. Only children that exist now are
// covered, so a form made later has to be passed in once it is complete, as watchEntryForm does.
void AssessmentFileCommands::filterDrops(QWidget& part)
{
    for (QWidget* child : part.findChildren<QWidget*>()) {
        if (child->acceptDrops())
            child->installEventFilter(this);
    }
}

void AssessmentFileCommands::watchEntryForm(TDataDlg& form)
{
    // Typed text stays in the form until it is read, so comparing the document cannot reveal it.
    // m_typed records it in the meantime.
    form.OnTyped.connect([this] { typed(); });
    form.OnSwitched.connect([this] { refreshModified(); });
    // Compute and leaving the tab read what was typed.
    connect(form.Button1, &QPushButton::clicked, this, [this] {
        m_typed = false;
        refreshModified();
    });
    filterDrops(form);
}

void AssessmentFileCommands::watchEdits()
{
    connect(m_form.TC, &QTabBar::currentChanged, this, [this] {
        m_typed = false;
        refreshModified();
    });
    document().Changed.connect([this] { refreshModified(); });
    document().ResultsChanged.connect([this] { refreshModified(); });
}

void AssessmentFileCommands::typed()
{
    m_typed = true;
    refreshModified();
}

// The mark comes from comparing whole assessments, not from counting edits. A body mass changed
// from 70 to 75 sets it, and typing 70 again removes it, because the assessment then equals
// m_saved. Typed text not yet read counts as a change whatever its value.
void AssessmentFileCommands::refreshModified()
{
    const bool modified = m_typed || !(document().assessment() == m_saved);
    if (modified == m_modified)
        return;
    m_modified = modified;
    updateTitle();
}

// Call this after the document and the path are final, since it copies the assessment as it
// stands. The title is updated unconditionally, as the flag is set here without going through
// refreshModified.
void AssessmentFileCommands::markSaved()
{
    m_saved = document().assessment();
    m_typed = false;
    m_modified = false;
    updateTitle();
    if (AutosaveCopy)
        AutosaveCopy->discard(); // nothing unsaved is left to keep
}

// Stored as an absolute path, so it still names the same file if the working folder changes, and
// the recent list, which compares plain strings, gets one spelling for a file opened by a relative
// path.
void AssessmentFileCommands::setFile(const QString& path)
{
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    Reload1->setEnabled(!m_path.isEmpty());
    updateTitle();
}

void AssessmentFileCommands::updateTitle()
{
    if (m_path.isEmpty()) {
        // "ARVEN" as always, "ARVEN*" while there is something to lose.
        m_form.setWindowTitle(m_modified ? QStringLiteral("ARVEN[*]") : QStringLiteral("ARVEN"));
        // Set after the title, because Qt warns when a window is marked modified while its title
        // lacks the [*] placeholder.
        m_form.setWindowModified(m_modified);
        return;
    }
    // Qt replaces [*] by an asterisk while the window is modified and by nothing otherwise:
    // "job.arven* - ARVEN" or "job.arven - ARVEN".
    m_form.setWindowTitle(QStringLiteral("%1[*] - ARVEN").arg(QFileInfo(m_path).fileName()));
    m_form.setWindowModified(m_modified);
}

QString AssessmentFileCommands::defaultFolder() const
{
    if (!m_path.isEmpty())
        return QFileInfo(m_path).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

// Returns true when the caller may replace or close the current assessment: nothing was unsaved,
// it was saved, or the user gave it up. Every command that replaces the assessment must ask here
// first, because readFile does not.
bool AssessmentFileCommands::maybeSave()
{
    refreshModified();
    // An untitled assessment asks too: a job of ten tasks and its details are worth keeping.
    if (!m_modified)
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("ARVEN"),
        m_path.isEmpty()
            ? tr("The untitled assessment has unsaved changes.")
            : tr("The assessment \"%1\" has unsaved changes.").arg(QFileInfo(m_path).fileName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &m_form);
    box.setObjectName(QStringLiteral("UnsavedChangesBox"));
    box.setInformativeText(tr("Do you want to save them?"));
    box.setDefaultButton(QMessageBox::Save);
    // Enter saves, Escape cancels, Alt+D discards.
    box.button(QMessageBox::Discard)->setText(tr("&Discard"));
    switch (box.exec()) {
    case QMessageBox::Save:
        // A save that fails or is cancelled on the way returns false, which also stops the command
        // that asked.
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool AssessmentFileCommands::newAssessment()
{
    if (!maybeSave())
        return false;
    Assessment fresh = NewAssessment();
    fresh.cutOffs = DefaultCutOffs();
    m_form.ApplyAssessment(fresh);
    setFile(QString());
    Outside->track({}, {});
    History->restart();
    markSaved();
    return true;
}

bool AssessmentFileCommands::open()
{
    if (!maybeSave())
        return false;
    const QString path = ChooseOpenPath ? ChooseOpenPath() : QString();
    return !path.isEmpty() && readFile(path);
}

bool AssessmentFileCommands::openFile(const QString& path) { return maybeSave() && readFile(path); }

// m_path is read again after the question, because saving there can go through Save As and change
// it.
bool AssessmentFileCommands::reload()
{
    if (m_path.isEmpty() || !maybeSave())
        return false;
    return readFile(m_path);
}

bool AssessmentFileCommands::readFile(const QString& path)
{
    // Taken before the read: a change made while it reads is then seen as one at the next save.
    const FileStamp stamp = StampFile(path, MaxAssessmentFileSize);
    const AssessmentRead read = ReadAssessmentFile(path);
    // Nothing has been touched so far, so a file that cannot be read leaves the assessment, its
    // path and its mark as they were.
    if (!read.assessment) {
        ShowMessage(tr("The assessment was not opened. %1").arg(read.error));
        return false;
    }
    // From here the order is fixed: the assessment goes in first, setFile makes the path absolute
    // for track and addRecent, and markSaved copies the document once it holds what was read.
    m_form.ApplyAssessment(*read.assessment);
    setFile(path);
    Outside->track(m_path, stamp);
    History->restart();
    markSaved();
    addRecent(m_path);
    return true;
}

// Brings text still in the entry form into the document, so that a save includes it. Returns false
// if the form's values are not accepted; the save is then abandoned and m_typed stays set, keeping
// the mark.
bool AssessmentFileCommands::carryTypedValues()
{
    // Only text typed since the form was filled is read; the form leaves the fields it wrote
    // unread in any case.
    if (!m_typed || m_form.TC->currentIndex() != 0)
        return true;
    if (!m_form.PrepareFactorSheet())
        return false;
    m_typed = false;
    return true;
}

// An untitled assessment needs a path first. For a known file the check for outside changes comes
// before writing, since afterwards the other program's version would be gone.
bool AssessmentFileCommands::save()
{
    if (m_path.isEmpty())
        return saveAs();
    if (Outside->changedOnDisk())
        return askAboutOutsideChange();
    return saveTo(m_path);
}

bool AssessmentFileCommands::askAboutOutsideChange()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("ARVEN"),
        tr("The file \"%1\" has been changed by another program since it was opened or saved "
           "here.")
            .arg(QFileInfo(m_path).fileName()),
        QMessageBox::NoButton, &m_form);
    box.setObjectName(QStringLiteral("OutsideChangeBox"));
    box.setInformativeText(tr("Overwrite that change with the assessment in this window, or save "
                              "it as another file?"));
    QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::DestructiveRole);
    overwrite->setObjectName(QStringLiteral("Overwrite"));
    QPushButton* saveAsButton = box.addButton(tr("Save &As..."), QMessageBox::AcceptRole);
    saveAsButton->setObjectName(QStringLiteral("SaveAs"));
    box.addButton(QMessageBox::Cancel);
    // Enter thus leads to the choice that keeps the other program's version.
    box.setDefaultButton(saveAsButton);
    box.exec();
    // The buttons with their own texts are told apart by pointer, as the value exec returns does
    // not identify them. Cancel and Escape fall through to false.
    if (box.clickedButton() == overwrite)
        return saveTo(m_path);
    if (box.clickedButton() == saveAsButton)
        return saveAs();
    return false;
}

bool AssessmentFileCommands::saveAs()
{
    const QString path = ChooseSavePath ? ChooseSavePath() : QString();
    return !path.isEmpty() && saveTo(path);
}

// The one place that writes the file. Path, stamp, mark and recent list change only after the
// write has succeeded, so a failure leaves the assessment marked as unsaved.
bool AssessmentFileCommands::saveTo(const QString& path)
{
    if (!carryTypedValues())
        return false;
    QString error;
    // Taken after carryTypedValues, so it holds the typed values. The same copy serves the file
    // and the stamp, which therefore describe the same content.
    const Assessment assessment = document().assessment();
    if (!SaveAssessmentFile(path, assessment, &error)) {
        ShowMessage(tr("The assessment was not saved. %1").arg(error));
        return false;
    }
    setFile(path);
    Outside->track(m_path, StampWritten(m_path, AssessmentToJson(assessment)));
    markSaved();
    addRecent(m_path);
    return true;
}

bool AssessmentFileCommands::editDetails()
{
    DetailsDialog dialog(document().Details, &m_form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document().Details = dialog.details();
    // Raised by hand after the assignment, so that refreshModified compares again and the title
    // shows the change.
    document().Changed();
    return true;
}

QStringList AssessmentFileCommands::recentFiles() const
{
    return QSettings().value(RecentFilesKey).toStringList().mid(0, MaxRecentFiles);
}

// Moves the path to the front without duplicates: A, B, C becomes C, A, B when C is opened again.
// With eight entries stored, a new path pushes out the last one.
void AssessmentFileCommands::addRecent(const QString& path)
{
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    setRecent(files.mid(0, MaxRecentFiles));
}

void AssessmentFileCommands::setRecent(const QStringList& files)
{
    QSettings().setValue(RecentFilesKey, files);
    rebuildRecentMenu();
}

void AssessmentFileCommands::rebuildRecentMenu()
{
    OpenRecent1->clear();
    const QStringList files = recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QString text = QDir::toNativeSeparators(path);
        // A single ampersand would be taken as the mark of a shortcut letter, so "R&D.arven" would
        // lose it in the menu.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number is filled in before the path, so a path that contains "%1" is shown as it is.
        // The ampersand makes the digit the entry's key.
        QAction* action = OpenRecent1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(text));
        connect(action, &QAction::triggered, this, [this, path] {
            if (!maybeSave())
                return;
            // A file that is gone leaves the list once its message has been read.
            if (!readFile(path) && !QFileInfo::exists(path)) {
                QStringList remaining = recentFiles();
                remaining.removeAll(path);
                setRecent(remaining);
            }
        });
    }
    OpenRecent1->addSeparator();
    OpenRecent1->addAction(ClearRecent1);
    ClearRecent1->setEnabled(!files.isEmpty());
    OpenRecent1->menuAction()->setEnabled(!files.isEmpty());
}

// Returning true keeps the event from the watched widget. The filter is installed on the form and
// on children that accept drops, so Close is tested for the form itself, while drags are treated
// alike on all of them.
bool AssessmentFileCommands::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        if (watched == &m_form && !maybeSave()) {
            event->ignore();
            return true;
        }
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // One cast serves both cases, as QDragEnterEvent derives from QDragMoveEvent.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (DroppedAssessment(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedAssessment(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->acceptProposedAction();
        // The question and any message come after the drop has finished.
        QTimer::singleShot(0, this, [this, path] { openFile(path); });
        return true;
    }
    default:
        return false;
    }
}
