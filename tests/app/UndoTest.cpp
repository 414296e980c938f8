/*
 * Checks that each edit of an assessment becomes one named step in the history and that Undo and
 * Redo restore the whole document. The fixture starts a main window and saves a small assessment;
 * a test opens that file, edits through the form, its dialogs or the job window, and then triggers
 * the history's own actions. The record is compared byte by byte and the rest through
 * AssessmentInPlace. DescribeEdit, which words a change from the states before and after it, is
 * also tested alone, without a window.
 */
#include "TestSupport.h"

#include "app/CompositeJobWindow.h"
#include "app/CompositeTaskModel.h"
#include "app/DetailsDialog.h"
#include "app/Sdimain.h"
#include "app/SdimainFile.h"
#include "app/UndoCommands.h"
#include "document/AssessmentFile.h"
#include "forms/loadfrm.h"
#include "forms/Indlg.h"
#include "forms/ProgramDialogs.h"
#include "graphics/Viewer.h"
#include "model/CompositeJobText.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using TaskBytes = std::array<std::byte, sizeof(TLiftTask)>;

// Raw bytes are stricter than comparing floats, where 0.0 equals -0.0. The copy requires TLiftTask
// to stay trivially copyable.
TaskBytes BytesOf(const TLiftTask& task)
{
    TaskBytes bytes;
    std::memcpy(bytes.data(), &task, sizeof task);
    return bytes;
}

// A saved assessment with a job of two tasks, so that every kind of job edit has something to
// work on.
Assessment WithJob()
{
    Assessment a;
    CompositeJob job;
    CompositeTask floor;
    floor.Name = "from the floor";
    floor.LoadKg = 10;
    CompositeTask shelf;
    shelf.Name = "to the shelf";
    shelf.LoadKg = 6;
    job.Tasks = { floor, shelf };
    a.job = job;
    return a;
}

// Holds the form in a base class so that it exists before ProgramDialogs, whose constructor takes
// the form's LiftTask.
struct StartedWindow {
    std::unique_ptr<TForm1> form = StartMainWindow();
};

