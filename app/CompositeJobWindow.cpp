/*
 * Lets the user build a composite job from several lifting tasks and shows its steps, index and
 * verdict. The table edits the document's job through the model, whose onResultChanged hook calls
 * showResult(); that fills the steps, calls showVerdict() and reports the document as changed.
 * Tasks pass to and from the main window through the document's LiftTask and Ends, with the
 * callbacks in m_main to read the typed values or show new ones. createControls() makes the
 * widgets without most of their texts, and retranslate() supplies these at the start and after
 * each change of language. Commands change the model first and set the status line last, because
 * an edit clears it.
 */
#include "CompositeJobWindow.h"

#include "CompositeEndsEditor.h"
#include "CompositeTaskModel.h"
#include "document/AssessmentDocument.h"
#include "document/FileChecks.h"
#include "model/CompositeJobText.h"
#include "model/LiftTask.h"
#include "model/TaskCheck.h"
#include "model/Verdict.h"
#include "platform/Colors.h"
#include "platform/MessageBox.h"
#include "platform/ScreenFit.h"
#include "platform/Text.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>

namespace {

// Marked here for the translation tools and looked up in retranslate() with tr(), so the context
// given must be the name of the class.
constexpr const char* HelpText = QT_TRANSLATE_NOOP("CompositeJobWindow",
    "Each task is a lift of its own: FIRWL is its limit at any frequency (FM = 1), STRWL its "
    "limit at its own frequency, FILI and STLI the load over each. The tasks are ranked by "
    "STLI, highest first (equal ones keep their order). The CLI starts from the STLI of rank 1; "
    "each further task adds its FILI times the growth of 1/FM as its frequency joins the sum "
    "of those before it. The FM of a summed frequency uses the V >= 75 cm column only while "
    "every task so far lifts at or above 75 cm, and the V < 75 cm column as soon as one lifts "
    "lower: that column never allows more, the protective choice. Frequencies between the "
    "table's rows are interpolated; above 15 lifts/min FM is 0 and the job is not "
    "sustainable. Values are metric; the job has one duration.");

// The coupling is chosen from its three names; every other cell is typed as text.
class CouplingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The names must stand in the order of the coupling's index, because the other two methods
    // exchange the list position with the model as a number.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override
    {
        if (index.column() != TaskCoupling)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* list = new QComboBox(parent);
        for (const std::string_view name : CouplingDisplayNames)
            list->addItem(QString::fromStdString(CompositeJobWord(name)));
        return list;
    }
    // The type of the editor tells the cases apart: a combo box takes the cell's edit value as its
    // position, any other editor is filled by the base class.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* list = qobject_cast<QComboBox*>(editor))
            list->setCurrentIndex(index.data(Qt::EditRole).toInt());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    // Commits the position, not the displayed word, so the stored coupling does not depend on the
    // language.
    void setModelData(
        QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* list = qobject_cast<QComboBox*>(editor))
            model->setData(index, list->currentIndex());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

// The button gets no text here; retranslate() sets it.
QPushButton* CreateButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// Asked for at each use rather than kept, so the output follows a change of the default locale.
QString DisplaySeparator() { return QLocale().decimalPoint(); }

} // namespace

