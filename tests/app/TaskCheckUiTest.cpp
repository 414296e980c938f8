/*
 * Drives the main window and checks that the status bar and the Task Check window report the same
 * lifting task as the form. A task reaches them by Compute in the Dialog View, by writing to the
 * form's LiftTask and calling FormPaint, or, for the Task Check window alone until it is applied,
 * by typing or by dragging a cursor. The window's Source line tells which of these it shows. The
 * numbers expected in the texts follow from the revised equation with the starting task's 0.88 for
 * frequency.
 */
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "app/TaskCheckWindow.h"
#include "app/TaskStatus.h"
#include "forms/Indlg.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Colors.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// These read the full text, so the checks hold however much of it the label has room to display.
QString StatusFindings(const TForm1& form) { return form.TaskStatus->Findings->fullText(); }
QString StatusLimiting(const TForm1& form) { return form.TaskStatus->Limiting->fullText(); }

// Enters H the way a user does. Typing alone leaves the form's record as it was; the click on
// Compute applies it, and the other fields keep what they hold.
void ComputeInDialogView(TForm1& form, const QString& horizontal)
{
    form.TC->setCurrentIndex(0);
    form.EntryForm().eH->setText(horizontal);
    QTest::mouseClick(form.EntryForm().Button1, Qt::LeftButton);
}

// The command toggles, so calling this with the window already open would hide it. Callers check
// the pointer before they use it.
TaskCheckWindow* OpenTaskCheck(TForm1& form)
{
    form.TaskCheck1->trigger();
    QCoreApplication::processEvents();
    return form.TaskCheckWin;
}

QString ReportText(const TaskCheckWindow& window) { return window.Report->toPlainText(); }

TEST(TaskStatusTest, StatusBarSitsBelowTheClientAreaAndFollowsEveryComputation)
{
    auto form = StartMainWindow();
    // The client area keeps its first size; the window grew by the bar.
    EXPECT_EQ(form->clientArea()->size(), QSize(732, 508));
    EXPECT_GE(form->TaskStatus->geometry().top(), form->clientArea()->geometry().bottom());
    EXPECT_TRUE(form->TaskStatus->isVisible());
    // At the starting H of 25 cm the horizontal multiplier is 1, which leaves the frequency's 0.88
    // as the lowest.
    EXPECT_EQ(StatusLimiting(*form), "Limiting: FM = 0.88 at 1 lift/min for <= 2 hours");
    EXPECT_EQ(StatusFindings(*form), "No findings");

    // The Dialog View's Compute.
    ComputeInDialogView(*form, QStringLiteral("70"));
    EXPECT_TRUE(StatusFindings(*form).startsWith(
        "1 finding (limit): Beyond 63 cm (H = 70 cm) the equation sets HM to 0"))
        << StatusFindings(*form).toStdString();
    // HM is 25 / H: 25 / 70 = 0.357, shown as 0.36. The line still gives this value, although
    // beyond 63 cm the equation itself uses 0.
    EXPECT_EQ(StatusLimiting(*form), "Limiting: HM = 0.36 at H = 70 cm");
    const QColor shown = form->TaskStatus->Findings->palette().color(QPalette::WindowText);
    EXPECT_TRUE(SameRgb(shown, SeverityColor(FindingSeverity::Limit, form->TaskStatus->palette())));
    // Without this, a severity colour equal to the bar's ordinary text colour would pass the check
    // above.
    EXPECT_FALSE(SameRgb(shown, form->TaskStatus->palette().color(QPalette::WindowText)));

    // A repaint after an edit from the Graphic View (here the load dialog's way: the form's
    // LiftTask, then the paint), on another tab.
    form->TC->setCurrentIndex(3);
    form->LiftTask.H = 30;
    form->LiftTask.LoadKg = 30;
    form->FormPaint();
    // 25 / 30 = 0.83 is below the 0.88 for frequency, so the limiting factor changes from FM to
    // HM.
    EXPECT_EQ(StatusLimiting(*form), "Limiting: HM = 0.83 at H = 30 cm");
    // RWL = 23 x 0.833 x 0.88 = 16.87 kg, and 30 / 16.87 = 1.78. A load above the limit is a
    // warning, while an H outside the equation's range is a limit.
    EXPECT_TRUE(StatusFindings(*form).startsWith("1 finding (warning): LI = 1.78"))
        << StatusFindings(*form).toStdString();
    EXPECT_TRUE(SameRgb(form->TaskStatus->Findings->palette().color(QPalette::WindowText),
        SeverityColor(FindingSeverity::Warning, form->TaskStatus->palette())));
}

