/*
 * Drives the main window through its file commands, edits, closing and drag and drop, and checks
 * the window's contents, title and modified flag along with the files on disk. The fixture gives a
 * test a temporary folder, empty settings and a started window; a typical test writes a file with
 * saved(), opens it through doc, acts as a user would and compares AssessmentInPlace() or the file
 * read back. A command that raises a modal question needs its answer arranged beforehand, or the
 * call would wait for a user. The last test stands outside the fixture because it needs two
 * windows in succession.
 */
#include "TestSupport.h"

#include "app/DetailsDialog.h"
#include "app/Sdimain.h"
#include "app/SdimainFile.h"
#include "document/AssessmentFile.h"
#include "forms/Indlg.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/ClickLabel.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// An assessment far from the defaults: 1981, imperial, an activity with an estimate.
Assessment OddAssessment()
{
    Assessment a;
    a.details = { QStringLiteral("Pallet line"), QStringLiteral("R. Ortiz"),
        QStringLiteral("2026-11-30"), QStringLiteral("before the new conveyor") };
    a.model1991 = false;
    a.metricUnits = false;
    // Lengths are held in centimetres and the load in kilograms even though metricUnits is false.
    // The three lengths are whole inches: 40.64 / 2.54 = 16, 101.6 / 2.54 = 40 and 50.8 / 2.54 =
    // 20. The negative load checks that an unusual number comes through unchanged.
    a.task = { -4.5f, 40.64f, 101.6f, 50.8f, 30.0f, 5, 0, 1, {} };
    // The energy inputs are texts, not numbers, so they are compared as typed.
    a.energy.bodyMass = QStringLiteral("80");
    a.energy.male = true;
    a.energy.liftLoad = QStringLiteral("12");
    a.energy.stoop = true;
    a.energy.walkSpeed = QStringLiteral("1.5");
    a.energy.walkGrade = QStringLiteral("2");
    a.energy.walkTime = QStringLiteral("10");
    a.energy.activity = 4; // Walking
    return a;
}

class AssessmentWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // The settings are redirected and emptied before the window starts, so it finds no recent
        // files from an earlier test.
        QSettings::setPath(
            QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("settings"));
        QSettings().clear();
        form = StartMainWindow();
        doc = form->Files;
    }
    void TearDown() override
    {
        // Nothing may ask a question when the window goes.
        if (doc->isModified())
            doc->markClean();
    }
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Writes the file directly, without the window, and replaces one of the same name. It returns
    // the path so that the call can be nested in openFile().
    QString saved(const char* name, const Assessment& a) const
    {
        QString error;
        EXPECT_TRUE(SaveAssessmentFile(path(name), a, &error)) << error.toStdString();
        return path(name);
    }
    void selectTab(int index)
    {
        form->TC->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    // Answers the unsaved-changes question with the button, and fails if none is asked.
    void answerUnsaved(QMessageBox::StandardButton button)
    {
        // Must be called before the action that raises the question, and again for each further
        // question.
        AnswerNextModal([button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // A failing ASSERT returns from this lambda only, not from the test that arranged the
            // answer.
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->objectName(), QStringLiteral("UnsavedChangesBox"));
            box->button(button)->click();
        });
    }
    // An edit as the user makes it: a new body mass typed on the Energy tab.
    void typeBodyMass(const char* text)
    {
        form->EnergyControls().eBM->clear();
        // Real key events make the line edit emit textEdited, which setText() and clear() do not,
        // so the program sees typing as it does from a user.
        QTest::keyClicks(form->EnergyControls().eBM, QString::fromLatin1(text));
    }

    // Members are destroyed in reverse order, so the window goes before the folder that holds its
    // files and settings. doc is a borrowed pointer into the window and is not deleted here.
    QTemporaryDir m_dir;
    std::unique_ptr<TForm1> form;
    AssessmentFileCommands* doc = nullptr;
};

