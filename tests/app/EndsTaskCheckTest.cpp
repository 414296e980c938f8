/*
 * Drives the main window with tasks that have an origin and a destination and compares the texts
 * that follow from them. An assessment is built from one of three worked tasks, applied to the
 * form, and then read back from the status bar and from the Task Check window. The tests share no
 * window: each starts its own and triggers the menu action before it touches the window which that
 * action opens. The later tests change the ends, the guideline or the end shown in the views, and
 * check which texts follow and which have to stay the same.
 */
#include "TestSupport.h"

#include "app/OriginDestinationWindow.h"
#include "app/QuickGuide.h"
#include "app/Sdimain.h"
#include "app/TaskCheckWindow.h"
#include "app/TaskStatus.h"
#include "document/AssessmentDocument.h"
#include "platform/Colors.h"

#include <QCheckBox>

#include <QAction>
#include <QRadioButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The worked cases (2/min is 3, 3/min 4, 5/min 6 in the frequency list; <= 8 h is 0, <= 1 h 2).
AssessmentTask O1()
{
    // The travel distance has to agree with the two heights: 111.76 at the origin less 17.78 at
    // the destination is 93.98. Change one of the three and the others must follow, and so must
    // the expected LI values below.
    return { 9.0909f, 50.8f, 111.76f, 93.98f, 30, 6, 2, 0,
        { LiftDestination { 50.8f, 17.78f, 30 }, true } };
}
AssessmentTask O2()
{
    // The distance is again the difference of the heights, 150 - 80 = 70. The origin has an LI
    // below 1 and the destination one above 1, so this task shows whether a finding at one end is
    // kept apart from the verdict of the other.
    return { 9, 30, 80, 70, 0, 4, 2, 1, { LiftDestination { 45, 150, 90 }, true } };
}
AssessmentTask O3()
{
    // Here the origin has the higher LI (1.99 against 1.59), so it governs with and without
    // control at the destination. The distance is 140 - 15 = 125.
    return { 11, 45, 15, 125, 0, 3, 0, 1, { LiftDestination { 30, 140, 60 }, true } };
}

// Overrides the control flag that the worked tasks set to true, so one task serves for both
// settings of the switch.
Assessment WithTask(AssessmentTask task, bool control)
{
    Assessment a = NewAssessment();
    task.ends.SignificantControl = control;
    a.task = task;
    return a;
}

QString CheckText(TForm1& form)
{
    // The action is triggered only while the window is absent or hidden. Once it is open, a later
    // call reads the report as it stands, and so also proves that the open window followed the
    // change by itself.
    if (!form.TaskCheckWin || !form.TaskCheckWin->isVisible())
        form.TaskCheck1->trigger();
    return form.TaskCheckWin->Report->toPlainText();
}

// Takes a pointer to member so that one helper reads any label of the bar. The full text is
// compared because the label may show a shortened one when the window is narrow.
QString Status(const TForm1& form, ElidedLabel* TaskStatusBar::*part)
{
    return (form.TaskStatus->*part)->fullText();
}

// Works backwards from the colour of the label to the severity. The colours are asked for with the
// bar's own palette, so the comparison holds under a light or a dark one.
FindingSeverity ShownSeverity(const TForm1& form, ElidedLabel* TaskStatusBar::*part)
{
    const QColor shown = (form.TaskStatus->*part)->palette().color(QPalette::WindowText);
    for (FindingSeverity s : { FindingSeverity::Limit, FindingSeverity::Warning })
        if (SameRgb(shown, SeverityColor(s, form.TaskStatus->palette())))
            return s;
    // Info stands for any colour that is neither the limit's nor the warning's.
    return FindingSeverity::Info;
}

AssessmentTask Beyond63() // O2 with its destination beyond the equation's H range
{
    // Only H of the destination changes, from 45 to 70. The LI is still computed and shown, 2.55
    // instead of 1.64, although the verdict says that the equation can't assess the end.
    AssessmentTask t = O2();
    t.ends.Destination->H = 70;
    return t;
}