// The order of the bases matters: they are built as listed and destroyed in reverse, so the form
// is there before the dialogs and outlives them. With ProgramDialogs first, its constructor
// argument would read a form not yet made.
class Undo : public testing::Test, protected StartedWindow, protected ProgramDialogs {
protected:
    Undo()
        : ProgramDialogs(form->LiftTask)
    {
    }
    void SetUp() override
    {
        files = form->Files;
        history = files->History;
        QString error;
        ASSERT_TRUE(SaveAssessmentFile(m_dir.filePath("a.arven"), WithJob(), &error));
    }
    void TearDown() override
    {
        // Clears the modified mark a test may have left, so that the window closes with no unsaved
        // changes.
        if (files->isModified())
            files->markClean();
    }
    void open() { ASSERT_TRUE(files->openFile(m_dir.filePath("a.arven"))); }
    void selectTab(int index)
    {
        form->TC->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    // Sends real key presses, so the field changes one character at a time: "60" passes through
    // "6" first.
    void typeInto(QLineEdit* edit, const char* text)
    {
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }

    QTemporaryDir m_dir;
    AssessmentFileCommands* files = nullptr;
    AssessmentHistory* history = nullptr;
};

// Every kind of edit is one step named for it; Undo gives back the record bit for bit, with
// every view showing it and the modified mark gone; Redo gives back the edit.
TEST_F(Undo, EveryKindOfEditIsUndoneBitForBitAndRedone)
{
    CompositeJobWindow& job = form->JobWindow();
    // Fetched once for the whole run, so the job window must keep the same model each time a file
    // is opened.
    QAbstractItemModel* tasks = job.taskModel();
    const struct {
        const char* undoText; // ending in " to ": the value follows
        std::function<void()> edit;
    } edits[] = {
        { "&Undo Move H to 40.0 cm",
            [&] {
                // The record takes the value first, and the handler then reports it. An edit made
                // on a curve is named Move, one made elsewhere Set.
                form->LiftTask.H = 40;
                form->HorizontalView->ViewTab->OnValueChanged();
            } },
        { "&Undo Move V to ",
            [&] {
                form->VerticalView->setFocus(Qt::TabFocusReason);
                // The size of a key step is not pinned here, so the expected name stops at " to "
                // and is compared as a prefix.
                QTest::keyClick(form->VerticalView, Qt::Key_Right, Qt::ShiftModifier);
            } },
        { "&Undo Set the Load to 12.5 kg",
            [&] {
                // The answer is arranged before the dialog opens, because the call that shows a
                // modal dialog returns only when the dialog is closed.
                AnswerNextModal([this](QWidget*) {
                    loadDlg().eLoad->setText(QStringLiteral("12.5"));
                    loadDlg().OKBtn->click();
                });
                form->ShowLoadPanelDialog(form->LoadPanelDialogAt(5));
            } },
        { "&Undo Set D to 60.0 cm",
            [&] {
                selectTab(0);
                typeInto(form->EntryForm().eD, "60");
                form->EntryForm().Button1->click();
            } },
        { "&Undo Set V to 30.0 cm",
            [&] {
                selectTab(0);
                typeInto(form->EntryForm().eV, "30");
                // Compute is not pressed: leaving the Dialog View applies the typed value, and
                // this too must be one step.
                selectTab(1);
            } },
        { "&Undo Switch to the 1981 Guideline",
            [&] { QTest::mouseClick(form->pbSumm, Qt::LeftButton, {}, QPoint(50, 5)); } },
        { "&Undo Switch to Imperial Units",
            [&] {
                selectTab(0);
                form->EntryForm().rgUnits->button(1)->click();
            } },
        { "&Undo Edit \"to the shelf\" in the Job",
            [&] { tasks->setData(tasks->index(1, TaskLoad), QStringLiteral("9")); } },
        { "&Undo Add a Task to the Job", [&] { job.bAddCurrent->click(); } },
        { "&Undo Remove a Task from the Job",
            [&] {
                // Remove and Move Down act on the table's current row, so a row is chosen first.
                // The freshly opened job has two tasks, which gives row 0 a place to move down to.
                job.tvTasks->setCurrentIndex(tasks->index(0, 0));
                job.bRemove->click();
            } },
        { "&Undo Reorder the Job",
            [&] {
                job.tvTasks->setCurrentIndex(tasks->index(0, 0));
                job.bMoveDown->click();
            } },
        { "&Undo Edit the Details",
            [&] {
                AnswerNextModal([](QWidget* modal) {
                    auto* dialog = dynamic_cast<DetailsDialog*>(modal);
                    ASSERT_NE(dialog, nullptr);
                    dialog->eAnalyst->setText(QStringLiteral("K. Lee"));
                    dialog->accept();
                });
                files->editDetails();
            } },
        // Typed character by character, one step.
        { "&Undo Edit the Energy Inputs", [&] { typeInto(form->EnergyControls().eBM, "70"); } },
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.undoText);
        // Opening the file again gives every edit the same start and an empty history. The entries
        // therefore do not depend on their order, and a count of 1 further down means one step for
        // this edit.
        open();
        selectTab(1);
        EXPECT_FALSE(history->Undo1->isEnabled()) << "an opened file starts a fresh history";
        const TaskBytes before = BytesOf(form->LiftTask);
        const Assessment saved = form->AssessmentInPlace();

        e.edit();
        const TaskBytes after = BytesOf(form->LiftTask);
        const Assessment edited = form->AssessmentInPlace();
        // An edit without effect would let the undo checks pass for nothing, so it ends the test
        // here.
        ASSERT_FALSE(edited == saved) << "the edit changed nothing";
        EXPECT_EQ(history->Stack->count(), 1);
        const QString name = QString::fromUtf8(e.undoText);
        if (name.endsWith(QLatin1String(" to ")))
            EXPECT_TRUE(history->Undo1->text().startsWith(name)) << history->Undo1->text().toStdString();
        else
            EXPECT_EQ(history->Undo1->text(), name);
        EXPECT_TRUE(form->isWindowModified());

        history->Undo1->trigger();
        EXPECT_TRUE(BytesOf(form->LiftTask) == before);
        EXPECT_TRUE(form->AssessmentInPlace() == saved);
        EXPECT_FALSE(form->isWindowModified()) << "back to the saved state";
        // The record could be right while a view still shows the old value, so the views are read
        // one by one.
        EXPECT_EQ(form->HorizontalView->ViewTab->Value, form->LiftTask.H);
        EXPECT_EQ(form->VerticalView->ViewTab->Value, form->LiftTask.V);
        EXPECT_EQ(form->EnergyControls().eBM->text(), saved.energy.bodyMass);
        EXPECT_EQ(tasks->rowCount(), int(saved.job->Tasks.size()));
        // The asymmetry view has an empty size exactly when the 1981 guideline is in force, which
        // shows whether the layout went back as well.
        EXPECT_EQ(form->AsymmetryView->size().isEmpty(), !form->LiftTask.Model1991);
        EXPECT_TRUE(history->Redo1->text().startsWith(QStringLiteral("Re&do ")));

        history->Redo1->trigger();
        EXPECT_TRUE(BytesOf(form->LiftTask) == after);
        EXPECT_TRUE(form->AssessmentInPlace() == edited);
        EXPECT_TRUE(form->isWindowModified());
        EXPECT_EQ(history->Stack->count(), 1) << "undo and redo record no step of their own";
        // Redo left the document modified. The mark is cleared so that the next open() meets no
        // unsaved changes.
        files->markClean();
    }
}

