/*
 * Works the composite job window as a user does and checks that the task table, the step list, the
 * CLI label and the document's job agree after each change. The fixture starts a main window,
 * takes its job window and that window's task model, and has helpers that type one cell, one task
 * or the whole three-task example. Several tests start from that example, whose CLI is 1.86;
 * others add tasks straight from the main window. Text and CSV output, speed with ten tasks and
 * the way through the assessment file are covered too.
 */
#include "TestSupport.h"

#include "app/CompositeJobWindow.h"
#include "app/CompositeTaskModel.h"
#include "app/Sdimain.h"
#include "app/SdimainFile.h"
#include "document/AssessmentFile.h"
#include "forms/Indlg.h"
#include "graphics/Viewer.h"
#include "model/CompositeJob.h"
#include "model/CompositeJobText.h"
#include "model/LiftTask.h"
#include "platform/Colors.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// The numbers are kept as text because they are sent as keystrokes; the coupling is an index
// because it is set through the model.
struct TypedTask {
    const char* name;
    const char* load;
    const char* h;
    const char* v;
    const char* d;
    const char* a;
    const char* frequency;
    int coupling;
};

// The worked example: 10 kg from the floor, 8 kg to a shelf, 12 kg twisted, over 8 hours.
const TypedTask WorkedExample[] = {
    { "A", "10", "40", "30", "60", "0", "2", 1 },
    { "B", "8", "50", "110", "40", "30", "1", 0 },
    { "C", "12", "30", "75", "25", "45", "0.5", 2 },
};

class CompositeJobWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        form = StartMainWindow();
        window = &form->JobWindow();
        window->ShowBesideMainWindow();
        QCoreApplication::processEvents();
        model = window->taskModel();
    }

    // Reads the display role, the default of data(), so tests compare the rounded text on screen
    // and not the stored number.
    QString cell(int row, int column) const { return model->index(row, column).data().toString(); }

    // Types into a cell as the user does: opens its editor, types, presses Return.
    void type(int row, int column, const QString& text)
    {
        const QModelIndex index = model->index(row, column);
        window->tvTasks->setCurrentIndex(index);
        window->tvTasks->edit(index);
        // Closed editors linger, hidden, until deleted later.
        QLineEdit* editor = nullptr;
        // Cell editors are children of the viewport, and the one just opened is the visible one.
        for (QLineEdit* e : window->tvTasks->viewport()->findChildren<QLineEdit*>()) {
            if (e->isVisible())
                editor = e;
        }
        // A fatal assertion leaves only the function it stands in, so the calling test goes on
        // after a failure here.
        ASSERT_NE(editor, nullptr);
        // The typed text has to replace the old value. With an empty text no key follows, and
        // Return commits an empty cell.
        editor->clear();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Return commits through a queued call, and a refusal's message follows it.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // The row must exist already. The loop counts up from TaskLoad, so the columns must stand in
    // the order load, H, V, D, A, frequency.
    void typeTask(int row, const TypedTask& t)
    {
        type(row, TaskName, QString::fromLatin1(t.name));
        const char* numbers[] = { t.load, t.h, t.v, t.d, t.a, t.frequency };
        for (int i = 0; i < 6; ++i)
            type(row, TaskLoad + i, QString::fromLatin1(numbers[i]));
        model->setData(model->index(row, TaskCoupling), t.coupling);
    }

    // Each row arrives as the main window's task and is then overtyped in its input columns. The
    // duration belongs to the job as a whole, and index 0 is the example's 8 hours.
    void typeWorkedExample()
    {
        for (int i = 0; i < 3; ++i) {
            window->AddCurrentTask();
            typeTask(i, WorkedExample[i]);
        }
        // After the first task, which brings the main window's duration.
        window->cbDuration->setCurrentIndex(0);
    }

    std::unique_ptr<TForm1> form;
    // This pointer and the model's are obtained through the form and are not to be used after it
    // is gone.
    CompositeJobWindow* window = nullptr;
    CompositeTaskModel* model = nullptr;
};