// One task with one setting of the switch, and the texts expected for it. Several are only
// beginnings, so wording that follows them can change without touching the table.
struct EndsCase {
    const char* name;
    AssessmentTask task;
    bool control;
    const char* endsStatus;
    const char* verdict; // the status bar's verdict begins so, and so does the Task Check's
    FindingSeverity verdictSeverity;
    const char* findings; // the status bar's findings begin so
    const char* first; // the Task Check's first end
    const char* second;
};

// The LI is the load over the RWL of the end: in O1 9.0909 / 5.88 gives about 1.54 and 9.0909 /
// 6.32 about 1.44. With control the greater one governs, without it the origin does, whatever the
// destination's LI. The strings hold a middle dot, so the status text is decoded as UTF-8 before
// it is compared.
const EndsCase Cases[] = {
    { "O1", O1(), true, "Origin LI 1.44 · Destination LI 1.54 (governs) · views: Origin",
        "Destination: RWL 5.88 kg, LI 1.54: LI 1 or more", FindingSeverity::Warning,
        "2 findings at the two ends, most severe (warning) at the destination: LI = 1.54",
        "Destination (governs)", "Origin (the lower LI, does not govern)" },
    { "O1 without control", O1(), false,
        "Origin LI 1.44 (governs) · Destination LI 1.54 · views: Origin",
        "Origin: RWL 6.32 kg, LI 1.44: LI 1 or more", FindingSeverity::Warning,
        "2 findings at the two ends, most severe (warning) at the origin: LI = 1.44",
        "Origin (governs)", "Destination (for information)" },
    { "O2", O2(), true, "Origin LI 0.61 · Destination LI 1.64 (governs) · views: Origin",
        "Destination: RWL 5.49 kg, LI 1.64: LI 1 or more", FindingSeverity::Warning,
        "1 finding (warning) at the destination: LI = 1.64", "Destination (governs)",
        "Origin (the lower LI, does not govern)" },
    // The origin governs and is nominal; the destination's LI is a finding, not the verdict.
    { "O2 without control", O2(), false,
        "Origin LI 0.61 (governs) · Destination LI 1.64 · views: Origin",
        "Origin: RWL 14.69 kg, LI 0.61: nominal (LI below 1)", FindingSeverity::Info,
        "1 finding (warning) at the destination: LI = 1.64", "Origin (governs)",
        "Destination (for information)" },
    { "O3", O3(), true, "Origin LI 1.99 (governs) · Destination LI 1.59 · views: Origin",
        "Origin: RWL 5.54 kg, LI 1.99: LI 1 or more", FindingSeverity::Warning,
        "2 findings at the two ends, most severe (warning) at the origin: LI = 1.99",
        "Origin (governs)", "Destination (the lower LI, does not govern)" },
    { "O3 without control", O3(), false,
        "Origin LI 1.99 (governs) · Destination LI 1.59 · views: Origin",
        "Origin: RWL 5.54 kg, LI 1.99: LI 1 or more", FindingSeverity::Warning,
        "2 findings at the two ends, most severe (warning) at the origin: LI = 1.99",
        "Origin (governs)", "Destination (for information)" },
    // A finding of severity "limit" at the end for information keeps the task from being
    // called nominal: that end's verdict is the task's.
    { "destination beyond the range", Beyond63(), false,
        "Origin LI 0.61 (governs) · Destination LI 2.55 · views: Origin",
        "Destination: Not assessable by the equation: H beyond 63 cm", FindingSeverity::Limit,
        "2 findings at the two ends, most severe (limit) at the destination: Beyond 63 cm",
        "Origin (governs)", "Destination (for information)" },
};

