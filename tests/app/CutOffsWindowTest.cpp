// View > Apply the Equation's Cut-offs, and the status bar's verdict with one boundary: a load
// equal to the limit is at it, as the Dialog View colours it.
#include "TestSupport.h"

#include "app/CutOffsSetting.h"
#include "app/Sdimain.h"
#include "app/SdimainFile.h"
#include "app/TaskStatus.h"
#include "document/AssessmentFile.h"
#include "forms/Indlg.h"
#include "platform/Colors.h"
#include "platform/Panel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The setting is kept between runs; each test starts and ends without it.
struct ClearedSettings {
    ClearedSettings() { QSettings().clear(); }
    ~ClearedSettings() { QSettings().clear(); }
};

QString VerdictText(const TForm1& form) { return form.TaskStatus->VerdictLabel->fullText(); }

TEST(CutOffsWindow, TheViewMenuSwitchesTheAssessmentAndKeepsTheDefault)
{
    ClearedSettings settings;
    auto form = StartMainWindow();
    QAction* action = form->CutOffs->ApplyCutOffs1;
    EXPECT_TRUE(action->isCheckable());
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(action->text(), "Apply the Equation's &Cut-offs");
    const QMenu* view = form->menuBar()->findChild<QMenu*>(QStringLiteral("ViewMenu"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->actions().contains(action));

    form->LiftTask.H = 70;
    form->LiftTask.LoadKg = 3;
    form->FormPaint();
    EXPECT_FLOAT_EQ(form->LiftTask.HM, 25.0f / 70.0f) << "off: the formula as written";
    EXPECT_TRUE(VerdictText(*form).startsWith("Not assessable by the equation: H beyond 63 cm"))
        << VerdictText(*form).toStdString();
    EXPECT_FALSE(VerdictText(*form).contains("cut-offs"));

    action->trigger();
    EXPECT_TRUE(form->LiftTask.CutOffs);
    EXPECT_EQ(form->LiftTask.HM, 0.0f);
    EXPECT_EQ(form->LiftTask.Limit, 0.0f);
    EXPECT_TRUE(VerdictText(*form).endsWith("(cut-offs applied)")) << VerdictText(*form).toStdString();
    EXPECT_TRUE(form->Files->isModified());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.arven"));
    ASSERT_TRUE(form->Files->saveTo(path));
    const AssessmentRead read = ReadAssessmentFile(path);
    ASSERT_TRUE(read.assessment);
    EXPECT_TRUE(read.assessment->cutOffs);

    // A new assessment starts with the last choice; an opened one brings its own.
    ASSERT_TRUE(form->Files->newAssessment());
    EXPECT_TRUE(form->LiftTask.CutOffs);
    EXPECT_TRUE(action->isChecked());
    EXPECT_FALSE(form->Files->isModified());
    action->trigger();
    EXPECT_FALSE(form->LiftTask.CutOffs);
    EXPECT_TRUE(form->Files->isModified());
    form->Files->markClean();
    ASSERT_TRUE(form->Files->openFile(path));
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(form->LiftTask.CutOffs);
    EXPECT_FALSE(form->Files->isModified());
    form->Files->markClean();
}

// At the boundary every surface of the window says the same: the Dialog View's red and the
// status bar's "1 or more" (never its colour for a load within the limit).
TEST(CutOffsWindow, OneBoundaryInTheDialogViewAndTheStatusBar)
{
    ClearedSettings settings;
    const struct {
        const char* name;
        bool model1991;
        double loadPerLimit; // the load as a share of the limit
        bool red;
        const char* says;
        FindingSeverity severity;
    } cases[] = {
        { "LI 0.5", true, 0.5, false, ": nominal (LI below 1)", FindingSeverity::Info },
        { "LI 1", true, 1.0, true, "LI 1.00: LI 1 or more", FindingSeverity::Warning },
        { "LI 3", true, 3.0, true, "LI 3.00: LI 3 or more", FindingSeverity::Limit },
        { "1981 load = AL", false, 1.0, true, "lies between them", FindingSeverity::Warning },
        { "1981 load = MPL", false, 3.0, true, "is at or above the MPL", FindingSeverity::Limit },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = StartMainWindow();
        form->LiftTask.Model1991 = c.model1991;
        form->FormPaint();
        form->LiftTask.LoadKg = float(c.loadPerLimit * double(form->LiftTask.Limit));
        form->TC->setCurrentIndex(0);
        form->EntryForm().ShowValues();
        form->EntryForm().Button1->click();
        EXPECT_EQ(form->EntryForm().Panel1->fontColor() == clRed, c.red);
        form->TC->setCurrentIndex(1);
        EXPECT_TRUE(VerdictText(*form).contains(QLatin1String(c.says)))
            << VerdictText(*form).toStdString();
        const QPalette palette = form->TaskStatus->VerdictLabel->palette();
        EXPECT_EQ(palette.color(QPalette::WindowText),
            SeverityColor(c.severity, form->TaskStatus->palette()));
        form->Files->markClean();
    }
}

} // namespace