TEST_F(CompositeJobWindowTest, OpensFromTheToolsMenuBesideTheMainWindow)
{
    auto* action = form->findChild<QAction*>(QStringLiteral("CompositeJob1"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+J")));
    // SetUp has already shown the window, so it is closed first; otherwise the action would have
    // nothing to prove.
    window->close();
    action->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window)->role(), QAccessible::Window);
    EXPECT_EQ(&form->JobWindow(), window); // one window, opened again
    EXPECT_EQ(window->lCli->text(), QStringLiteral("CLI = n/a"));
}

TEST_F(CompositeJobWindowTest, WorkedExampleTypedIntoTheCells)
{
    typeWorkedExample();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(form->Document.Job.Tasks[1].V, 110);
    // 23 x 25/40 x 0.865 x 0.895 x 0.95 = 10.57, the limit for A before its frequency counts.
    EXPECT_EQ(cell(0, TaskFIRWL), QStringLiteral("10.57"));
    // B's frequency-independent limit is 8.68, times 0.75 for one lift a minute gives 6.51, and 8
    // / 6.51 = 1.23.
    EXPECT_EQ(cell(1, TaskSTLI), QStringLiteral("1.23"));
    EXPECT_EQ(cell(2, TaskFM), QStringLiteral("0.81"));
    // Ranks go by falling STLI: A 1.46, B 1.23, C 1.003.
    EXPECT_EQ(cell(2, TaskRank), QStringLiteral("3"));
    EXPECT_EQ(cell(2, TaskCoupling), QStringLiteral("Poor"));
    // A's STLI of 1.455, plus 0.258 for B and 0.148 for C, makes 1.86.
    EXPECT_EQ(window->lCli->text(), QStringLiteral("CLI = 1.86"));
    EXPECT_TRUE(SameRgb(window->lCli->palette().color(QPalette::WindowText), clRed));

    // Fatal, because item() returns null for a row that is not there and the next lines
    // dereference it.
    ASSERT_EQ(window->twSteps->rowCount(), 3);
    // The last step adds C. The frequencies sum to 2 + 1 + 0.5 = 3.5, whose multiplier 0.50 lies
    // halfway between 0.55 at 3 and 0.45 at 4 lifts a minute. The increment is C's FILI times the
    // rise of 1/FM: 0.81 x (1/0.50 - 1/0.55) = 0.15.
    const QString step[] = { window->twSteps->item(2, StepTask)->text(),
        window->twSteps->item(2, StepFrequencySum)->text(),
        window->twSteps->item(2, StepFMSum)->text(),
        window->twSteps->item(2, StepIncrement)->text() };
    EXPECT_EQ(step[0], QStringLiteral("C"));
    EXPECT_EQ(step[1], QStringLiteral("3.50"));
    EXPECT_EQ(step[2], QStringLiteral("0.50"));
    EXPECT_EQ(step[3], QStringLiteral("0.15"));

    // Each STLI exceeds 1 (C's is 1.003), no FILI does: every task is marked, at its STLI.
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(model->index(row, TaskName).data(Qt::DecorationRole).isNull()) << row;
        // ... and a screen reader hears it in words.
        EXPECT_EQ(model->index(row, TaskName).data(Qt::AccessibleDescriptionRole).toString(),
            "An index of this task alone exceeds 1")
            << row;
        EXPECT_TRUE(
            SameRgb(model->index(row, TaskSTLI).data(Qt::ForegroundRole).value<QColor>(), clRed));
        EXPECT_FALSE(model->index(row, TaskFILI).data(Qt::ForegroundRole).isValid());
    }

    // A lighter job turns the index green and clears the marks.
    for (int row = 0; row < 3; ++row)
        type(row, TaskLoad, QStringLiteral("2"));
    // With 2 kg everywhere B ranks first at 0.31, ahead of A at 0.29, and the CLI falls to about
    // 0.42.
    EXPECT_TRUE(SameRgb(window->lCli->palette().color(QPalette::WindowText), clGreen));
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(model->index(row, TaskName).data(Qt::DecorationRole).isNull()) << row;
}

