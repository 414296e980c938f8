/*
 * Drives the main window through the loss and recovery of unsaved work: the question asked before
 * New, Open and Quit, and the autosave copy kept aside from the user's file. The fixture starts a
 * window whose autosave folder lies in a temporary directory. Tests edit through widgets or the
 * document and queue the answer to a modal box before giving the command that opens it. What the
 * autosave did is judged by listing that folder and reading the copy back. A forked child that
 * kills itself stands in for a crashed program, leaving a lock without a living owner.
 */
#include "TestSupport.h"

#include "app/Autosave.h"
#include "app/Sdimain.h"
#include "app/SdimainFile.h"
#include "document/AssessmentFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Sets a value in the details, the guideline, the task and the energy part, so a part dropped on
// the way to disk and back shows when whole assessments are compared.
Assessment PalletLine()
{
    Assessment a;
    a.details.title = QStringLiteral("Pallet line");
    a.model1991 = false;
    a.task.hCm = 40;
    a.energy.bodyMass = QStringLiteral("80");
    return a;
}

// A file that cannot be opened gives the same empty array as an empty one.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class UnsavedWork : public testing::Test {
protected:
    void SetUp() override
    {
        form = StartMainWindow();
        files = form->Files;
        // Set before the first tick a test makes, so that copies and locks land where copies()
        // looks for them.
        files->AutosaveCopy->Folder = folder();
    }
    void TearDown() override
    {
        // form is tested first because files came from the window and must not be used once a test
        // has reset form.
        if (form && files->isModified())
            files->markClean();
    }
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QString folder() const { return m_dir.filePath(QStringLiteral("data")); }
    // Returns the path even when saving failed: an ASSERT cannot be used in a function that
    // returns a value, so the failure is only recorded.
    QString saved(const char* name, const Assessment& a) const
    {
        QString error;
        EXPECT_TRUE(SaveAssessmentFile(path(name), a, &error)) << error.toStdString();
        return path(name);
    }
    // Counts the lock and the source note as well as the copy, since they share the prefix. A
    // folder not yet created gives an empty list too.
    QStringList copies() const
    {
        return QDir(folder()).entryList({ QStringLiteral("autosave-*") }, QDir::Files);
    }
    // Thirty seconds pass: the timer itself fires, once.
    void tick()
    {
        QTimer* timer = files->AutosaveCopy->Timer;
        bool fired = false;
        // Directly connected slots of one timeout all run before control returns to the wait, so
        // the autosave has had its turn by the time fired is read.
        const auto connection = QObject::connect(timer, &QTimer::timeout, [&] { fired = true; });
        timer->start(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 1000));
        // The lambda refers to the local fired; left connected, the next timeout would write to a
        // variable that is gone.
        QObject::disconnect(connection);
        // start(1) also changed the interval, so the long one is put back and no further copy
        // comes between two ticks.
        timer->start(Autosave::IntervalMs);
    }
    // Sends key events instead of setting the text, so that the field sees an edit by the user.
    void typeBodyMass(const char* text)
    {
        form->EnergyControls().eBM->clear();
        QTest::keyClicks(form->EnergyControls().eBM, QString::fromLatin1(text));
    }
    // Call this before the command: the command stays inside the box until it is answered. If
    // asked is still false afterwards, the expected box never came.
    void answerUnsaved(QMessageBox::StandardButton button, bool* asked)
    {
        // Captured by value because the callback runs after this function has returned; asked must
        // point at a variable that still lives then.
        AnswerNextModal([button, asked](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->objectName(), QStringLiteral("UnsavedChangesBox"));
            EXPECT_EQ(box->text(), QStringLiteral("The untitled assessment has unsaved changes."));
            *asked = true;
            box->button(button)->click();
        });
    }
    // A program that wrote a copy of its work, then was killed: its lock outlives it.
    void crashedProgramLeaves(const Assessment& work, const QString& source)
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The callbacks supply a yes, the work itself and the path it was based on, which is
            // empty for untitled work.
            Autosave copy({ [] { return true; }, [work] { return work; }, [source] { return source; } },
                nullptr);
            copy.Folder = folder();
            copy.saveNow();
            // SIGKILL cannot be caught, so no destructor runs to remove the copy, and the child
            // never returns into the test framework.
            std::raise(SIGKILL);
        }
        int status = 0;
        // Until it is reaped, a dead child keeps its process id, and a lock checked by that id
        // could pass for one still held.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        // The count needs a folder without other copies at the call, which is why the restore test
        // marks its own work clean before the second crash.
        ASSERT_EQ(copies().size(), 3) << copies().join(' ').toStdString(); // copy, source, lock
    }

    // Declared first and so destroyed last: the window is gone before its folder is deleted.
    QTemporaryDir m_dir;
    std::unique_ptr<TForm1> form;
    AssessmentFileCommands* files = nullptr;
};