// The steps depend on their order. The model exists before the controls that show it, the controls
// before the texts and the connections that clear the status line, and the row is chosen once the
// table can show it. For a job without tasks selectRow(0) does nothing, and updateButtons() still
// sets the buttons.
CompositeJobWindow::CompositeJobWindow(
    AssessmentDocument& document, MainWindowLink main, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_document(document)
    , m_main(std::move(main))
{
    setObjectName(QStringLiteral("CompositeJobWindow"));
    m_model = new CompositeTaskModel(m_document.Job, this);
    // Reads the document at each call, so the model gets the cut-offs as they are then, not as
    // they were when the window was made.
    m_model->cutOffs = [this] { return m_document.LiftTask.CutOffs; };
    m_model->reload();
    m_model->onRefused = [this](const QString& message) {
        // The cell's editor is closing while the model refuses; a modal box now would take
        // the focus from it and commit it once more.
        QMetaObject::invokeMethod(
            this, [message] { ShowMessage(message); }, Qt::QueuedConnection);
    };
    // Hooked up after the first reload(): showResult() writes into widgets that do not exist until
    // createControls() has run.
    m_model->onResultChanged = [this] { showResult(); };
    createControls();
    retranslate();
    clearMessageAtNextEdit();
    showResult();
    selectRow(0);
    updateButtons();
    resize(980, 640);
}

// Called once, before retranslate(), showResult() and updateButtons(), which use the widgets made
// here without checking them.
void CompositeJobWindow::createControls()
{
    auto* layout = new QVBoxLayout(ScrollableContents(*this));

    auto* durationRow = new QHBoxLayout;
    auto* durationLabel = new QLabel(this);
    m_durationLabel = durationLabel;
    cbDuration = new QComboBox(this);
    cbDuration->setObjectName(QStringLiteral("cbDuration"));
    for (const std::string_view label : DurationLabels)
        cbDuration->addItem(ToQString(label));
    // Set before the connection below. Adding the first item already changes the current index,
    // and neither that nor this line is an edit of the job.
    cbDuration->setCurrentIndex(m_document.Job.DurationIndex);
    durationLabel->setBuddy(cbDuration);
    durationRow->addWidget(durationLabel);
    durationRow->addWidget(cbDuration);
    durationRow->addStretch(1);
    layout->addLayout(durationRow);
    connect(cbDuration, &QComboBox::currentIndexChanged, this,
        [this](int index) { m_model->setDurationIndex(index); });

    tvTasks = new QTableView(this);
    tvTasks->setObjectName(QStringLiteral("tvTasks"));
    tvTasks->setModel(m_model);
    // The view does not take ownership of its delegate, so the delegate gets the view as its
    // parent.
    tvTasks->setItemDelegate(new CouplingDelegate(tvTasks));
    tvTasks->setSelectionMode(QAbstractItemView::SingleSelection);
    tvTasks->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // The rule for the whole header comes first and the exception for the name after it; the other
    // way round, the general call would undo the stretch.
    tvTasks->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvTasks->horizontalHeader()->setSectionResizeMode(TaskName, QHeaderView::Stretch);
    tvTasks->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(tvTasks, 3);
    // The selection model is the one that setModel() made above; a model set later would bring a
    // new one without this connection.
    connect(tvTasks->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this] { updateButtons(); });
    // Adding, removing or moving rows can change what the buttons may do while the current index
    // stays the same: with one task Move Down is off, and a second task below it turns it on.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { updateButtons(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { updateButtons(); });
    connect(m_model, &QAbstractItemModel::rowsMoved, this, [this] { updateButtons(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { updateButtons(); });

    auto* taskButtons = new QHBoxLayout;
    bAddCurrent = CreateButton(this, "bAddCurrent");
    bDuplicate = CreateButton(this, "bDuplicate");
    bRemove = CreateButton(this, "bRemove");
    bMoveUp = CreateButton(this, "bMoveUp");
    bMoveDown = CreateButton(this, "bMoveDown");
    bEditInMain = CreateButton(this, "bEditInMain");
    bUpdateFromMain = CreateButton(this, "bUpdateFromMain");
    for (QPushButton* b : { bAddCurrent, bDuplicate, bRemove, bMoveUp, bMoveDown })
        taskButtons->addWidget(b);
    taskButtons->addStretch(1);
    taskButtons->addWidget(bEditInMain);
    taskButtons->addWidget(bUpdateFromMain);
    layout->addLayout(taskButtons);
    connect(bAddCurrent, &QPushButton::clicked, this, [this] { AddCurrentTask(); });
    connect(bDuplicate, &QPushButton::clicked, this, [this] { DuplicateTask(); });
    connect(bRemove, &QPushButton::clicked, this, [this] { RemoveTask(); });
    connect(bMoveUp, &QPushButton::clicked, this, [this] { MoveTaskUp(); });
    connect(bMoveDown, &QPushButton::clicked, this, [this] { MoveTaskDown(); });
    connect(bEditInMain, &QPushButton::clicked, this, [this] { EditInMainWindow(); });
    connect(bUpdateFromMain, &QPushButton::clicked, this, [this] { UpdateFromMainWindow(); });

    // Created after the table has its model, since its constructor connects to the table's
    // selection model. It works on the same job object as the model.
    EndsEditor = new CompositeEndsEditor(*m_model, m_document.Job, *tvTasks, this);
    layout->addWidget(EndsEditor);

    lTaskFindings = new QLabel(this);
    lTaskFindings->setObjectName(QStringLiteral("lTaskFindings"));
    // The text contains task names typed by the user, which plain text shows as they are instead
    // of reading them as markup.
    lTaskFindings->setTextFormat(Qt::PlainText);
    lTaskFindings->setWordWrap(true);
    lTaskFindings->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(lTaskFindings);

    lStatus = new QLabel(this);
    lStatus->setObjectName(QStringLiteral("lStatus"));
    lStatus->setWordWrap(true);
    layout->addWidget(lStatus);

    auto* stepsRow = new QHBoxLayout;
    // Starts without rows; showResult() sets their number to that of the result's steps.
    twSteps = new QTableWidget(0, CompositeStepColumnCount, this);
    twSteps->setObjectName(QStringLiteral("twSteps"));
    twSteps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    twSteps->verticalHeader()->hide();
    twSteps->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    twSteps->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    twSteps->horizontalHeader()->setSectionResizeMode(StepTask, QHeaderView::Stretch);
    stepsRow->addWidget(twSteps, 3);

    auto* side = new QVBoxLayout;
    lCli = new QLabel(this);
    lCli->setObjectName(QStringLiteral("lCli"));
    lCli->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont cliFont = lCli->font();
    // Scaled from the label's own font, so the size follows the user's setting: 10 points become
    // 16.
    cliFont.setPointSizeF(cliFont.pointSizeF() * 1.6);
    cliFont.setBold(true);
    lCli->setFont(cliFont);
    side->addWidget(lCli);
    lJobVerdict = new QLabel(this);
    lJobVerdict->setObjectName(QStringLiteral("lJobVerdict"));
    // The verdict's sentence is built from the job, so it is shown as plain text like the
    // findings.
    lJobVerdict->setTextFormat(Qt::PlainText);
    lJobVerdict->setWordWrap(true);
    lJobVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    side->addWidget(lJobVerdict);
    auto* help = new QLabel(this);
    m_help = help;
    help->setObjectName(QStringLiteral("lHelp"));
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    side->addWidget(help, 1);
    stepsRow->addLayout(side, 2);
    layout->addLayout(stepsRow, 2);

    auto* bottom = new QHBoxLayout;
    bCopy = CreateButton(this, "bCopy");
    bExportCsv = CreateButton(this, "bExportCsv");
    auto* bClose = CreateButton(this, "bClose");
    m_close = bClose;
    bottom->addWidget(bCopy);
    bottom->addWidget(bExportCsv);
    bottom->addStretch(1);
    bottom->addWidget(bClose);
    layout->addLayout(bottom);
    connect(bCopy, &QPushButton::clicked, this, [this] { CopyAsText(); });
    connect(bExportCsv, &QPushButton::clicked, this, [this] { ExportCsvClick(); });
    connect(bClose, &QPushButton::clicked, this, &QWidget::close);

    // The platform's usual key for closing a window, which a plain widget does not handle by
    // itself.
    auto* close = new QShortcut(QKeySequence::Close, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

// Runs once from the constructor and again at each change of language, so it may only set texts
// and must give the same result when repeated.
void CompositeJobWindow::retranslate()
{
    setWindowTitle(tr("Composite Job - ARVEN"));
    m_durationLabel->setText(tr("&Duration of the job (hours):"));
    tvTasks->setAccessibleName(tr("Tasks"));
    bAddCurrent->setText(tr("&Add Current Task"));
    bDuplicate->setText(tr("Du&plicate"));
    bRemove->setText(tr("&Remove"));
    bMoveUp->setText(tr("Move &Up"));
    bMoveDown->setText(tr("Move Do&wn"));
    bEditInMain->setText(tr("&Edit in Main Window"));
    bUpdateFromMain->setText(tr("Update &From Main Window"));
    lTaskFindings->setAccessibleName(tr("Findings of the tasks"));
    twSteps->setAccessibleName(tr("Steps of the composite lifting index"));
    // The headers are placed by position, so CompositeStepHeaders must have the order of the
    // columns that CompositeStepCell() fills.
    QStringList stepHeaders;
    for (const std::string_view header : CompositeStepHeaders)
        stepHeaders << QString::fromStdString(CompositeJobWord(header));
    twSteps->setHorizontalHeaderLabels(stepHeaders);
    m_help->setText(tr(HelpText));
    bCopy->setText(tr("&Copy as Text"));
    bExportCsv->setText(tr("E&xport CSV..."));
    m_close->setText(tr("Close"));
    // The cells' words and numbers, the steps, the CLI and the verdict follow the language.
    m_model->retranslate();
    // Builds the findings, the CLI and the verdict again from the result at hand. Unlike
    // showResult(), this call does not itself report a change of the document.
    showVerdict(m_model->result());
}

// Qt sends LanguageChange when a translator is installed or removed.
void CompositeJobWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Brings the steps table and the verdict up to date with the model's result. It ends by reporting
// a change of the document, so a mere redraw should use showVerdict() instead.
void CompositeJobWindow::showResult()
{
    const CompositeResult& result = m_model->result();
    const std::string separator = DisplaySeparator().toStdString();
    // The number of rows comes first, because setItem() needs an existing row; when the table
    // shrinks, the items of the dropped rows are deleted with them.
    twSteps->setRowCount(int(result.Steps.size()));
    for (int k = 0; k < int(result.Steps.size()); ++k) {
        for (int column = 0; column < CompositeStepColumnCount; ++column) {
            QTableWidgetItem* item = twSteps->item(k, column);
            // A cell that was not filled before has no item. Later results reuse the item, which
            // the table owns once it is set.
            if (!item) {
                item = new QTableWidgetItem;
                twSteps->setItem(k, column, item);
            }
            item->setText(QString::fromStdString(
                CompositeStepCell(m_document.Job, result, std::size_t(k), column, separator)));
            // The task's name is aligned left, the other columns right so that their digits line
            // up.
            item->setTextAlignment(column == StepTask ? Qt::AlignLeft | Qt::AlignVCenter
                                                      : Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    showVerdict(result);
    // The job is part of the assessment: its edits count as changes to the file.
    m_document.Changed();
}

// The CLI, its colour and words by the job's verdict, the one every surface gives, and each
// task's findings as a single task's.
void CompositeJobWindow::showVerdict(const CompositeResult& result)
{
    const std::string separator = DisplaySeparator().toStdString();
    const CompositeJob& job = m_document.Job;
    const bool metric = m_document.LiftTask.MetricUnits;
    std::vector<TaskCheck> checks;
    QStringList findings;
    // Adds one check and one text per task, in the job's order. JudgeJob() below takes the
    // complete list together with the result.
    for (std::size_t i = 0; i < job.Tasks.size(); ++i) {
        checks.push_back(CheckJobTask(
            job.Tasks[i], job.DurationIndex, m_document.LiftTask.CutOffs, metric, separator));
        // A task without a name is shown by its place, counted from 1: the one at index 0 becomes
        // "Task 1".
        const QString name = job.Tasks[i].Name.empty() ? tr("Task %1").arg(i + 1)
                                                       : QString::fromStdString(job.Tasks[i].Name);
        QString line = tr("%1: ").arg(name);
        if (checks.back().findings.empty())
            line += tr("no findings.");
        // Each finding goes on an indented line of its own below the task's name, as severity,
        // code, a colon and the message; a task without findings keeps the single line.
        for (const TaskFinding& f : checks.back().findings)
            line += QStringLiteral("\n  ") + QString::fromStdString(SeverityTitle(f.severity)) + QLatin1Char(' ')
                + ToQString(f.code) + QStringLiteral(": ") + QString::fromStdString(f.message);
        findings.append(line);
    }
    lTaskFindings->setText(findings.isEmpty()
            ? QString()
            : tr("Findings of each task, as a single task gets them:") + QLatin1Char('\n')
                + findings.join(QLatin1Char('\n')));
    // Each task adds a line even without findings, so the label is hidden only for a job without
    // tasks.
    lTaskFindings->setVisible(!findings.isEmpty());

    const JobVerdict verdict = JudgeJob(result, checks);
    const JobIndex& cli = result.CLI;
    lCli->setText(
        tr("CLI = %1").arg(QString::fromStdString(FormatJobIndex(cli, 2, separator))));
    // A job without tasks gets no sentence; the empty text also clears the one from an earlier
    // result.
    const QString words = job.Tasks.empty()
        ? QString()
        : QString::fromStdString(JobVerdictSentence(verdict, job, separator));
    lJobVerdict->setText(words);
    lCli->setAccessibleDescription(words);
    // As the Dialog View colours the lifting index: green below 1, red at or above; green only
    // for a job within the limit, which a task with a "limit" finding never is.
    QPalette palette = lCli->palette();
    // The order of the cases matters: an index below 1 is still shown red when the verdict lists a
    // limited task, and the neutral colour is left for results that are neither within the limit
    // nor found to be over it.
    if (verdict.withinLimit())
        palette.setColor(QPalette::WindowText, clGreen);
    else if (cli.exceedsOne() || !verdict.limited.empty())
        palette.setColor(QPalette::WindowText, clRed);
    else
        palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    lCli->setPalette(palette);
}

// Gives -1 when nothing is current. Callers use the row as an index into the job's tasks, so the
// model's rows and the tasks must match one to one.
int CompositeJobWindow::currentRow() const
{
    const QModelIndex current = tvTasks->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CompositeJobWindow::selectRow(int row)
{
    // Takes any row, so callers need not check: after the only task is removed, RemoveTask()
    // passes -1 and nothing happens.
    if (row < 0 || row >= m_model->rowCount())
        return;
    // Stays in the column the user was in; without a current cell column() is -1, and the first
    // column is taken.
    const int column = std::max(0, tvTasks->currentIndex().column());
    tvTasks->setCurrentIndex(m_model->index(row, column));
}

// Decides from the current row, the number of rows and the callbacks the main window gave. With
// three tasks and row 2 current, Move Up is on and Move Down is off, because 2 + 1 is not below 3.
void CompositeJobWindow::updateButtons()
{
    const int row = currentRow();
    const int count = m_model->rowCount();
    const bool selected = row >= 0 && row < count;
    for (QPushButton* b : { bDuplicate, bRemove, bEditInMain, bUpdateFromMain })
        b->setEnabled(selected);
    bMoveUp->setEnabled(selected && row > 0);
    bMoveDown->setEnabled(selected && row + 1 < count);
    // Adding needs no current row, just a main window to read from.
    bAddCurrent->setEnabled(bool(m_main.readTypedTask));
    // These two were set by the selection alone in the loop above; here the callback each of them
    // depends on is added to the condition.
    bEditInMain->setEnabled(selected && m_main.showTask);
    bUpdateFromMain->setEnabled(selected && m_main.readTypedTask);
}

// Has the main window read its typed values before they are taken from the document. False means
// that there is no such callback or that it reported failure, and the callers then leave the job
// as it is.
bool CompositeJobWindow::readMainWindowTask()
{
    return m_main.readTypedTask && m_main.readTypedTask();
}

// Appends the main window's task at the end and makes it current.
void CompositeJobWindow::AddCurrentTask()
{
    if (!readMainWindowTask())
        return;
    // The first task brings its duration along, so the job starts as the main window shows it.
    const TLiftTask& LiftTask = m_document.LiftTask;
    // Set through the combo box, whose signal passes the value on to the model. If the box already
    // shows this duration there is no signal, and none is needed. Later tasks do not touch it,
    // because the job has a single duration.
    if (m_document.Job.Tasks.empty())
        cbDuration->setCurrentIndex(LiftTask.DurationIndex);
    // The new row equals the number of rows before the insertion: with two tasks it is 2, and the
    // task is named "Task 3".
    const int row = m_model->rowCount();
    m_model->insertTask(
        row, TaskOfLiftTask(m_document.originTask(), m_document.ends(),
                 tr("Task %1").arg(row + 1).toStdString()));
    selectRow(row);
    lStatus->setText(tr("The main window's task was added as task %1.").arg(row + 1));
}

void CompositeJobWindow::DuplicateTask()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // A copy by value: inserting into the list could move its elements and leave a reference
    // dangling.
    CompositeTask copy = m_document.Job.Tasks[std::size_t(row)];
    copy.Name = tr("%1 (copy)").arg(QString::fromStdString(copy.Name)).toStdString();
    // The copy goes directly below its original and becomes current, so its values can be changed
    // at once.
    m_model->insertTask(row + 1, copy);
    selectRow(row + 1);
}

// The task after the removed one takes over its row and becomes current.
void CompositeJobWindow::RemoveTask()
{
    const int row = currentRow();
    if (row < 0)
        return;
    m_model->removeTask(row);
    // Removing row 2 of three leaves two rows, so min(2, 1) chooses row 1; removing row 0 chooses
    // row 0 again.
    selectRow(std::min(row, m_model->rowCount() - 1));
    // selectRow() may find nothing to change and then causes no signal, so the buttons are set
    // once more after both steps.
    updateButtons();
}

// Moves the current task by offset rows and keeps it current, so repeated clicks carry the same
// task further. Row 0 with an offset of -1 gives -1 and is refused here, whatever the state of the
// buttons.
void CompositeJobWindow::moveTask(int offset)
{
    const int row = currentRow();
    const int to = row + offset;
    if (row < 0 || to < 0 || to >= m_model->rowCount())
        return;
    m_model->moveTask(row, to);
    selectRow(to);
}

void CompositeJobWindow::MoveTaskUp() { moveTask(-1); }

void CompositeJobWindow::MoveTaskDown() { moveTask(+1); }

// Copies the current task into the document's LiftTask and Ends and has the main window show it.
// The job itself is not changed; the edited values come back through UpdateFromMainWindow().
void CompositeJobWindow::EditInMainWindow()
{
    const int row = currentRow();
    if (row < 0 || !m_main.showTask)
        return;
    // Refers into the job's list and is read again after showTask(), so nothing called in between
    // may add or remove tasks.
    const CompositeTask& task = m_document.Job.Tasks[std::size_t(row)];
    TLiftTask& LiftTask = m_document.LiftTask;
    // The document is switched to the origin before LiftTask is overwritten, and showTask() comes
    // last so that it shows the task and its ends together.
    m_document.showInViews(LiftEnd::Origin);
    PutTaskIntoLiftTask(task, m_document.Job.DurationIndex, LiftTask);
    m_document.Ends = EndsOfTask(task);
    m_main.showTask();
    QString status = tr("Task %1 is in the main window: change it there (drag its "
                                    "cursors), then Update From Main Window.")
                         .arg(row + 1);
    // The main window keeps its frequency as a position in a list, while a job's task holds a
    // number that may lie between the entries. When the two differ, the status line says which
    // entry is shown.
    const double listFrequency = FrequencyOfIndex(LiftTask.FrequencyIndex);
    if (listFrequency != task.Frequency)
        status += QLatin1Char(' ') + tr("The main window shows its frequency as \"%1\" lifts/min.")
                      .arg(ToQString(FrequencyLabels[LiftTask.FrequencyIndex]));
    lStatus->setText(status);
    // The window is optional; the task is handed over even when there is none to bring to the
    // front.
    if (m_main.window) {
        m_main.window->raise();
        m_main.window->activateWindow();
    }
}

// The counterpart of EditInMainWindow(). It writes to the row that is current now, which need not
// be the one that was sent to the main window.
void CompositeJobWindow::UpdateFromMainWindow()
{
    const int row = currentRow();
    if (row < 0 || !readMainWindowTask())
        return;
    // Starts from the task as the job holds it, so whatever the next two calls do not write keeps
    // its value.
    CompositeTask task = m_document.Job.Tasks[std::size_t(row)];
    TakeTaskFromLiftTask(m_document.originTask(), task);
    PutEndsIntoTask(m_document.ends(), task);
    // The finished copy is handed over in one call, so the model does not see a task with new
    // values and old ends.
    m_model->replaceTask(row, task);
    lStatus->setText(tr("Task %1 was updated from the main window.").arg(row + 1));
}

// Uses the decimal separator of the display, unlike ExportCsv(). Tabs between the cells let a
// spreadsheet take the text apart when it is pasted.
void CompositeJobWindow::CopyAsText()
{
    const TextTable table
        = CompositeJobTables(m_document.Job, m_model->result(), DisplaySeparator().toStdString());
    QApplication::clipboard()->setText(QString::fromStdString(TabSeparatedText(table)));
    lStatus->setText(tr("The tables were copied as text."));
}

// Writes the file without any dialog or message and leaves the reason for a failure in error,
// which is not touched on success. An existing file is replaced only by commit(), so a failure
// before it leaves the old contents in place.
bool CompositeJobWindow::ExportCsv(const QString& fileName, QString& error)
{
    // A file for other programs: the point, whatever the locale.
    const std::string text = CsvText(CompositeJobTables(m_document.Job, m_model->result(), "."));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        error = SaveFaultReason(fileName, file.errorString());
        return false;
    }
    // A short write counts as a failure. The reason is fetched first, then cancelWriting() gives
    // up the temporary file.
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = SaveFaultReason(fileName, file.errorString());
        return false;
    }
    return true;
}

void CompositeJobWindow::ExportCsvClick()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The platform may name no documents folder; the home folder is used then.
    if (folder.isEmpty())
        folder = QDir::homePath();
    QFileDialog dialog(
        this, tr("Export CSV"), folder, tr("CSV files (*.csv)"));
    dialog.setObjectName(QStringLiteral("ExportCsvDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets this one: "shift" becomes "shift.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QDir(folder).filePath(QStringLiteral("composite-job.csv")));
    // A cancelled dialog leaves the status line as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    QString error;
    if (ExportCsv(fileName, error))
        lStatus->setText(tr("Exported to %1.").arg(QDir::toNativeSeparators(fileName)));
    else
        ShowMessage(tr("The composite job was not exported to %1. %2")
                        .arg(QDir::toNativeSeparators(fileName), error));
}

// For use after the document's job has been replaced as a whole: brings the duration, the table
// and the choice of row in line with it.
void CompositeJobWindow::Reload()
{
    {
        // Without the blocker the new index would reach setDurationIndex() as if the user had
        // chosen it, before the model has reloaded. The block ends with the braces, so later
        // choices are reported again.
        const QSignalBlocker blocker(cbDuration);
        cbDuration->setCurrentIndex(m_document.Job.DurationIndex);
    }
    m_model->reload();
    selectRow(0);
    lStatus->clear();
}

void CompositeJobWindow::clearMessageAtNextEdit()
{
    // Each command sets its message after its own change to the model, so only a later edit
    // (a cell, a row added, removed or moved, the duration, an undo) clears it.
    const auto clear = [this] { lStatus->clear(); };
    // These connections are direct: the line is cleared while the model is still changing, and the
    // message a command sets afterwards stays.
    connect(m_model, &QAbstractItemModel::dataChanged, lStatus, clear);
    connect(m_model, &QAbstractItemModel::rowsInserted, lStatus, clear);
    connect(m_model, &QAbstractItemModel::rowsRemoved, lStatus, clear);
    connect(m_model, &QAbstractItemModel::rowsMoved, lStatus, clear);
    connect(m_model, &QAbstractItemModel::modelReset, lStatus, clear);
    connect(cbDuration, &QComboBox::currentIndexChanged, lStatus, clear);
}

void CompositeJobWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placed at the first show only, so a window the user has moved and closed opens again where
    // it was. Without a main window the placing is left to the system.
    if (m_placed || !m_main.window)
        return;
    m_placed = true;
    // Beside the main window where the screen has room, the whole frame on the screen.
    FitToScreen(*this, size(), m_main.window);
}

// show() alone would do nothing for a window that is open behind others; raise() and
// activateWindow() bring that one to the front.
void CompositeJobWindow::ShowBesideMainWindow()
{
    show();
    raise();
    activateWindow();
}