TEST_F(AssessmentWindow, OpeningPutsEveryValueInPlace)
{
    const QString file = saved("odd.arven", OddAssessment());
    ASSERT_TRUE(doc->openFile(file));

    EXPECT_EQ(form->LiftTask.LoadKg, -4.5f);
    // Compared exactly: the float has to survive the trip through the file without rounding.
    EXPECT_EQ(form->LiftTask.H, 40.64f);
    EXPECT_EQ(form->LiftTask.FrequencyIndex, 5);
    EXPECT_EQ(form->LiftTask.DurationIndex, 0);
    EXPECT_EQ(form->LiftTask.CouplingIndex, 1);
    EXPECT_FALSE(form->LiftTask.Model1991);
    EXPECT_FALSE(form->LiftTask.MetricUnits);
    // The Graphic View has recomputed (1981: H beyond 15 cm) and collapsed the asymmetry area.
    EXPECT_FLOAT_EQ(form->LiftTask.HM, float(15.0 / double(40.64f)));
    EXPECT_EQ(form->AsymmetryView->size(), QSize(0, 0));
    // The view keeps its own copy of the value beside the task, so both are checked.
    EXPECT_EQ(form->HorizontalView->ViewTab->Value, 40.64f);

    // The entry form shows inches and the guideline.
    EXPECT_EQ(form->EntryForm().eH->text(), QStringLiteral("16.0"));
    EXPECT_EQ(form->EntryForm().lHor->text(), QStringLiteral("Horizontal (in)"));
    // Index 1 is imperial in the units group, and index 0 is the 1981 guideline in the year group.
    EXPECT_EQ(form->EntryForm().rgUnits->itemIndex(), 1);
    EXPECT_EQ(form->EntryForm().rgYear->itemIndex(), 0);

    // The Energy tab, with the estimate of the selected activity.
    EXPECT_EQ(form->EnergyControls().eSpeed->text(), QStringLiteral("1.5"));
    EXPECT_TRUE(form->EnergyControls().rgSex->button(1)->isChecked());
    EXPECT_TRUE(form->EnergyControls().RadioButton2->isChecked());
    EXPECT_EQ(form->EnergyControls().rgType->itemIndex(), 4);
    EXPECT_NE(form->EnergyControls().pResult->caption(), QStringLiteral("0"));

    // Reading everything back catches a view that altered a value while showing it, for instance
    // by rounding it during a conversion to inches.
    EXPECT_TRUE(form->AssessmentInPlace() == OddAssessment());
    // windowTitle() returns the raw text: "[*]" is Qt's placeholder, displayed as an asterisk only
    // while the window is marked modified.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("odd.arven[*] - ARVEN"));
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(doc->recentFiles(), QStringList { file });
}