// An untitled assessment with work in it asks before New, Open and Quit drop it, as a saved one
// does; Cancel keeps it, Save writes it where the user says, Discard lets it go.
TEST_F(UnsavedWork, UntitledWorkAsksBeforeItIsLost)
{
    const QString other = saved("other.arven", PalletLine());
    files->ChooseOpenPath = [&] { return other; };
    files->ChooseSavePath = [&] { return path("kept.arven"); };
    const struct {
        const char* name;
        QAction* command;
        QMessageBox::StandardButton answer;
        // Whether the command is carried out after the answer, so that the typed 75 leaves the
        // field.
        bool goesOn;
    } cases[] = {
        { "New, cancelled", files->New1, QMessageBox::Cancel, false },
        { "Open, cancelled", files->Open1, QMessageBox::Cancel, false },
        { "Quit, cancelled", form->Exit1, QMessageBox::Cancel, false },
        { "New, saved first", files->New1, QMessageBox::Save, true },
        { "Open, discarded", files->Open1, QMessageBox::Discard, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        files->markClean(); // what a cancelled case kept
        ASSERT_TRUE(files->newAssessment());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("ARVEN"));
        typeBodyMass("75");
        // windowTitle() returns Qt's [*] placeholder as written; whether the user sees a mark
        // there depends on isWindowModified, hence the second check.
        EXPECT_EQ(form->windowTitle(), QStringLiteral("ARVEN[*]"));
        EXPECT_TRUE(form->isWindowModified());
        bool asked = false;
        answerUnsaved(c.answer, &asked);
        c.command->trigger();
        EXPECT_TRUE(asked);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->EnergyControls().eBM->text() == QStringLiteral("75"), !c.goesOn);
        if (c.answer == QMessageBox::Save) {
            // Read back from disk: Save must have written the typed value before New blanked the
            // window.
            EXPECT_EQ(ReadAssessmentFile(path("kept.arven")).assessment->energy.bodyMass,
                QStringLiteral("75"));
        }
    }
    // Holds because the last case is the Open that goes on; a New placed after it would leave the
    // window untitled.
    EXPECT_EQ(files->filePath(), other);

    // The other parts of the assessment count as work too.
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        { "details", [&] { form->Document.Details.notes = QStringLiteral("night shift"); } },
        { "job",
            [&] {
                CompositeTask task;
                task.Name = "from the floor";
                task.LoadKg = 12;
                form->Document.Job.Tasks.push_back(task);
            } },
        { "task", [&] { form->LiftTask.H = 50; } },
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        files->markClean(); // what the window closed with
        ASSERT_TRUE(files->newAssessment());
        e.edit();
        // The edits write the data directly, past the widgets, so the change has to be announced
        // by hand.
        form->Document.Changed();
        EXPECT_TRUE(form->isWindowModified());
        bool asked = false;
        answerUnsaved(QMessageBox::Discard, &asked);
        EXPECT_TRUE(form->close());
        EXPECT_TRUE(asked);
        form->show();
    }
}