TEST_F(CompositeJobWindowTest, BadCellIsRefusedAndKeepsItsValue)
{
    typeWorkedExample();
    // 1e39 reads as a number but exceeds the largest float, about 3.4e38. The negative frequency
    // is a number too, so its message adds the reason.
    const struct {
        int column;
        const char* text;
        const char* message;
    } cases[] = {
        { TaskV, "1,5", "Task 2 (B): V (cm) not valid" },
        { TaskLoad, "8kg", "Task 2 (B): Load (kg) not valid" },
        { TaskH, "1e39", "Task 2 (B): H (cm) not valid" },
        { TaskFrequency, "-1",
            "Task 2 (B): Frequency (/min) not valid: lifts per minute cannot be negative" },
        { TaskA, "", "Task 2 (B): A (deg) not valid" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString before = cell(1, c.column);
        // Emptied for each case, so that comparing the whole list proves there was exactly one
        // message.
        ShownMessages().clear();
        type(1, c.column, QString::fromLatin1(c.text));
        EXPECT_EQ(ShownMessages(), QStringList { QString::fromLatin1(c.message) });
        EXPECT_EQ(cell(1, c.column), before);
    }
    // Coupling bypasses the cell editor here as in typeTask; an unknown word makes setData return
    // false and leaves index 0.
    EXPECT_FALSE(model->setData(model->index(1, TaskCoupling), QStringLiteral("Bad")));
    EXPECT_EQ(form->Document.Job.Tasks[1].CouplingIndex, 0);
    EXPECT_EQ(window->lCli->text(), QStringLiteral("CLI = 1.86"));
}

TEST_F(CompositeJobWindowTest, AddDuplicateRemoveAndReorder)
{
    form->LiftTask.LoadKg = 15;
    form->LiftTask.H = 40.3f;
    form->LiftTask.FrequencyIndex = 4; // "3" lifts/min
    form->LiftTask.DurationIndex = 2;
    // Adding a task can read the Dialog View's fields instead of LiftTask, so the fields must show
    // the values set above.
    form->EntryForm().ShowValues();
    window->AddCurrentTask();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(cell(0, TaskName), QStringLiteral("Task 1"));
    // 40.3f is slightly less than 40.3 once widened to double, and the cell must not show that.
    EXPECT_EQ(cell(0, TaskH), QStringLiteral("40.3"));
    EXPECT_EQ(cell(0, TaskFrequency), QStringLiteral("3"));
    EXPECT_EQ(window->cbDuration->currentIndex(), 2); // the first task brings its duration
    // One task: the CLI is its STLI, the main window's lifting index.
    ComputeLimit(form->LiftTask);
    EXPECT_EQ(cell(0, TaskSTLI),
        QString::fromStdString(FormatJobIndex(JobIndex::Ratio(15, form->LiftTask.Limit), 2, ".")));
    EXPECT_EQ(window->lCli->text(), QStringLiteral("CLI = ") + cell(0, TaskSTLI));

    window->DuplicateTask();
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(cell(1, TaskName), QStringLiteral("Task 1 (copy)"));
    EXPECT_EQ(window->tvTasks->currentIndex().row(), 1);
    type(1, TaskName, QStringLiteral("second"));
    // The selection travels with the moved task, so the same task can be moved again without
    // choosing it anew.
    window->MoveTaskUp();
    EXPECT_EQ(cell(0, TaskName), QStringLiteral("second"));
    EXPECT_EQ(window->tvTasks->currentIndex().row(), 0);
    EXPECT_FALSE(window->bMoveUp->isEnabled());
    EXPECT_TRUE(window->bMoveDown->isEnabled());
    window->MoveTaskDown();
    EXPECT_EQ(cell(1, TaskName), QStringLiteral("second"));
    // Equal tasks rank in their order in the list.
    EXPECT_EQ(cell(0, TaskRank), QStringLiteral("1"));
    EXPECT_EQ(window->twSteps->item(0, StepTask)->text(), QStringLiteral("Task 1"));

    // The current row is still the moved task at the bottom, so "second" goes and "Task 1" stays.
    window->RemoveTask();
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(cell(0, TaskName), QStringLiteral("Task 1"));
    EXPECT_EQ(window->twSteps->rowCount(), 1);
    window->RemoveTask();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(window->bRemove->isEnabled());
    EXPECT_EQ(window->lCli->text(), QStringLiteral("CLI = n/a"));
}

TEST_F(CompositeJobWindowTest, AMessageLastsUntilTheNextEdit)
{
    window->AddCurrentTask();
    window->AddCurrentTask();
    // Adding changes the job as well, yet its own message has to survive that change.
    EXPECT_EQ(window->lStatus->text(), QStringLiteral("The main window's task was added as task 2."));
    type(1, TaskName, QStringLiteral("second"));
    EXPECT_EQ(window->lStatus->text(), QString()) << "a typed cell";
    window->UpdateFromMainWindow();
    EXPECT_FALSE(window->lStatus->text().isEmpty());
    // Picks an index other than the current one, since setting the same index emits no change
    // signal.
    window->cbDuration->setCurrentIndex(window->cbDuration->currentIndex() == 0 ? 1 : 0);
    EXPECT_EQ(window->lStatus->text(), QString()) << "the duration";
    window->CopyAsText();
    EXPECT_FALSE(window->lStatus->text().isEmpty());
    window->RemoveTask();
    EXPECT_EQ(window->lStatus->text(), QString()) << "a row removed";
}

// From the Dialog View the task is taken as its fields stand, not as last read.
TEST_F(CompositeJobWindowTest, AddCurrentTaskReadsTheDialogView)
{
    // Tab 0 is the Dialog View. The text set next has not been read into LiftTask when the task is
    // added.
    form->TC->setCurrentIndex(0);
    form->EntryForm().eL->setText(QStringLiteral("22.5"));
    window->AddCurrentTask();
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(form->Document.Job.Tasks[0].LoadKg, 22.5);

    // A field that cannot be read gives one message and adds no row.
    form->EntryForm().eH->setText(QStringLiteral("wide"));
    window->AddCurrentTask();
    EXPECT_EQ(ShownMessages(), QStringList { QStringLiteral("Horizontal not valid") });
    EXPECT_EQ(model->rowCount(), 1);
}

TEST_F(CompositeJobWindowTest, EditInMainWindowAndTakeItBack)
{
    typeWorkedExample();
    // Both directions work on the current row, so choosing C once serves the whole round trip.
    window->tvTasks->setCurrentIndex(model->index(2, TaskName));
    window->EditInMainWindow();
    EXPECT_EQ(form->LiftTask.H, 30.0f);
    EXPECT_EQ(form->LiftTask.LoadKg, 12.0f);
    // The main window holds a place in the frequency list, the job holds the rate itself: 0.5
    // lifts a minute is entry 1, and it comes back as 0.5 below.
    EXPECT_EQ(form->LiftTask.FrequencyIndex, 1);
    EXPECT_EQ(form->LiftTask.DurationIndex, 0);
    EXPECT_EQ(form->LiftTask.CouplingIndex, 2);
    EXPECT_EQ(form->HorizontalView->GetValue(), 30.0f);
    EXPECT_EQ(form->EntryForm().eA->text().trimmed(), QStringLiteral("45.0"));

    // As a release of the horizontal cursor stores its value and repaints.
    form->LiftTask.H = 45;
    form->FormPaint();
    window->UpdateFromMainWindow();
    EXPECT_EQ(form->Document.Job.Tasks[2].H, 45);
    EXPECT_EQ(form->Document.Job.Tasks[2].Frequency, 0.5);
    EXPECT_EQ(cell(2, TaskFIRWL), QStringLiteral("9.84")); // 23 x 25/45 x 0.856 x 0.9
    // C's STLI rises from 1.00 to 12 / (9.84 x 0.81) = 1.51, which takes it from the last rank to
    // the first.
    EXPECT_NE(window->lCli->text(), QStringLiteral("CLI = 1.86"));
}

TEST_F(CompositeJobWindowTest, CopyAndExportTheTables)
{
    typeWorkedExample();
    // One name tries three rules: a leading equals sign gets an apostrophe so that a spreadsheet
    // does not take it for a formula, while the comma and the quotes need quoting in CSV but not
    // in tab-separated text.
    type(0, TaskName, QStringLiteral("=floor, \"low\""));
    window->CopyAsText();
    const QString copied = QApplication::clipboard()->text();
    const QString expected = QString::fromStdString(
        TabSeparatedText(CompositeJobTables(form->Document.Job, model->result(), ".")));
    EXPECT_EQ(copied, expected);
    // The expected text above comes from the program's own functions, so literal pieces are
    // checked as well.
    EXPECT_TRUE(
        copied.contains(QStringLiteral("\n'=floor, \"low\"\t10\t40\t30\t60\t0\t2\tFair\t")));
    EXPECT_TRUE(copied.endsWith(QStringLiteral("\nCLI\t1.86\n")));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("job.csv"));
    QString error;
    ASSERT_TRUE(window->ExportCsv(file, error)) << error.toStdString();
    QFile csv(file);
    // Opened without the Text flag, so the CRLF line ends reach the check unconverted.
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The field is wrapped in quotes and each quote inside it is doubled.
    EXPECT_TRUE(bytes.contains("\r\n\"'=floor, \"\"low\"\"\",10,40,30,60,0,2,Fair,10.57,0.65,"));
    EXPECT_TRUE(bytes.endsWith("\r\nCLI,1.86\r\n"));

    EXPECT_FALSE(window->ExportCsv(dir.filePath(QStringLiteral("missing/job.csv")), error));
    EXPECT_EQ(error, QStringLiteral("its folder does not exist")) << "the words every writer uses";
}

