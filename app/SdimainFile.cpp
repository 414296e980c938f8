// The assessment file of the main window: putting an assessment in place, taking it from the
// window, and the File menu's commands around them.
#include "SdimainFile.h"

#include "CompositeJobWindow.h"
#include "DetailsDialog.h"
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

constexpr int MaxRecentFiles = 8;
const QString RecentFilesKey = QStringLiteral("RecentFiles");

// The one local .arven file a drag carries, or nothing.
QString DroppedAssessment(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile()
        || !url.toLocalFile().endsWith(QLatin1String(".arven"), Qt::CaseInsensitive))
        return {};
    return url.toLocalFile();
}

// A function of a form slot run, and then one more step after it.
void Then(std::function<void()>& slot, std::function<void()> next)
{
    slot = [first = std::move(slot), next = std::move(next)] {
        if (first)
            first();
        next();
    };
}

} // namespace

// The assessment as data

Assessment TForm1::AssessmentInPlace() const
{
    Assessment a;
    if (Document)
        a.details = Document->details;
    a.model1991 = LiftTask.Model1991;
    a.metricUnits = LiftTask.MetricUnits;
    a.task = TaskFromLiftTask(LiftTask);
    const TEnergyControls& e = Energy;
    a.energy.bodyMass = e.eBM->text();
    a.energy.male = e.rgSex->itemIndex() == 1;
    a.energy.liftLoad = e.eLoad->text();
    a.energy.liftLowerHeight = e.eHl->text();
    a.energy.liftUpperHeight = e.eHh->text();
    a.energy.stoop = e.RadioButton2->isChecked();
    a.energy.pushDistance = e.eHorMov->text();
    a.energy.pushForce = e.eHorforce->text();
    a.energy.walkSpeed = e.eSpeed->text();
    a.energy.walkGrade = e.eGrade->text();
    a.energy.walkTime = e.eT->text();
    a.energy.activity = e.rgType->itemIndex();
    a.job = JobInPlace();
    return a;
}

void TForm1::ApplyAssessment(const Assessment& a)
{
    if (Document)
        Document->details = a.details;
    LiftTask.MetricUnits = a.metricUnits;

    TEnergyControls& e = Energy;
    e.eBM->setText(a.energy.bodyMass);
    e.rgSex->setItemIndex(a.energy.male ? 1 : 0);
    e.eLoad->setText(a.energy.liftLoad);
    e.eHl->setText(a.energy.liftLowerHeight);
    e.eHh->setText(a.energy.liftUpperHeight);
    (a.energy.stoop ? e.RadioButton2 : e.RadioButton1)->setChecked(true);
    e.eHorMov->setText(a.energy.pushDistance);
    e.eHorforce->setText(a.energy.pushForce);
    e.eSpeed->setText(a.energy.walkSpeed);
    e.eGrade->setText(a.energy.walkGrade);
    e.eT->setText(a.energy.walkTime);
    e.rgType->setItemIndex(a.energy.activity);
    // The estimate shown is the one the selected activity gives, as if it had just been picked.
    e.pResult->setCaption(QStringLiteral("0"));
    rgTypeClick();

    // The entry form's result belongs to the assessment it was computed for.
    DataDlg->Panel1->setCaption(QStringLiteral("RWL & LI"));
    DataDlg->Panel1->setFontColor(clBlack);
    ApplyJob(*this, a.job);
    ApplyTask(a.task, a.model1991);
}

void TForm1::ApplyTask(const AssessmentTask& task, bool model1991)
{
    PutTaskInto(task, LiftTask);
    LiftTask.Model1991 = model1991;
    DataDlg->ShowValues();
    UpdateFactorViews();
    // The asymmetry area follows the guideline, as when the summary switches it.
    FormResize();
    FormPaint();
}

void TForm1::createFileCommands() { Document = new AssessmentDocument(*this); }

// The document

