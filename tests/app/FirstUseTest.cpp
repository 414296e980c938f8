// The entry form, the Energy panel and the load panel's dialogs are made when first shown or
// reached; what a user then sees is what a form made at start-up would show.
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "app/SdimainFile.h"
#include "document/AssessmentFile.h"
#include "forms/Indlg.h"
#include "forms/ProgramDialogs.h"
#include "platform/Panel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

Assessment Imperial1981()
{
    // Selects the 1981 model and imperial units explicitly. The task still holds centimetres:
    // 40.64, read back as H in the drop test, is 16 inches of 2.54.
    Assessment a = NewAssessment();
    a.model1991 = false;
    a.metricUnits = false;
    a.task = { 12.5f, 40.64f, 101.6f, 50.8f, 30.0f, 5, 0, 1, {} };
    a.energy.bodyMass = QStringLiteral("80");
    a.energy.male = true;
    a.energy.stoop = true;
    a.energy.walkSpeed = QStringLiteral("1.5");
    a.energy.walkTime = QStringLiteral("10");
    a.energy.activity = 4; // Walking: an estimate is shown
    return a;
}

// Every control of a part of the window as a user meets it: place, visibility and content;
// or only those shown.
QStringList Snapshot(const QWidget& part, bool shownOnly = false)
{
    // The search is recursive and leaves out the part itself. Lines follow the order of the
    // children, so two snapshots are equal only if both trees were built in the same order.
    QStringList lines;
    for (const QWidget* w : part.findChildren<QWidget*>()) {
        // isVisible is also false when a parent is hidden, so the controls on a tab that is not
        // selected drop out.
        if (shownOnly && !w->isVisible())
            continue;
        QString line = w->objectName() + QLatin1Char(' ') + QLatin1String(w->metaObject()->className());
        // Geometry is relative to the parent widget, so where the window stands on the screen
        // makes no difference.
        const QRect g = w->geometry();
        line += QStringLiteral(" %1,%2 %3x%4 %5")
                    .arg(g.x())
                    .arg(g.y())
                    .arg(g.width())
                    .arg(g.height())
                    .arg(w->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
        // The first type that matches decides what is added; a widget of none of these types is
        // recorded by name, class, place and visibility alone.
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            line += QStringLiteral(" text=") + edit->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            line += QStringLiteral(" %1 checked=%2").arg(button->text()).arg(button->isChecked());
        else if (const auto* list = qobject_cast<const QComboBox*>(w))
            line += QStringLiteral(" item=%1").arg(list->currentIndex());
        else if (const auto* panel = dynamic_cast<const Panel*>(w))
            line += QStringLiteral(" caption=") + panel->caption();
        else if (const auto* label = qobject_cast<const QLabel*>(w))
            line += QStringLiteral(" label=") + label->text();
        else if (const auto* notes = qobject_cast<const QPlainTextEdit*>(w))
            line += QStringLiteral(" help=") + notes->toPlainText();
        lines << line;
    }
    return lines;
}

class FirstUse : public testing::Test {
protected:
    void SetUp() override
    {
        // The path has to be set before a QSettings object is made, as existing objects keep
        // theirs. Clearing then starts each test without stored settings.
        QSettings::setPath(
            QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("settings"));
        QSettings().clear();
    }
    void show(TForm1& form, int tab)
    {
        // Selecting a tab can leave show, layout and paint events queued; they are run here so
        // that the caller sees the finished state.
        form.TC->setCurrentIndex(tab);
        QCoreApplication::processEvents();
    }

    // Deleted with its contents when the fixture goes. It is made anew for each test, so no file
    // carries over.
    QTemporaryDir m_dir;
};

TEST_F(FirstUse, StartUpMakesNeitherTheFormsNorTheDialogs)
{
    auto form = StartMainWindow();
    const ProgramDialogs dialogs(form->LiftTask);
    EXPECT_EQ(form->DataDlg, nullptr);
    EXPECT_EQ(form->Energy.rgType, nullptr);
    EXPECT_EQ(LoadDlg, nullptr);
    EXPECT_EQ(FreqDlg, nullptr);
    EXPECT_EQ(CFDlg, nullptr);

    // Each is made once, when first reached, and stays.
    TDataDlg& entry = form->EntryForm();
    // The second call must return the same object, not build another form.
    EXPECT_EQ(&form->EntryForm(), &entry);
    // Reaching the form through EntryForm makes it but does not show it; selecting tab 0 does.
    EXPECT_FALSE(entry.isVisible());
    show(*form, 0);
    EXPECT_TRUE(entry.isVisible());
    EXPECT_EQ(form->Energy.rgType, nullptr);
    show(*form, 3);
    EXPECT_NE(form->Energy.rgType, nullptr);
    const TLoadDlg* load = ProgramDialogs::loadDialog();
    EXPECT_NE(load, nullptr);
    // loadDialog also sets the global LoadDlg, while FreqDlg stays null: making one dialog does
    // not make the other.
    EXPECT_EQ(load, LoadDlg);
    EXPECT_EQ(FreqDlg, nullptr);
}

// An assessment put in place before the Dialog View and the Energy tab were ever shown looks,
// once they are, as in a window that had shown them before it came.
TEST_F(FirstUse, FormsMadeLateShowTheAssessmentAsFormsMadeEarly)
{
    auto early = StartMainWindow();
    // Tab 0 is the Dialog View and 3 the Energy tab. Ending on 1 leaves both made but hidden when
    // the assessment arrives, as they are yet to be made in the late window.
    for (int tab : { 0, 3, 1 })
        show(*early, tab);
    early->ApplyAssessment(Imperial1981());
    auto late = StartMainWindow();
    late->ApplyAssessment(Imperial1981());

    for (int tab : { 0, 3 }) {
        SCOPED_TRACE(testing::Message() << "tab " << tab);
        show(*early, tab);
        show(*late, tab);
        const QWidget* lateTab = tab == 0 ? static_cast<QWidget*>(late->DataDlg) : late->pEnergy;
        const QWidget* earlyTab = tab == 0 ? static_cast<QWidget*>(early->DataDlg) : early->pEnergy;
        // Hidden controls count here, because by now the part exists in both windows.
        EXPECT_EQ(Snapshot(*lateTab), Snapshot(*earlyTab));
        // Only shown controls are compared across the whole window: on the first pass the late
        // window has not shown its Energy tab yet, so its hidden controls may differ.
        EXPECT_EQ(Snapshot(*late->clientArea(), true), Snapshot(*early->clientArea(), true));
    }
    // Equal snapshots would also come from two empty results, so this checks that an estimate was
    // really worked out.
    EXPECT_NE(late->EnergyControls().pResult->caption(), QStringLiteral("0"));
    early->Files->markClean();
    late->Files->markClean();
}

TEST_F(FirstUse, AFileDroppedOnAFieldOfAFormMadeLateIsOpened)
{
    auto form = StartMainWindow();
    const QString file = m_dir.filePath("dropped.arven");
    QString error;
    ASSERT_TRUE(SaveAssessmentFile(file, Imperial1981(), &error)) << error.toStdString();
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(file) });
    // The path is offered as text as well, which a line edit would normally accept and insert.
    // That makes the field a real test of whether the drop opens the file.
    data.setText(file);

    show(*form, 0);
    QLineEdit* field = form->EntryForm().eH;
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    // The events go straight to the field, not to the window, so it is the field's own handling of
    // the drop that is tested.
    QCoreApplication::sendEvent(field, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(field, &drop);
    // Opening may finish after the drop event has returned, so the path is awaited for up to a
    // second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->Files->filePath() == file; }, 1000));
    EXPECT_NE(field->text(), file) << "the name was typed in, not opened";
    // This H comes from the saved assessment, so the file's content was applied and not just its
    // path recorded.
    EXPECT_EQ(form->LiftTask.H, 40.64f);
}

} // namespace