TEST(EndsTaskCheck, TheStatusBarAndTheTaskCheckGiveBothEndsTheGoverningFirst)
{
    // One window serves all cases, so each task is applied over the one before it and a text left
    // behind by the former case would fail the next.
    auto form = StartMainWindow();
    for (const EndsCase& c : Cases) {
        SCOPED_TRACE(c.name);
        form->ApplyAssessment(WithTask(c.task, c.control));
        const QString check = CheckText(*form);
        EXPECT_EQ(form->EndsStatus->text(), QString::fromUtf8(c.endsStatus));
        EXPECT_TRUE(Status(*form, &TaskStatusBar::VerdictLabel).startsWith(c.verdict))
            << Status(*form, &TaskStatusBar::VerdictLabel).toStdString();
        EXPECT_EQ(ShownSeverity(*form, &TaskStatusBar::VerdictLabel), c.verdictSeverity);
        EXPECT_TRUE(Status(*form, &TaskStatusBar::Findings).startsWith(c.findings))
            << Status(*form, &TaskStatusBar::Findings).toStdString();
        // The report opens with the same words as the status bar, which keeps the two from giving
        // different verdicts.
        EXPECT_TRUE(check.startsWith(QStringLiteral("Verdict\n") + c.verdict))
            << check.toStdString();
        // The words in parentheses make the search find the heading of an end and not the verdict
        // line, which reads "Destination: RWL" without them. Because the verdict comes first, a
        // heading can't be at position 0, and a missing one gives -1.
        const qsizetype first = check.indexOf(QLatin1String(c.first));
        const qsizetype second = check.indexOf(QLatin1String(c.second));
        EXPECT_GT(first, 0) << check.toStdString();
        EXPECT_GT(second, first);
        // Each end has its findings, its limiting factor and what reaches the limit.
        EXPECT_EQ(check.count(QStringLiteral("Limiting factor")), 2);
        EXPECT_EQ(check.count(QStringLiteral("To reach the limit")), 2);
        // The word "nominal" may appear only where the expected severity is Info.
        EXPECT_FALSE(Status(*form, &TaskStatusBar::VerdictLabel).contains(QStringLiteral("nominal"))
            && c.verdictSeverity != FindingSeverity::Info);
    }
}

TEST(EndsTaskCheck, TheStatusBarAndTheTaskCheckFollowTheDestinationAndTheSwitch)
{
    auto form = StartMainWindow();
    form->ApplyAssessment(WithTask(O2(), true));
    // Opens the Task Check before the changes, so that the later reads see an open window being
    // updated.
    CheckText(*form);
    form->findChild<QAction*>(QStringLiteral("OriginDestination1"))->trigger();
    OriginDestinationWindow* ends = form->EndsWin;

    ends->cbControl->click(); // off: the record is untouched, the origin governs
    EXPECT_TRUE(Status(*form, &TaskStatusBar::VerdictLabel).startsWith("Origin: RWL 14.69 kg"));
    EXPECT_TRUE(CheckText(*form).contains(QStringLiteral("Destination (for information)")));

    ends->cbDestination->click(); // cleared: one task again, as without ends
    // With the destination gone the verdict loses its "Origin:" prefix, and the finding for LI
    // 1.64 goes with the end it belonged to.
    EXPECT_EQ(Status(*form, &TaskStatusBar::VerdictLabel),
        QStringLiteral("RWL 14.69 kg, LI 0.61: nominal (LI below 1)"));
    EXPECT_EQ(Status(*form, &TaskStatusBar::Findings), QStringLiteral("No findings"));
    EXPECT_FALSE(CheckText(*form).contains(QStringLiteral("Origin")));
}

TEST(EndsTaskCheck, The1981GuidelineKeepsTheDestinationAsNotUsed)
{
    auto form = StartMainWindow();
    Assessment a = WithTask(O1(), true);
    a.model1991 = false;
    form->ApplyAssessment(a);
    const QString check = CheckText(*form);
    EXPECT_TRUE(check.contains(QStringLiteral("Origin (governs)")));
    EXPECT_TRUE(check.contains(QStringLiteral("Destination (not used)")));
    // The destination is still named in the report but isn't assessed, so just one end has a
    // limiting factor.
    EXPECT_EQ(check.count(QStringLiteral("Limiting factor")), 1);
    EXPECT_FALSE(Status(*form, &TaskStatusBar::Findings).contains(QStringLiteral("destination")));
}