// The bar checks a record again only when it differs from the one shown: the same record
// shows the same words, but a new palette recolours them and a changed field is checked anew.
TEST(TaskStatusTest, ARepaintOfTheSameRecordKeepsItsCheckUntilThePaletteOrRecordChanges)
{
    auto form = StartMainWindow();
    form->LiftTask.H = 30;
    form->LiftTask.LoadKg = 30;
    form->FormPaint();
    const QString findings = StatusFindings(*form);
    ASSERT_TRUE(findings.startsWith("1 finding (warning): LI = 1.78")) << findings.toStdString();
    form->FormPaint();
    EXPECT_EQ(StatusFindings(*form), findings);

    // Only the bar's palette changes here and the record stays as it was, so a bar that skipped
    // all work for an unchanged record would keep the old colour. Putting the saved palette back
    // checks the way back too.
    const QPalette saved = form->TaskStatus->palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    form->TaskStatus->setPalette(dark);
    form->FormPaint();
    EXPECT_TRUE(SameRgb(form->TaskStatus->Findings->palette().color(QPalette::WindowText),
        SeverityColor(FindingSeverity::Warning, dark)));
    form->TaskStatus->setPalette(saved);
    form->FormPaint();
    EXPECT_TRUE(SameRgb(form->TaskStatus->Findings->palette().color(QPalette::WindowText),
        SeverityColor(FindingSeverity::Warning, saved)));

    // Another load is checked anew.
    form->LiftTask.LoadKg = 10;
    form->FormPaint();
    // 10 kg against an RWL of 16.87 kg gives an LI of about 0.59, so the warning goes.
    EXPECT_EQ(StatusFindings(*form), "No findings");
}

TEST(TaskStatusTest, ALongSentenceNeverWidensTheWindow)
{
    auto form = StartMainWindow();
    const QSize before = form->size();
    // Each of the four values lies beyond the revised equation's range (63 cm, 175 cm, 175 cm and
    // 135 degrees), which makes four findings and a long text for the bar.
    form->LiftTask.H = 80;
    form->LiftTask.V = 200;
    form->LiftTask.D = 180;
    form->LiftTask.A = 140;
    form->FormPaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), before);
    EXPECT_EQ(form->clientArea()->size(), QSize(732, 508));
    const ElidedLabel* findings = form->TaskStatus->Findings;
    EXPECT_TRUE(findings->fullText().startsWith("4 findings, most severe (limit): Beyond 63 cm"));
    // The displayed text must be cut, or the test would not show that a text too long for the bar
    // leaves the window's size alone.
    EXPECT_NE(findings->text(), findings->fullText());
    EXPECT_EQ(findings->toolTip(), findings->fullText());
}