// The copy is written aside on the timer's tick, never over the file; a save, and a clean
// exit, remove it.
TEST_F(UnsavedWork, AutosaveKeepsACopyAsideUntilTheWorkIsSafe)
{
    // Written as a number and not as Autosave::IntervalMs, so that a change of the constant is
    // noticed here.
    EXPECT_EQ(files->AutosaveCopy->Timer->interval(), 30000);
    EXPECT_TRUE(files->AutosaveCopy->Timer->isActive());
    const QString file = saved("a.arven", PalletLine());
    const QByteArray original = Bytes(file);
    ASSERT_TRUE(files->openFile(file));

    tick();
    EXPECT_TRUE(copies().isEmpty()) << "nothing unsaved, nothing copied";

    typeBodyMass("91");
    tick();
    const AssessmentRead copy = ReadAssessmentFile(files->AutosaveCopy->copyPath());
    ASSERT_TRUE(copy.assessment) << copy.error.toStdString();
    EXPECT_TRUE(*copy.assessment == form->AssessmentInPlace());
    EXPECT_EQ(Bytes(file), original) << "the file itself is never written by the autosave";
    EXPECT_FALSE(copies().isEmpty());

    ASSERT_TRUE(files->save());
    EXPECT_TRUE(copies().isEmpty()) << copies().join(' ').toStdString();

    typeBodyMass("92");
    tick();
    EXPECT_FALSE(copies().isEmpty());
    files->markClean();
    typeBodyMass("93");
    tick();
    // The window goes while modified and after a tick, the case in which a copy could be left
    // behind.
    form.reset(); // the program ends normally
    EXPECT_TRUE(copies().isEmpty()) << copies().join(' ').toStdString();
}

// After a kill, the next start offers the copy, dated; restored, it lies over the file it was
// based on, modified, and becomes this program's copy; refused, it is gone.
TEST_F(UnsavedWork, ACopyLeftByAKilledProgramIsOffered)
{
    // The file on disk is blank while the copy holds the pallet line, so a restore that wrote over
    // the file would show below.
    const QString file = saved("a.arven", Assessment {});
    Assessment work = PalletLine();
    crashedProgramLeaves(work, file);

    QString question;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), QStringLiteral("RestoreAutosaveBox"));
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    ASSERT_TRUE(files->offerRestore());
    // Only the start is compared, as the date is that of the moment the copy was written.
    EXPECT_TRUE(question.startsWith(QStringLiteral("Restore the unsaved assessment of ")))
        << question.toStdString();
    EXPECT_TRUE(form->AssessmentInPlace() == work);
    EXPECT_EQ(files->filePath(), file);
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("a.arven[*] - ARVEN"));
    EXPECT_TRUE(*ReadAssessmentFile(file).assessment == Assessment {});
    EXPECT_TRUE(*ReadAssessmentFile(files->AutosaveCopy->copyPath()).assessment == work);
    EXPECT_FALSE(files->offerRestore()) << "this program's own copy is not offered";

    // Untitled work, refused: nothing is offered again.
    files->markClean();
    work.details.title = QStringLiteral("untitled");
    crashedProgramLeaves(work, QString());
    int asked = 0;
    files->AutosaveCopy->AskRestore = [&](const Autosave::Orphan& orphan) {
        ++asked;
        EXPECT_TRUE(orphan.assessment == work);
        EXPECT_TRUE(orphan.source.isEmpty());
        return false;
    };
    EXPECT_FALSE(files->offerRestore());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_FALSE(files->offerRestore());
    // The count has not moved, so the second call found nothing to ask about.
    EXPECT_EQ(asked, 1);
}

TEST_F(UnsavedWork, ACopyWhoseProgramStillRunsIsNotOffered)
{
    Autosave running({ [] { return true; }, [] { return PalletLine(); }, [] { return QString(); } },
        nullptr);
    running.Folder = folder();
    // Without a copy on disk there would be nothing to offer, and the test would pass for no
    // reason.
    ASSERT_TRUE(running.saveNow());
    files->AutosaveCopy->AskRestore = [](const Autosave::Orphan&) {
        ADD_FAILURE() << "offered a copy still held";
        return false;
    };
    EXPECT_FALSE(files->offerRestore());
    EXPECT_FALSE(copies().isEmpty());
}

TEST(RestoreQuestion, NamesTheTimeOfTheCopyInEnglish)
{
    // A fixed date: the month has to read Dec in any locale, where a German one would give Dez.
    EXPECT_EQ(RestoreQuestion(QDateTime(QDate(2026, 12, 25), QTime(10, 42))),
        QStringLiteral("Restore the unsaved assessment of 25 Dec 2026 10:42?"));
}

} // namespace