TEST_F(AssessmentWindow, ARefusedFileChangesNothing)
{
    QFile bad(path("bad.arven"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Coupling index 1 is written as "fair", so the replacement spoils just that field and leaves
    // the file well-formed JSON.
    bad.write(AssessmentToJson(OddAssessment())
                  .replace("\"poor\"", "\"bad\"")
                  .replace("\"fair\"", "\"so-so\""));
    // Closed first, so that the text is on disk when the window reads it.
    bad.close();
    // The file also differs from the window in its other values, so a reader that applied fields
    // before checking them all would be caught by the comparison below.
    const Assessment before = form->AssessmentInPlace();

    EXPECT_FALSE(doc->openFile(path("bad.arven")));
    // ASSERT guards the index into the list on the next line.
    ASSERT_EQ(ShownMessages().size(), 1);
    EXPECT_EQ(ShownMessages()[0],
        QStringLiteral("The assessment was not opened. %1: field \"task.coupling\" is \"so-so\", "
                       "not one of \"good\", \"fair\", \"poor\"")
            .arg(path("bad.arven")));
    EXPECT_TRUE(form->AssessmentInPlace() == before);
    EXPECT_TRUE(form->LiftTask.Model1991);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ARVEN"));
    EXPECT_TRUE(doc->recentFiles().isEmpty());
}

TEST_F(AssessmentWindow, SaveWritesWhatTheWindowHoldsAndAFailureSaysWhy)
{
    ASSERT_TRUE(doc->openFile(saved("odd.arven", OddAssessment())));
    typeBodyMass("91");
    EXPECT_TRUE(form->isWindowModified());
    ASSERT_TRUE(doc->save());
    EXPECT_FALSE(form->isWindowModified());
    Assessment expected = OddAssessment();
    expected.energy.bodyMass = QStringLiteral("91");
    // Read back from disk, so the check does not depend on what the window believes it saved.
    EXPECT_TRUE(*ReadAssessmentFile(path("odd.arven")).assessment == expected);

    // What is typed in the Dialog View and not yet read is saved too.
    selectTab(0);
    // The assessment is imperial, so 22 means pounds. Neither Compute nor a tab switch follows, so
    // saving itself has to collect the text: 22 / 2.2 = 10 kg.
    form->EntryForm().eL->clear();
    QTest::keyClicks(form->EntryForm().eL, QStringLiteral("22"));
    EXPECT_TRUE(form->isWindowModified());
    // Takes the place of the file dialog, which would otherwise wait for a user.
    doc->ChooseSavePath = [&] { return path("copy.arven"); };
    ASSERT_TRUE(doc->saveAs());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("copy.arven[*] - ARVEN"));
    EXPECT_FLOAT_EQ(
        ReadAssessmentFile(path("copy.arven")).assessment->task.loadKg, float(22 / 2.2));
    // The newest path comes first; saving under a new name puts that name ahead of the file opened
    // earlier.
    EXPECT_EQ(doc->recentFiles(), (QStringList { path("copy.arven"), path("odd.arven") }));

    // The window is made dirty again so that the flag checked at the end shows the failed save did
    // not clear it.
    typeBodyMass("92");
    EXPECT_FALSE(doc->saveTo(path("no/such/folder/x.arven")));
    ASSERT_EQ(ShownMessages().size(), 1);
    // Only the beginning is compared, because the reason that follows comes from the system and
    // differs between platforms.
    EXPECT_TRUE(ShownMessages()[0].startsWith(
        QStringLiteral("The assessment was not saved. %1 cannot be written: ")
            .arg(path("no/such/folder/x.arven"))))
        << ShownMessages()[0].toStdString();
    // A failed save must not move the document to the new path, or the next plain save would go
    // there.
    EXPECT_EQ(doc->filePath(), path("copy.arven"));
    EXPECT_TRUE(form->isWindowModified());
}

TEST_F(AssessmentWindow, EveryEditPathMarksTheAssessmentAndTabSwitchesDoNot)
{
    ASSERT_TRUE(doc->openFile(saved("a.arven", Assessment {})));
    // Looking around changes nothing.
    for (int tab : { 2, 3, 1 })
        selectTab(tab);
    EXPECT_FALSE(form->isWindowModified());

    // An edit is a named action. The table covers the different routes by which a change reaches
    // the assessment, and the loop below runs them one at a time.
    struct Edit {
        const char* name;
        std::function<void()> make;
    };
    const Edit edits[] = {
        { "guideline switch in the summary",
            [&] { QTest::mouseClick(form->pbSumm, Qt::LeftButton, {}, QPoint(50, 5)); } },
        { "cursor moved through the curve panel",
            [&] {
                // Does what a drag does in two steps: the task takes the new value, then the
                // view's change handler is called.
                form->LiftTask.H = 40;
                form->HorizontalView->ViewTab->OnValueChanged();
            } },
        { "Energy field", [&] { typeBodyMass("70"); } },
        { "Energy gender", [&] { form->EnergyControls().rgSex->button(1)->click(); } },
        { "Energy activity", [&] { form->EnergyControls().rgType->button(0)->click(); } },
        { "Energy lift style", [&] { form->EnergyControls().RadioButton2->click(); } },
        { "entry form guideline",
            [&] {
                // Button 0 is 1981 while the file holds the 1991 default, so the click is a real
                // change.
                selectTab(0);
                form->EntryForm().rgYear->button(0)->click();
            } },
        { "entry form typing and Compute",
            [&] {
                selectTab(0);
                form->EntryForm().eD->clear();
                QTest::keyClicks(form->EntryForm().eD, QStringLiteral("60"));
                form->EntryForm().Button1->click();
            } },
        { "entry form typing, then the tab left",
            [&] {
                selectTab(0);
                form->EntryForm().eV->clear();
                QTest::keyClicks(form->EntryForm().eV, QStringLiteral("30"));
                // Leaving the tab reads the typed fields, so the edit counts without a click on
                // Compute.
                selectTab(1);
            } },
        { "details",
            [&] {
                // Arranged before editDetails(), which does not return until the dialog has been
                // closed.
                AnswerNextModal([](QWidget* modal) {
                    auto* dialog = dynamic_cast<DetailsDialog*>(modal);
                    ASSERT_NE(dialog, nullptr);
                    dialog->eAnalyst->setText(QStringLiteral("K. Lee"));
                    dialog->accept();
                });
                doc->editDetails();
            } },
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // Opening the file again undoes the previous edit, so no entry can pass on a change made
        // by the one before it.
        ASSERT_TRUE(doc->openFile(path("a.arven")));
        selectTab(1);
        ASSERT_FALSE(form->isWindowModified());
        edit.make();
        EXPECT_TRUE(form->isWindowModified());
        // The flag alone is not enough: the contents must really differ from the file.
        EXPECT_FALSE(form->AssessmentInPlace() == *ReadAssessmentFile(path("a.arven")).assessment);
        // Without this the openFile() of the next round would ask about unsaved changes, with no
        // answer arranged.
        doc->markClean();
    }
}

TEST_F(AssessmentWindow, UnsavedChangesAskSaveDiscardOrCancel)
{
    const QString file = saved("a.arven", Assessment {});
    // goesOn is the result expected from newAssessment(); savedBodyMassIs is the body mass
    // expected in the file afterwards. Only Save writes the typed 75; the other two answers leave
    // the 0 that was there.
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
        bool goesOn;
        float savedBodyMassIs;
    };
    for (const Case& c : { Case { "save", QMessageBox::Save, true, 75 },
             Case { "discard", QMessageBox::Discard, true, 0 },
             Case { "cancel", QMessageBox::Cancel, false, 0 } }) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, because the save case leaves 75 in the file.
        saved("a.arven", Assessment {});
        ASSERT_TRUE(doc->openFile(file));
        typeBodyMass("75");
        answerUnsaved(c.answer);
        EXPECT_EQ(doc->newAssessment(), c.goesOn);
        // The file holds text, and QString::number turns 75 into "75" and 0 into "0", without
        // decimals.
        EXPECT_EQ(ReadAssessmentFile(file).assessment->energy.bodyMass,
            QString::number(c.savedBodyMassIs));
        if (c.goesOn) {
            EXPECT_EQ(doc->filePath(), QString());
            EXPECT_EQ(form->windowTitle(), QStringLiteral("ARVEN"));
            EXPECT_TRUE(form->AssessmentInPlace() == NewAssessment());
        } else {
            // Cancel has to leave everything alone: the path, the typed text and the modified
            // flag.
            EXPECT_EQ(doc->filePath(), file);
            EXPECT_EQ(form->EnergyControls().eBM->text(), QStringLiteral("75"));
            EXPECT_TRUE(form->isWindowModified());
        }
        doc->markClean();
    }

    // Closing the window asks too; Cancel keeps it open.
    ASSERT_TRUE(doc->openFile(file));
    typeBodyMass("76");
    answerUnsaved(QMessageBox::Cancel);
    // close() returns false when the window refuses the close event.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    answerUnsaved(QMessageBox::Discard);
    // The menu command has to ask the same question as close(); Discard then lets the window go.
    form->Exit1->trigger();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(AssessmentWindow, AnUntitledAssessmentAsksBeforeItCloses)
{
    typeBodyMass("75");
    EXPECT_TRUE(doc->isModified());
    // An untouched untitled window is titled plain "ARVEN"; the placeholder appears with the first
    // edit, so that Qt can show the mark.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ARVEN[*]"));
    EXPECT_TRUE(form->isWindowModified());
    answerUnsaved(QMessageBox::Cancel);
    EXPECT_FALSE(form->close());
    answerUnsaved(QMessageBox::Discard);
    EXPECT_TRUE(form->close());
}