// Every cell typed into a job of ten tasks updates the results before the next keystroke.
TEST_F(CompositeJobWindowTest, TenTasksStayLive)
{
    // Three typed tasks and seven copies of the main window's task make the ten.
    typeWorkedExample();
    for (int i = 3; i < 10; ++i)
        window->AddCurrentTask();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i) {
        type(i, TaskLoad, QString::number(5 + i));
        EXPECT_EQ(cell(i, TaskLoad), QString::number(5 + i));
        type(i, TaskFrequency, QStringLiteral("0.5"));
        // Computed afresh from the document, so a label left over from the previous keystroke
        // would show up as a difference.
        const JobIndex cli = ComputeComposite(form->Document.Job).CLI;
        EXPECT_EQ(window->lCli->text(),
            QStringLiteral("CLI = ") + QString::fromStdString(FormatJobIndex(cli, 2, ".")));
        EXPECT_EQ(window->twSteps->rowCount(), 10);
    }
    // 20 cells typed, each with its editor, its commit and a full recomputation.
    EXPECT_LT(clock.elapsed(), 10000);
}

// The job is kept with the assessment: opened into the window, its edits marking the file,
// saved, and gone with a new assessment.
TEST_F(CompositeJobWindowTest, JobGoesWithTheAssessmentFile)
{
    QTemporaryDir dir;
    // Open Recent keeps its list in the settings: keep them away from the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("settings"));
    Assessment withJob;
    // The leading 0 is the duration index. Each task ends with no destination and no significant
    // control.
    withJob.job = CompositeJob { 0,
        { { "A", 10, 40, 30, 60, 0, 2, 1, std::nullopt, false },
            { "B", 8, 50, 110, 40, 30, 1, 0, std::nullopt, false },
            { "C", 12, 30, 75, 25, 45, 0.5, 2, std::nullopt, false } } };
    const QString file = dir.filePath(QStringLiteral("job.arven"));
    QString error;
    ASSERT_TRUE(SaveAssessmentFile(file, withJob, &error)) << error.toStdString();

    AssessmentFileCommands* doc = form->Files;
    ASSERT_TRUE(doc->openFile(file));
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(window->cbDuration->currentIndex(), 0);
    EXPECT_EQ(window->lCli->text(), QStringLiteral("CLI = 1.86"));
    // Filling the table from the file must not count as an edit.
    EXPECT_FALSE(doc->isModified());

    type(1, TaskLoad, QStringLiteral("9"));
    EXPECT_TRUE(doc->isModified());
    ASSERT_TRUE(doc->saveTo(file));
    EXPECT_FALSE(doc->isModified());
    // Read back from disk, so the checks below prove what was written and not what the window
    // holds.
    const AssessmentRead read = ReadAssessmentFile(file);
    ASSERT_TRUE(read.assessment) << read.error.toStdString();
    ASSERT_TRUE(read.assessment->job);
    EXPECT_EQ(read.assessment->job->Tasks[1].LoadKg, 9);
    EXPECT_TRUE(*read.assessment->job == form->Document.Job);

    ASSERT_TRUE(doc->newAssessment());
    EXPECT_EQ(model->rowCount(), 0);
    // Without tasks the assessment carries no job at all, rather than an empty one.
    EXPECT_FALSE(form->AssessmentInPlace().job);
}

} // namespace