TEST(TaskCheckWindowTest, F9OpensANonModalWindowListingEveryFinding)
{
    auto form = StartMainWindow();
    ComputeInDialogView(*form, QStringLiteral("70"));
    form->TC->setCurrentIndex(1);

    EXPECT_EQ(form->TaskCheck1->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(form->TaskCheck1->text(), "&Task Check");
    TaskCheckWindow* window = OpenTaskCheck(*form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    const QString text = ReportText(*window);
    EXPECT_TRUE(text.contains("Findings (1)"));
    // A sentence, not the finding's code; what a screen reader gets holds no frame marks.
    EXPECT_TRUE(text.contains("limit: Beyond 63 cm (H = 70 cm) the equation sets HM to 0"));
    EXPECT_FALSE(text.contains("H_ABOVE_MAX"));
    QAccessibleInterface* report = QAccessible::queryAccessibleInterface(window->Report);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->text(QAccessible::Name), "Task Check");
    ASSERT_NE(report->textInterface(), nullptr);
    const QString read = report->textInterface()->text(0, report->textInterface()->characterCount());
    EXPECT_TRUE(read.contains("HM = 0.36 at H = 70 cm"));
    // QTextDocument marks the start and end of a frame with U+FDD0 and U+FDD1. toPlainText turns
    // them into line breaks, so only the text given to a screen reader can show them.
    EXPECT_FALSE(read.contains(QChar(0xFDD0)) || read.contains(QChar(0xFDD1)));
    EXPECT_TRUE(text.contains("HM = 0.36 at H = 70 cm"));
    // Beyond the equation's range no verdict says the load is within the limit.
    EXPECT_FALSE(text.contains("nothing needs to change"));
    EXPECT_TRUE(text.contains("Not assessable by the equation: H beyond 63 cm, where it gives RWL 0"));
    EXPECT_TRUE(text.contains("The equation does not assess this task"));

    // With the window open, the next computation shows at once.
    form->LiftTask.H = 50;
    form->LiftTask.LoadKg = 15;
    form->FormPaint();
    const QString over = ReportText(*window);
    EXPECT_TRUE(over.contains("Findings (1)"));
    EXPECT_TRUE(over.contains("H = 33.7 cm would bring LI below 1 with everything else unchanged."));
    EXPECT_TRUE(over.contains("V: not reachable by this factor alone"));
    EXPECT_TRUE(over.contains("load = 10.1 kg"));

    // The menu command toggles; closing the window unchecks it.
    form->TaskCheck1->trigger();
    EXPECT_FALSE(window->isVisible());
    form->TaskCheck1->trigger();
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    // The check mark has to follow a close by Escape as well, or the next use of the command would
    // switch off a window that is already gone.
    EXPECT_FALSE(form->TaskCheck1->isChecked());
}

TEST(TaskCheckWindowTest, FollowsTypingBeforeCompute)
{
    auto form = StartMainWindow();
    TaskCheckWindow* window = OpenTaskCheck(*form);
    ASSERT_NE(window, nullptr);
    form->TC->setCurrentIndex(0);
    QLineEdit* eH = form->EntryForm().eH;

    eH->selectAll();
    QTest::keyClicks(eH, QStringLiteral("80"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Source->text().startsWith("As typed in the Dialog View"));
    EXPECT_TRUE(ReportText(*window).contains("(H = 80 cm)"));
    EXPECT_EQ(form->LiftTask.H, 25.0f) << "typing alone applies nothing";

    // The field now reads "80x". The report must drop the task typed before it, so that no result
    // stands beside an entry it does not belong to.
    QTest::keyClicks(eH, QStringLiteral("x"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Source->text().contains("Not a number yet"));
    EXPECT_TRUE(window->Source->text().contains("Horizontal"));
    EXPECT_FALSE(ReportText(*window).contains("(H = 80 cm)"));

    eH->setText(QStringLiteral("80"));
    QTest::mouseClick(form->EntryForm().Button1, Qt::LeftButton);
    EXPECT_EQ(window->Source->text(), "The task as last computed.");
    EXPECT_TRUE(ReportText(*window).contains("(H = 80 cm)"));
}

TEST(TaskCheckWindowTest, FollowsACursorWhileItIsDragged)
{
    auto form = StartMainWindow();
    TaskCheckWindow* window = OpenTaskCheck(*form);
    ASSERT_NE(window, nullptr);
    TViewTab* tab = form->HorizontalView->ViewTab;
    const TPlotGeometry geometry = tab->plotGeometry();
    QWindow* handle = form->windowHandle();
    ASSERT_NE(handle, nullptr);
    // The mouse events go to the native window, not to the tab, so points in the tab are mapped to
    // the form's coordinates.
    const auto at = [&](int x) { return tab->mapTo(form.get(), QPoint(x, 100)); };
    // The plot spans 0 to 80 cm: the far right end is well beyond 63 cm.
    const int target = geometry.PlotRight - 3;

    QTest::mousePress(handle, Qt::LeftButton, {}, at(geometry.CursorX));
    bool held = true;
    // A failed ASSERT leaves the test at once. The guard then releases the button, which would
    // otherwise stay pressed for the tests that follow; held keeps it from releasing twice.
    const auto releaseAnyway = qScopeGuard([&] {
        if (held)
            QTest::mouseRelease(handle, Qt::LeftButton, {}, at(target));
    });
    ASSERT_TRUE(tab->dragging());
    QTest::mouseMove(handle, at(target));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Source->text().startsWith("While dragging: H = "));
    EXPECT_TRUE(ReportText(*window).contains("the equation sets HM to 0"));
    // During the drag the Task Check shows the cursor's value while the record keeps its 25 cm;
    // only the release below writes it.
    EXPECT_EQ(form->LiftTask.H, 25.0f);

    QTest::mouseRelease(handle, Qt::LeftButton, {}, at(target));
    held = false;
    EXPECT_GT(form->LiftTask.H, 63.0f);
    EXPECT_EQ(window->Source->text(), "The task as last computed.");
    EXPECT_TRUE(ReportText(*window).contains("the equation sets HM to 0"));
    EXPECT_TRUE(StatusFindings(*form).contains("the equation sets HM to 0"));
}

TEST(TaskCheckWindowTest, ViewMenuHoldsTheCommand)
{
    auto form = StartMainWindow();
    QMenu* view = form->menuBar()->findChild<QMenu*>("ViewMenu");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title(), "&View");
    EXPECT_TRUE(view->actions().contains(form->TaskCheck1));
}

} // namespace