TEST_F(AssessmentWindow, OpenRecentKeepsTheLastEightAndDropsAFileThatIsGone)
{
    // Ten files are opened, f0 to f9. Eight are kept, newest first, so f9 leads, f2 is last, and
    // f0 and f1 have dropped out.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(
            doc->openFile(saved(qPrintable(QStringLiteral("f%1.arven").arg(i)), Assessment {})));
    const QStringList recent = doc->recentFiles();
    ASSERT_EQ(recent.size(), 8);
    EXPECT_EQ(recent.first(), path("f9.arven"));
    EXPECT_EQ(recent.last(), path("f2.arven"));
    const QList<QAction*> items = doc->OpenRecent1->actions();
    ASSERT_EQ(items.size(), 10); // eight files, a separator, Clear Menu
    // The second entry carries its position as a mnemonic, so "&2 " can be chosen with the key 2.
    EXPECT_EQ(items[1]->text(), QStringLiteral("&2 ") + path("f8.arven"));

    QFile::remove(path("f8.arven"));
    // The file no longer exists: one message is shown, the current document stays f9 and the entry
    // disappears from the list.
    items[1]->trigger();
    EXPECT_EQ(ShownMessages().size(), 1);
    EXPECT_EQ(doc->filePath(), path("f9.arven"));
    EXPECT_FALSE(doc->recentFiles().contains(path("f8.arven")));
    // The actions are fetched again because items describes the menu before the removal. With f8
    // gone, index 1 is now f7.
    doc->OpenRecent1->actions()[1]->trigger();
    EXPECT_EQ(doc->filePath(), path("f7.arven"));

    doc->ClearRecent1->trigger();
    EXPECT_TRUE(doc->recentFiles().isEmpty());
    // An empty list disables the submenu itself, not just its entries.
    EXPECT_FALSE(doc->OpenRecent1->menuAction()->isEnabled());
}