namespace {

// Each task's findings stand as text under the table, and the CLI is green and called below the
// limit only for a job within it: a task beyond H 63 cm keeps a CLI below 1 from being so.
TEST_F(CompositeJobWindowTest, EachTaskSaysItsFindingsAndTheJobItsVerdict)
{
    const struct {
        const char* name;
        const char* farH;
        bool green;
        const char* says;
    } cases[] = {
        { "light", "40", true, "below 1, the job is below the limit." },
        { "far beyond H 63 cm", "70", false,
            "not assessable as below the limit, for a finding of severity \"limit\" holds for far." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share the fixture's window, so the rows of the previous one go first.
        // RemoveTask takes the current row, which is therefore chosen each time.
        while (model->rowCount() > 0) {
            window->tvTasks->setCurrentIndex(model->index(0, 0));
            window->RemoveTask();
        }
        const TypedTask near { "near", "2", "25", "75", "25", "0", "1", 0 };
        // At H 70 the limit is still 23 x 25/70 = 8.2 kg before frequency, so 2 kg keeps the index
        // below 1 and the finding alone withholds the green.
        const TypedTask far { "far", "2", c.farH, "75", "25", "0", "1", 0 };
        window->AddCurrentTask();
        typeTask(0, near);
        window->AddCurrentTask();
        typeTask(1, far);
        const QString findings = window->lTaskFindings->text();
        EXPECT_TRUE(findings.contains(QStringLiteral("near: no findings."))) << findings.toStdString();
        // Checked both ways: the finding must be present at 70 cm and absent at 40 cm.
        EXPECT_EQ(findings.contains(QStringLiteral("limit H_ABOVE_MAX: ")), !c.green)
            << findings.toStdString();
        EXPECT_TRUE(window->lJobVerdict->text().contains(QString::fromLatin1(c.says)))
            << window->lJobVerdict->text().toStdString();
        EXPECT_EQ(SameRgb(window->lCli->palette().color(QPalette::WindowText), clGreen), c.green);
        // The colour alone would tell a screen reader nothing, so the label carries the verdict in
        // words.
        EXPECT_EQ(window->lCli->accessibleDescription(), window->lJobVerdict->text());
    }
}

} // namespace
