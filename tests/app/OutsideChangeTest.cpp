/*
 * Tests how the main window treats an assessment file that changes on disk while it is open. A
 * fixture saves and opens a file in a temporary directory; the tests then change it from outside
 * and follow save, reload and the status notice. Modal questions block their caller, so an answer
 * is queued before the call that raises one. The last test checks, without a window, the file
 * stamps that tell one state of a file from another.
 */
#include "TestSupport.h"

#include "app/OutsideChanges.h"
#include "app/Sdimain.h"
#include "app/SdimainFile.h"
#include "document/AssessmentFile.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

Assessment Titled(const char* title)
{
    Assessment a;
    a.details.title = QString::fromLatin1(title);
    return a;
}

// A file that can't be opened gives an empty array, the same as an empty file.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes in place, on the same inode, and keeps the modification time as it was: only the
// content tells the change.
void RewriteKeepingTime(const QString& path, const QByteArray& data)
{
    // The times are read before the file is opened, because truncating and writing would change
    // them. The fatal assertions used here need a function that returns void.
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
    // Closing flushes QFile's buffer; a flush after utimensat would move the modification time
    // again.
    file.close();
    const timespec times[2] = { before.st_atim, before.st_mtim };
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

class OutsideChange : public testing::Test {
protected:
    void SetUp() override
    {
        form = StartMainWindow();
        files = form->Files;
        file = path("a.arven");
        QString error;
        ASSERT_TRUE(SaveAssessmentFile(file, Titled("Pallet A"), &error));
        ASSERT_TRUE(files->openFile(file));
    }
    void TearDown() override
    {
        // files is still null if SetUp stopped before setting it only when StartMainWindow failed;
        // otherwise the typed edits are dropped here, so the form is destroyed with nothing
        // unsaved.
        if (files->isModified())
            files->markClean();
    }
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    void typeBodyMass(const char* text)
    {
        // Key clicks reach the field as user input, unlike setText. The field is emptied first, so
        // the digits replace the old mass instead of joining it.
        form->EnergyControls().eBM->clear();
        QTest::keyClicks(form->EnergyControls().eBM, QString::fromLatin1(text));
    }
    // Answers the question about the other program's change with the named button; false in
    // asked when no such question came.
    void answerOutside(const char* button, bool* asked)
    {
        // The lambda runs later, when the box appears, so asked must point to a variable that
        // lives until then. Cancel is a standard button; the others are found by object name.
        AnswerNextModal([button, asked](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->objectName(), QStringLiteral("OutsideChangeBox"));
            EXPECT_EQ(box->text(),
                QStringLiteral("The file \"a.arven\" has been changed by another program since it "
                               "was opened or saved here."));
            *asked = true;
            if (QString::fromLatin1(button) == QLatin1String("Cancel"))
                box->button(QMessageBox::Cancel)->click();
            else
                box->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
    }
    bool noticeShown() const
    {
        // Notice may be null, so it is tested before its visibility is asked.
        return files->Outside->Notice && files->Outside->Notice->isVisible();
    }

    // Declared before form and so destroyed after it: the directory outlasts the window that has a
    // file open in it.
    QTemporaryDir m_dir;
    std::unique_ptr<TForm1> form;
    AssessmentFileCommands* files = nullptr;
    QString file;
};

// Save asks whenever the file is not what this window last read or wrote, however it differs;
// Overwrite writes over the other change, Save As... keeps it and writes elsewhere, Cancel
// writes nothing.
TEST_F(OutsideChange, SaveAsksBeforeItOverwritesAnotherProgramsChange)
{
    const QByteArray mine = Bytes(file);
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        { "another program's atomic save",
            [&] { ASSERT_TRUE(SaveAssessmentFile(file, Titled("Pallet B, longer"), nullptr)); } },
        { "the same size, the same time, other bytes",
            [&] { RewriteKeepingTime(file, QByteArray(mine).replace("Pallet A", "Pallet B")); } },
        { "only the time touched",
            [&] {
                // The access time is set to now and the modification time to 12345 seconds after
                // the epoch; size and bytes stay the same, yet Save must still ask.
                const timespec times[2] = { { 0, UTIME_NOW }, { 12345, 0 } };
                ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
            } },
    };
    const struct {
        const char* button;
        bool saves;
    } answers[] = { { "Cancel", false }, { "SaveAs", true }, { "Overwrite", true } };
    for (const auto& c : changes) {
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(c.name) + ", " + a.button);
            // Three changes times three answers give nine rounds. Each starts from a newly saved
            // and opened file, since Overwrite changes its content and SaveAs moves the window to
            // mine.arven.
            ASSERT_TRUE(SaveAssessmentFile(file, Titled("Pallet A"), nullptr));
            ASSERT_TRUE(files->openFile(file));
            typeBodyMass("70");
            c.change();
            // Read after the outside change and before the save, so that Cancel and SaveAs can be
            // shown to leave exactly these bytes.
            const QByteArray theirs = Bytes(file);
            // Supplies the path for Save As without a file dialog.
            files->ChooseSavePath = [&] { return path("mine.arven"); };
            bool asked = false;
            answerOutside(a.button, &asked);
            EXPECT_EQ(files->save(), a.saves);
            EXPECT_TRUE(asked);
            const QString button = QString::fromLatin1(a.button);
            if (button == QLatin1String("Overwrite")) {
                EXPECT_EQ(ReadAssessmentFile(file).assessment->energy.bodyMass,
                    QStringLiteral("70"));
            } else {
                EXPECT_EQ(Bytes(file), theirs) << "the other change is kept";
            }
            if (button == QLatin1String("SaveAs")) {
                EXPECT_EQ(files->filePath(), path("mine.arven"));
                EXPECT_EQ(ReadAssessmentFile(path("mine.arven")).assessment->energy.bodyMass,
                    QStringLiteral("70"));
            }
            EXPECT_EQ(form->isWindowModified(), !a.saves);
            // After Cancel the typed 70 is still unsaved; clearing the flag lets the next round
            // open its file from a clean state.
            files->markClean();
        }
    }
}