TEST_F(AssessmentWindow, FileMenuKeepsThePrintingCommandsAndAddsTheFileCommands)
{
    auto* file = form->menuBar()->findChild<QMenu*>(QStringLiteral("FileMenu"));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->actions().contains(form->Print1));
    // Separators become "-", so one comparison checks the texts, their mnemonics, their order and
    // the grouping.
    QStringList texts;
    for (QAction* action : file->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts,
        (QStringList { "&New", "&Open...", "Open &Recent", "Re&load", "-", "&Save", "Save &As...", "-",
            "Assessment &Details...", "-", "&Print...", "Print Pre&view...", "&Export PDF...", "-",
            "Expor&t Report...", "Pr&int Report...", "Print Report Previe&w...", "-", "&Quit" }));
    // Standard keys resolve to the platform's own shortcuts, whereas Save As is compared with a
    // fixed combination.
    EXPECT_EQ(doc->New1->shortcut(), QKeySequence::New);
    EXPECT_EQ(doc->Open1->shortcut(), QKeySequence::Open);
    EXPECT_EQ(doc->Save1->shortcut(), QKeySequence::Save);
    EXPECT_EQ(doc->SaveAs1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
}

TEST_F(AssessmentWindow, ADroppedAssessmentIsOpened)
{
    const QString file = saved("dropped.arven", OddAssessment());
    QMimeData data;
    // Only a URL is offered at first, with no text. Acceptance therefore rests on the file itself.
    data.setUrls({ QUrl::fromLocalFile(file) });
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The file may be opened after the drop event has returned, so the test runs the event loop
    // until the path changes, for at most a second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return doc->filePath() == file; }, 1000));
    EXPECT_TRUE(form->AssessmentInPlace() == OddAssessment());

    // Dropped on a field that takes text, the file is opened all the same, not typed in. File
    // managers offer the name as text too.
    data.setText(file);
    // Resets the path, so that the wait below cannot succeed on the file opened by the first drop.
    ASSERT_TRUE(doc->newAssessment());
    selectTab(3);
    QDragEnterEvent enterField(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    // The events go straight to the line edit, which would by itself accept dropped text and
    // insert the file name.
    QCoreApplication::sendEvent(form->EnergyControls().eBM, &enterField);
    EXPECT_TRUE(enterField.isAccepted());
    QDropEvent onField(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form->EnergyControls().eBM, &onField);
    EXPECT_TRUE(QTest::qWaitFor([&] { return doc->filePath() == file; }, 1000));
    // The field shows the 80 from the file, with no trace of the path in it.
    EXPECT_EQ(form->EnergyControls().eBM->text(), OddAssessment().energy.bodyMass);

    // A local file with another extension is turned down on entry, before any drop.
    QMimeData text;
    text.setUrls({ QUrl::fromLocalFile(path("notes.txt")) });
    QDragEnterEvent other(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form.get(), &other);
    EXPECT_FALSE(other.isAccepted());
}

// Save, quit, start with the file: every view looks exactly as before.
TEST(AssessmentRoundTrip, AReopenedAssessmentShowsTheSameViews)
{
    // Declared first, so the folder outlives both windows.
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath("settings"));
    const QString file = dir.filePath("job.arven");
    const auto views = [](TForm1& form) {
        std::vector<QImage> images;
        // Tab 1 is taken twice, so the Graphic View is also compared after the other tabs have
        // been visited.
        for (int tab : { 1, 3, 0, 1 }) {
            form.TC->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            // Only the client area is grabbed; the title names the file and is no part of the
            // comparison.
            images.push_back(form.clientArea()->grab().toImage());
        }
        return images;
    };

    std::vector<QImage> before;
    {
        // The inner scope destroys the first window before the globals are reset and the second
        // one is built.
        auto form = StartMainWindow();
        // Edits as a user makes them: the guideline switched in the summary, values typed in
        // the Dialog View, the Energy tab filled in.
        QTest::mouseClick(form->pbSumm, Qt::LeftButton, {}, QPoint(50, 5));
        form->TC->setCurrentIndex(0);
        form->EntryForm().eH->setText(QStringLiteral("37.5"));
        form->EntryForm().eL->setText(QStringLiteral("18"));
        form->EntryForm().cbFreq->setCurrentIndex(6);
        form->TC->setCurrentIndex(3);
        form->EnergyControls().eBM->setText(QStringLiteral("68"));
        form->EnergyControls().eT->setText(QStringLiteral("5"));
        form->EnergyControls().rgType->button(4)->click();
        // The fields of tab 0 were set by setText() without Compute; they are taken over when the
        // tab is left, and this switch puts the window on the tab that the images start with.
        form->TC->setCurrentIndex(1);
        ASSERT_TRUE(form->Files->saveTo(file));
        before = views(*form);
        // Nothing has changed since the save, so closing raises no question.
        form->close();
    }
    ResetGlobals();

    // Built by hand instead of through StartMainWindow(), because the opening has to be registered
    // before the window is shown.
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    // A fixed screen height keeps the layout independent of the machine the test runs on.
    form->ScreenHeight = [] { return 800; };
    // As the program entry does for `arven FILE`: opened once start-up has completed.
    form->RunWhenActivated([&] { form->Files->openFile(file); });
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Files->filePath() == file; }, 2000));
    // The window reaches its final size only after some events. Images taken earlier could differ
    // in size and would never compare equal.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return form->clientArea()->size() == QSize(732, 508); }, 1000));
    // The summary click switched the first window to 1981, so this shows that the file was really
    // applied and not just that two default windows look alike.
    EXPECT_FALSE(form->LiftTask.Model1991);
    const std::vector<QImage> after = views(*form);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(after[i] == before[i]);
    }
}

} // namespace