// Showing the destination in the views and the origin again changes neither end nor any word
// of the Task Check and the status bar.
TEST(EndsTaskCheck, TheViewsShowingEitherEndChangeNothing)
{
    auto form = StartMainWindow();
    form->ApplyAssessment(WithTask(O1(), true));
    const QString check = CheckText(*form);
    const QString findings = Status(*form, &TaskStatusBar::Findings);
    const QString verdict = Status(*form, &TaskStatusBar::VerdictLabel);
    // Copies taken before the views switch; the checks at the end compare against them.
    const TLiftTask record = form->Document.LiftTask;
    const Assessment saved = form->Document.assessment();
    form->findChild<QAction*>(QStringLiteral("OriginDestination1"))->trigger();

    form->EndsWin->rbShowDestination->click();
    // While the destination is shown, the document's task holds the destination's values: V is
    // 17.78 and no longer 111.76.
    EXPECT_EQ(form->Document.LiftTask.V, 17.78f);
    EXPECT_EQ(CheckText(*form), check);
    EXPECT_EQ(Status(*form, &TaskStatusBar::Findings), findings);
    EXPECT_EQ(Status(*form, &TaskStatusBar::VerdictLabel), verdict);

    form->EndsWin->rbShowOrigin->click();
    // Compares bytes, so even a float that came back rounded in its last bit would fail.
    EXPECT_EQ(std::memcmp(&record, &form->Document.LiftTask, sizeof record), 0);
    EXPECT_TRUE(form->Document.assessment() == saved);
    const TaskEnds ends = form->Document.ends();
    EXPECT_EQ(
        std::memcmp(&*ends.Destination, &*saved.task.ends.Destination, sizeof(LiftDestination)), 0);
    EXPECT_EQ(CheckText(*form), check);
}

// A drag or typing while the views show the destination previews the destination: the Task
// Check reads as it will once the change is applied, and nothing is changed before.
TEST(EndsTaskCheck, APreviewOfTheDestinationInTheViewsIsTheDestinationsCheck)
{
    // The expected text comes from a second window in which the destination's H of 30 is really
    // applied.
    AssessmentTask moved = O2();
    moved.ends.Destination->H = 30;
    auto expected = StartMainWindow();
    expected->ApplyAssessment(WithTask(moved, true));
    const QString wanted = CheckText(*expected);

    auto form = StartMainWindow();
    form->ApplyAssessment(WithTask(O2(), true));
    const QString before = CheckText(*form);
    form->findChild<QAction*>(QStringLiteral("OriginDestination1"))->trigger();
    form->EndsWin->rbShowDestination->click();
    const TLiftTask record = form->Document.LiftTask;
    // Starts from the task the views show at this moment, which is the destination's, and changes
    // H as a drag would.
    TLiftTask previewed = record;
    previewed.H = 30;
    form->TaskCheckWin->showPreview(previewed, QStringLiteral("While dragging"));
    EXPECT_EQ(form->TaskCheckWin->Report->toPlainText(), wanted);
    // Without this the comparison above could pass on a preview that changed nothing.
    EXPECT_NE(wanted, before);
    EXPECT_EQ(std::memcmp(&record, &form->Document.LiftTask, sizeof record), 0);
    form->TaskCheckWin->showComputed();
    EXPECT_EQ(form->TaskCheckWin->Report->toPlainText(), before);
}

// The text is simplified first: line breaks and runs of blanks become single blanks, so a phrase
// is found wherever the guide wraps it.
TEST(EndsTaskCheck, TheQuickGuideExplainsBothEndsAndTheRule)
{
    auto form = StartMainWindow();
    form->findChild<QAction*>(QStringLiteral("QuickGuide1"))->trigger();
    auto* guide = form->findChild<TQuickGuide*>();
    ASSERT_NE(guide, nullptr);
    const QString text = guide->Text->toPlainText().simplified();
    for (const char* term : { "Origin and destination", "significant control at the destination",
             "With significant control, the end with the greater LI (the lower RWL) governs",
             "Without it, the origin governs; the destination is computed and shown for "
             "information",
             "The 1981 guideline does not use the destination" })
        EXPECT_TRUE(text.contains(QLatin1String(term))) << term;
}

} // namespace