TEST_F(Undo, StepsGoBackInTurnAndNewStartsAFreshHistory)
{
    open();
    // Three moves of the same cursor stay three steps; they are not merged the way characters
    // typed into an energy input are.
    for (float h : { 30.f, 35.f, 40.f }) {
        form->LiftTask.H = h;
        form->HorizontalView->ViewTab->OnValueChanged();
    }
    EXPECT_EQ(history->Stack->count(), 3);
    history->Undo1->trigger();
    EXPECT_EQ(form->LiftTask.H, 35.f);
    EXPECT_EQ(history->Undo1->text(), QStringLiteral("&Undo Move H to 35.0 cm"));
    history->Undo1->trigger();
    history->Undo1->trigger();
    // The undos led from 40 through 35 and 30 to the file's own 25 cm, where the document counts
    // as unmodified again.
    EXPECT_EQ(form->LiftTask.H, 25.f);
    EXPECT_FALSE(history->Undo1->isEnabled());
    EXPECT_FALSE(form->isWindowModified());

    // A new edit after undoing drops the steps that were undone.
    form->LiftTask.H = 50;
    form->HorizontalView->ViewTab->OnValueChanged();
    EXPECT_FALSE(history->Redo1->isEnabled());

    // The mark is cleared first, so that starting a new assessment meets no unsaved changes.
    files->markClean();
    ASSERT_TRUE(files->newAssessment());
    EXPECT_FALSE(history->Undo1->isEnabled());
    EXPECT_FALSE(history->Redo1->isEnabled());
}

TEST_F(Undo, TheEditMenuOffersUndoAndRedoWithTheirKeys)
{
    auto* edit = form->menuBar()->findChild<QMenu*>(QStringLiteral("EditMenu"));
    ASSERT_NE(edit, nullptr);
    ASSERT_GE(edit->actions().size(), 2);
    EXPECT_EQ(edit->actions()[0], history->Undo1);
    EXPECT_EQ(edit->actions()[1], history->Redo1);
    EXPECT_EQ(history->Undo1->shortcuts(), QList<QKeySequence> { QKeySequence(QStringLiteral("Ctrl+Z")) });
    EXPECT_EQ(history->Redo1->shortcuts(),
        (QList<QKeySequence> { QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
            QKeySequence(QStringLiteral("Ctrl+Y")) }));
}

TEST(DescribeEdit, NamesTheChangeInTheTasksUnits)
{
    DocumentState before { DefaultLiftTask(), {}, {}, {} };
    // onCurve chooses the verb: Move for a change made on a curve, Set for any other.
    const struct {
        const char* name;
        std::function<void(DocumentState&)> change;
        bool onCurve;
    } cases[] = {
        { "Move A to 45 degrees", [](DocumentState& s) { s.task.A = 45; }, true },
        { "Set H to 16.0 in",
            [](DocumentState& s) {
                s.task.MetricUnits = false;
                // The record stays in centimetres whatever the units: 40.64 / 2.54 = 16.0 in. The
                // text takes its unit from the task.
                s.task.H = 40.64f;
            },
            false },
        { "Set the Frequency to 5 lifts/min", [](DocumentState& s) { s.task.FrequencyIndex = 6; },
            false },
        { "Set the Coupling to Poor", [](DocumentState& s) { s.task.CouplingIndex = 2; }, false },
        { "Edit the Task",
            [](DocumentState& s) {
                // Two changed fields have no single name, so the text falls back to the task as a
                // whole. In the next case the details change too, and it widens to the assessment.
                s.task.H = 30;
                s.task.V = 30;
            },
            false },
        { "Edit the Assessment",
            [](DocumentState& s) {
                s.task.H = 30;
                s.details.notes = QStringLiteral("x");
            },
            false },
    };
    for (const auto& c : cases) {
        DocumentState after = before;
        c.change(after);
        // The state before must have the same units as the one after, or the switch of units would
        // count as a second change and "Set H to 16.0 in" could not be expected. The line after
        // the check puts metric back for the next case.
        if (!after.task.MetricUnits)
            before.task.MetricUnits = false;
        EXPECT_EQ(DescribeEdit(before, after, c.onCurve), QString::fromLatin1(c.name));
        before.task.MetricUnits = true;
    }
}

} // namespace