// What this window wrote itself is no outside change: saving again asks nothing (a question
// nobody answers fails the test).
TEST_F(OutsideChange, ItsOwnSavesAndAFileThatIsGoneAskNothing)
{
    // The second pass matters most: by then the file differs from the one opened in SetUp, but
    // only through this window's own first save.
    for (const char* mass : { "70", "71" }) {
        typeBodyMass(mass);
        ASSERT_TRUE(files->save());
    }
    EXPECT_FALSE(files->Outside->changedOnDisk());
    QFile::remove(file);
    typeBodyMass("72");
    EXPECT_TRUE(files->save()) << "a file that is gone loses nothing when saved again";
    EXPECT_EQ(ReadAssessmentFile(file).assessment->energy.bodyMass, QStringLiteral("72"));
    // Lets queued events run first, so that a notice waiting on one would be up before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(noticeShown());
}

// A change on disk while the file is open shows in the status bar, after an atomic replacement
// as well as a second time; File > Reload reads it again and the notice goes.
TEST_F(OutsideChange, AChangeOnDiskIsNoticedAndReloadReadsIt)
{
    EXPECT_FALSE(noticeShown());
    EXPECT_TRUE(files->Reload1->isEnabled());
    ASSERT_TRUE(SaveAssessmentFile(file, Titled("Pallet B"), nullptr));
    // The wait keeps the event loop running for up to three seconds, returning as soon as the
    // notice shows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return noticeShown(); }, 3000));
    EXPECT_TRUE(files->Outside->Notice->text().contains(QStringLiteral("a.arven")));
    // The notice carries a link, so its text is HTML and the > sign appears escaped.
    EXPECT_TRUE(files->Outside->Notice->text().contains(QStringLiteral("File &gt; Reload")));
    files->Reload1->trigger();
    EXPECT_EQ(form->AssessmentInPlace().details.title, QStringLiteral("Pallet B"));
    EXPECT_FALSE(noticeShown());

    // The watch follows the new file; the notice's link reloads too.
    RewriteKeepingTime(file, QByteArray(Bytes(file)).replace("Pallet B", "Pallet C"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return noticeShown(); }, 3000));
    emit files->Outside->Notice->linkActivated(QStringLiteral("reload"));
    EXPECT_EQ(form->AssessmentInPlace().details.title, QStringLiteral("Pallet C"));

    // Unsaved work is asked about before Reload drops it.
    typeBodyMass("70");
    bool asked = false;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), QStringLiteral("UnsavedChangesBox"));
        asked = true;
        box->button(QMessageBox::Cancel)->click();
    });
    // Cancel makes reload return false and leaves the typed 70 in its field.
    EXPECT_FALSE(files->reload());
    EXPECT_TRUE(asked);
    EXPECT_EQ(form->EnergyControls().eBM->text(), QStringLiteral("70"));

    files->markClean();
    // A new assessment has no file behind it, so there is nothing to reload and the action is
    // disabled.
    ASSERT_TRUE(files->newAssessment());
    EXPECT_FALSE(files->Reload1->isEnabled());
}

TEST(FileStamp, TellsSizeTimeAndContentApart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    const FileStamp first = StampFile(path, 1024);
    EXPECT_TRUE(first.exists);
    EXPECT_EQ(first.size, 3);
    EXPECT_EQ(StampWritten(path, "abc"), first);
    // "abd" is as long as "abc", so only the content can tell these two stamps apart.
    EXPECT_FALSE(StampWritten(path, "abd") == first);
    EXPECT_FALSE(StampFile(dir.filePath(QStringLiteral("none")), 1024).exists);
    // A FIFO is looked at, never read.
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening a FIFO for reading blocks while it has no writer. The stamp therefore reports that
    // it exists but leaves the hash empty.
    const FileStamp pipe = StampFile(fifo, 1024);
    EXPECT_TRUE(pipe.exists);
    EXPECT_TRUE(pipe.sha256.isEmpty());
}

} // namespace