AssessmentDocument::AssessmentDocument(TForm1& form)
    : QObject(&form)
    , m_form(form)
{
    ChooseOpenPath = [this] {
        return QFileDialog::getOpenFileName(&m_form, tr("Open Assessment"), defaultFolder(),
            tr("ARVEN assessments (*.arven);;All files (*)"));
    };
    ChooseSavePath = [this] {
        QFileDialog dialog(
            &m_form, tr("Save Assessment As"), defaultFolder(), tr("ARVEN assessments (*.arven)"));
        dialog.setObjectName(QStringLiteral("SaveAssessmentDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("arven"));
        dialog.selectFile(
            m_path.isEmpty() ? QStringLiteral("assessment.arven") : QFileInfo(m_path).fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };

    details = NewAssessment().details;
    createActions();
    watchEdits();
    m_form.installEventFilter(this);
    // Fields that take dropped text would take a dropped file's name instead of opening it.
    m_form.setAcceptDrops(true);
    for (QWidget* child : m_form.findChildren<QWidget*>()) {
        if (child->acceptDrops())
            child->installEventFilter(this);
    }
    markSaved();
}

void AssessmentDocument::createActions()
{
    auto* file = qobject_cast<QMenu*>(m_form.Print1->parent());
    const auto create = [&](const char* name, const QString& text, const QKeySequence& keys,
                            bool (AssessmentDocument::*command)()) {
        auto* action = new QAction(text, &m_form);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
        return action;
    };
    New1 = create("New1", tr("&New"), QKeySequence::New, &AssessmentDocument::newAssessment);
    Open1 = create("Open1", tr("&Open..."), QKeySequence::Open, &AssessmentDocument::open);
    Save1 = create("Save1", tr("&Save"), QKeySequence::Save, &AssessmentDocument::save);
    SaveAs1 = create("SaveAs1", tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        &AssessmentDocument::saveAs);
    Details1 = create(
        "Details1", tr("Assessment &Details..."), QKeySequence(), &AssessmentDocument::editDetails);

    OpenRecent1 = new QMenu(tr("Open &Recent"), file);
    OpenRecent1->setObjectName(QStringLiteral("OpenRecent1"));
    ClearRecent1 = new QAction(tr("&Clear Menu"), this);
    ClearRecent1->setObjectName(QStringLiteral("ClearRecent1"));
    connect(ClearRecent1, &QAction::triggered, this, [this] { setRecent({}); });

    // New, Open, Open Recent | Save, Save As | Details | then the printing commands and Quit.
    QAction* before = m_form.Print1;
    file->insertActions(before, { New1, Open1 });
    file->insertMenu(before, OpenRecent1);
    file->insertSeparator(before);
    file->insertActions(before, { Save1, SaveAs1 });
    file->insertSeparator(before);
    file->insertAction(before, Details1);
    file->insertSeparator(before);
    rebuildRecentMenu();
}

void AssessmentDocument::watchEdits()
{
    TDataDlg* form = m_form.DataDlg;
    for (QLineEdit* edit : { form->eH, form->eV, form->eD, form->eA, form->eL })
        connect(edit, &QLineEdit::textEdited, this, &AssessmentDocument::typed);
    for (QComboBox* list : { form->cbDur, form->cbCF, form->cbFreq }) {
        connect(list, &QComboBox::activated, this, &AssessmentDocument::typed);
        connect(list->lineEdit(), &QLineEdit::textEdited, this, &AssessmentDocument::typed);
    }
    // Compute and leaving the tab read what was typed.
    connect(form->Button1, &QPushButton::clicked, this, [this] {
        m_typed = false;
        refreshModified();
    });
    connect(m_form.TC, &QTabBar::currentChanged, this, [this] {
        m_typed = false;
        refreshModified();
    });
    Then(form->rgYear->onClick, [this] { refreshModified(); });
    Then(form->rgUnits->onClick, [this] { refreshModified(); });

    TEnergyControls& e = m_form.Energy;
    for (QLineEdit* edit :
        { e.eBM, e.eLoad, e.eHl, e.eHh, e.eHorMov, e.eHorforce, e.eSpeed, e.eGrade, e.eT })
        connect(edit, &QLineEdit::textEdited, this, &AssessmentDocument::refreshModified);
    connect(e.LiftPosture, &QButtonGroup::idClicked, this, &AssessmentDocument::refreshModified);
    Then(e.rgSex->onClick, [this] { refreshModified(); });
    Then(e.rgType->onClick, [this] { refreshModified(); });
}

void AssessmentDocument::typed()
{
    m_typed = true;
    refreshModified();
}

void AssessmentDocument::refreshModified()
{
    const bool modified = m_typed || !(m_form.AssessmentInPlace() == m_saved);
    if (modified == m_modified)
        return;
    m_modified = modified;
    updateTitle();
}

void AssessmentDocument::markSaved()
{
    m_saved = m_form.AssessmentInPlace();
    m_typed = false;
    m_modified = false;
    updateTitle();
}

void AssessmentDocument::setFile(const QString& path)
{
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    updateTitle();
}

void AssessmentDocument::updateTitle()
{
    if (m_path.isEmpty()) {
        m_form.setWindowModified(false);
        m_form.setWindowTitle(QStringLiteral("ARVEN"));
        return;
    }
    m_form.setWindowTitle(QStringLiteral("%1[*] - ARVEN").arg(QFileInfo(m_path).fileName()));
    m_form.setWindowModified(m_modified);
}

QString AssessmentDocument::defaultFolder() const
{
    if (!m_path.isEmpty())
        return QFileInfo(m_path).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

bool AssessmentDocument::maybeSave()
{
    refreshModified();
    // An untitled assessment closes without a question, as the program always has.
    if (m_path.isEmpty() || !m_modified)
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("ARVEN"),
        tr("The assessment \"%1\" has unsaved changes.").arg(QFileInfo(m_path).fileName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &m_form);
    box.setObjectName(QStringLiteral("UnsavedChangesBox"));
    box.setInformativeText(tr("Do you want to save them?"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool AssessmentDocument::newAssessment()
{
    if (!maybeSave())
        return false;
    m_form.ApplyAssessment(NewAssessment());
    setFile(QString());
    markSaved();
    return true;
}

bool AssessmentDocument::open()
{
    if (!maybeSave())
        return false;
    const QString path = ChooseOpenPath ? ChooseOpenPath() : QString();
    return !path.isEmpty() && readFile(path);
}

bool AssessmentDocument::openFile(const QString& path) { return maybeSave() && readFile(path); }

bool AssessmentDocument::readFile(const QString& path)
{
    const AssessmentRead read = ReadAssessmentFile(path);
    if (!read.assessment) {
        ShowMessage(tr("The assessment was not opened. %1").arg(read.error));
        return false;
    }
    m_form.ApplyAssessment(*read.assessment);
    setFile(path);
    markSaved();
    addRecent(m_path);
    return true;
}

bool AssessmentDocument::carryTypedValues()
{
    // Only text typed since the form was filled is read: reading rewrites every field's value
    // at the form's precision.
    if (!m_typed || m_form.TC->currentIndex() != 0)
        return true;
    if (!m_form.PrepareFactorSheet())
        return false;
    m_typed = false;
    return true;
}

bool AssessmentDocument::save() { return m_path.isEmpty() ? saveAs() : saveTo(m_path); }

bool AssessmentDocument::saveAs()
{
    const QString path = ChooseSavePath ? ChooseSavePath() : QString();
    return !path.isEmpty() && saveTo(path);
}

bool AssessmentDocument::saveTo(const QString& path)
{
    if (!carryTypedValues())
        return false;
    QString error;
    if (!SaveAssessmentFile(path, m_form.AssessmentInPlace(), &error)) {
        ShowMessage(tr("The assessment was not saved. %1").arg(error));
        return false;
    }
    setFile(path);
    markSaved();
    addRecent(m_path);
    return true;
}

bool AssessmentDocument::editDetails()
{
    DetailsDialog dialog(details, &m_form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    details = dialog.details();
    refreshModified();
    return true;
}

QStringList AssessmentDocument::recentFiles() const
{
    return QSettings().value(RecentFilesKey).toStringList().mid(0, MaxRecentFiles);
}

void AssessmentDocument::addRecent(const QString& path)
{
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    setRecent(files.mid(0, MaxRecentFiles));
}

void AssessmentDocument::setRecent(const QStringList& files)
{
    QSettings().setValue(RecentFilesKey, files);
    rebuildRecentMenu();
}

void AssessmentDocument::rebuildRecentMenu()
{
    OpenRecent1->clear();
    const QStringList files = recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QString text = QDir::toNativeSeparators(path);
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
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

bool AssessmentDocument::eventFilter(QObject* watched, QEvent* event)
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
