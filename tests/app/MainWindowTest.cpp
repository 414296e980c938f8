/*
 * Checks the main window as a whole: where its areas lie for a given client size, which of them
 * each tab shows, and when values pass from the record to the panels. The tests work on a live
 * window and call its handlers or change its record directly, so they can tell apart three steps
 * that are easily confused: recomputing, laying out and switching tabs. A change to the record
 * alone moves nothing on the screen; the matching handler has to run before the result is checked.
 */
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "forms/Indlg.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Colors.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// A client size and guideline with the geometry expected of each area. Three columns hold two
// areas each, horizontal over distance, vertical over freq and summ over asymmetry; hist takes the
// full height at the right.
struct LayoutCase {
    const char* name;
    int cw, ch;
    bool model1991;
    QRect horizontal, distance, vertical, freq, summ, asymmetry, hist;
};

// The numbers follow one rule: w = round(cw / 3.5) - 1 and h = (ch - 26) / 2 - 1 in whole numbers,
// with the first area at (1, 27). For 732 x 508, 209.14 gives w = 208 and 482 / 2 gives h = 240,
// so the columns start at 1, 209 and 417. The last one starts at 1 + 3 * 208 = 625 and takes the
// remaining 107 pixels, 2 * 240 high.
const LayoutCase LayoutCases[] = {
    { "Initial732x508", 732, 508, true, { 1, 27, 208, 240 }, { 1, 267, 208, 240 },
        { 209, 27, 208, 240 }, { 209, 267, 208, 240 }, { 417, 27, 208, 240 },
        { 417, 267, 208, 240 }, { 625, 27, 107, 480 } },
    // 640 / 3.5 = 182.86 rounds to 183.
    { "Client640x400", 640, 400, true, { 1, 27, 182, 186 }, { 1, 213, 182, 186 },
        { 183, 27, 182, 186 }, { 183, 213, 182, 186 }, { 365, 27, 182, 186 },
        { 365, 213, 182, 186 }, { 547, 27, 93, 372 } },
    // ch - tabH of 483 and 482 both give h = 240.
    { "Height509", 732, 509, true, { 1, 27, 208, 240 }, { 1, 267, 208, 240 },
        { 209, 27, 208, 240 }, { 209, 267, 208, 240 }, { 417, 27, 208, 240 },
        { 417, 267, 208, 240 }, { 625, 27, 107, 480 } },
    // 1981: the asymmetry area keeps the place of the last 1991 layout, with no size.
    { "Model1981Collapses", 732, 508, false, { 1, 27, 208, 240 }, { 1, 267, 208, 240 },
        { 209, 27, 208, 240 }, { 209, 267, 208, 240 }, { 417, 27, 208, 240 },
        { 417, 267, 0, 0 }, { 625, 27, 107, 480 } },
    // Minimised: w = -1, h = -14; nothing has a visible extent.
    { "Minimised", 0, 0, true, { 1, 27, 0, 0 }, { 1, 13, 0, 0 }, { 0, 27, 0, 0 },
        { 0, 13, 0, 0 }, { -1, 27, 0, 0 }, { -1, 13, 0, 0 }, { -2, 27, 2, 0 } },
};

class MainWindowLayout : public testing::TestWithParam<LayoutCase> { };

TEST_P(MainWindowLayout, AreasFollowTheClientSize)
{
    const LayoutCase& c = GetParam();
    auto form = StartMainWindow();
    form->LiftTask.Model1991 = c.model1991;
    // A visible widget gets its resize event at once; a change of size is what runs the layout.
    form->clientArea()->resize(c.cw + 1, c.ch);
    // The window already measures 732 x 508 in two of the cases, so a single resize to that size
    // would run no layout, and the 1981 guideline set above would not take effect. The detour
    // through cw + 1 makes this a real change.
    form->clientArea()->resize(c.cw, c.ch);
    EXPECT_EQ(form->TC->geometry(), QRect(0, 0, c.cw, 26));
    EXPECT_EQ(form->HorizontalView->geometry(), c.horizontal);
    EXPECT_EQ(form->DistanceView->geometry(), c.distance);
    EXPECT_EQ(form->VerticalView->geometry(), c.vertical);
    EXPECT_EQ(form->pFreq->geometry(), c.freq);
    EXPECT_EQ(form->pSumm->geometry(), c.summ);
    EXPECT_EQ(form->AsymmetryView->geometry(), c.asymmetry);
    EXPECT_EQ(form->pHist->geometry(), c.hist);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MainWindowLayout, testing::ValuesIn(LayoutCases),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(MainWindow, StartsOnTheGraphicViewWithTheDefaultTask)
{
    auto form = StartMainWindow();
    EXPECT_EQ(form->windowTitle(), "ARVEN");
    EXPECT_EQ(form->clientArea()->size(), QSize(732, 508));
    EXPECT_EQ(form->TC->currentIndex(), 1);
    EXPECT_EQ(form->TC->count(), 4);
    EXPECT_EQ(form->TC->tabText(0), "Dialog View");
    EXPECT_EQ(form->TC->tabText(2), "Composite Summary");
    EXPECT_EQ(form->TC->tabText(3), "Energy");
    // The areas draw for the screen, not with the printed sheet's offsets: the load panel's
    // first separator lies at the screen's y 69 (top gap 5), not at print mode's 86.
    EXPECT_TRUE(SameRgb(form->pbFreq->image().pixelColor(15, 69), clBlack));
    EXPECT_FALSE(SameRgb(form->pbFreq->image().pixelColor(15, 86), clBlack));
    EXPECT_TRUE(form->LiftTask.Model1991);
    EXPECT_EQ(form->LiftTask.H, 25);
    EXPECT_EQ(form->LiftTask.FrequencyIndex, 2);
    EXPECT_FLOAT_EQ(form->LiftTask.FM, 0.88f);
    // The 1991 load constant of 23 kg times the frequency multiplier: 23 x 0.88 = 20.24. The other
    // multipliers are therefore 1 for the default task.
    EXPECT_FLOAT_EQ(form->LiftTask.Limit, 20.24f);

    // Title and factor are checked per view, so two panels wired the wrong way round are noticed.
    const std::tuple<TFactorView*, const char*, LiftFactor> views[]
        = { { form->HorizontalView, "Horizontal Factor", LiftFactor::H },
              { form->VerticalView, "Vertical Factor", LiftFactor::V },
              { form->DistanceView, "Distance Factor", LiftFactor::D },
              { form->AsymmetryView, "Asymmetry Factor", LiftFactor::A } };
    for (const auto& [view, title, kind] : views) {
        EXPECT_TRUE(view->isVisible()) << title;
        EXPECT_EQ(view->TitleStrip->caption(), title);
        EXPECT_EQ(view->ViewTab->FactorKind, kind);
    }
    EXPECT_EQ(form->HorizontalView->GetValue(), 25);
    EXPECT_EQ(form->VerticalView->GetValue(), 75);
    for (QWidget* area : { static_cast<QWidget*>(form->pFreq), static_cast<QWidget*>(form->pSumm),
             static_cast<QWidget*>(form->pHist) })
        EXPECT_TRUE(area->isVisible()) << area->objectName().toStdString();
    EXPECT_EQ(form->Panel10->caption(), "Load & Tabular Factors");
    EXPECT_EQ(form->Panel12->caption(), "Summary of Factors");
    EXPECT_FALSE(form->EntryForm().isVisible());
    EXPECT_FALSE(form->Panel1->isVisible());
    EXPECT_FALSE(form->pEnergy->isVisible());
}

TEST(MainWindow, ScreenHeight480MaximisesOthersComeUpNormal)
{
    // 481 shows that the height is compared for equality and not as an upper bound. The form is
    // built here because StartMainWindow fixes the height at 800.
    for (int height : { 480, 481, 600 }) {
        SCOPED_TRACE(height);
        TForm1 form;
        form.ScreenHeight = [height] { return height; };
        form.show();
        form.FormActivate();
        EXPECT_EQ(form.isMaximized(), height == 480);
    }
}

TEST(MainWindow, TabsShowTheirOwnAreasOnly)
{
    auto form = StartMainWindow();
    QWidget* graphic[] = { form->HorizontalView, form->VerticalView, form->DistanceView,
        form->AsymmetryView, form->pFreq, form->pSumm, form->pHist };
    // The window starts on tab 1, so that tab comes last: each step is then a real change, and the
    // return to the graphic areas is covered too.
    for (int tab : { 0, 2, 3, 1 }) {
        SCOPED_TRACE(tab);
        form->TC->setCurrentIndex(tab);
        EXPECT_EQ(form->EntryForm().isVisible(), tab == 0);
        EXPECT_EQ(form->Panel1->isVisible(), tab == 2);
        EXPECT_EQ(form->pEnergy->isVisible(), tab == 3);
        for (QWidget* area : graphic)
            EXPECT_EQ(area->isVisible(), tab == 1) << area->objectName().toStdString();
    }
    EXPECT_EQ(form->Panel1->geometry(), QRect(78, 43, 534, 36));
    EXPECT_EQ(form->Panel1->caption(), "Not constructed as yet");
    // The form and the energy page fill the client area below the 26-pixel tab bar: 508 - 26 =
    // 482.
    EXPECT_EQ(form->EntryForm().geometry(), QRect(0, 26, 732, 482));
    EXPECT_EQ(form->pEnergy->geometry(), QRect(0, 26, 732, 482));
}

TEST(MainWindow, LeavingTheDialogViewHandsTheValuesToTheCurvePanels)
{
    auto form = StartMainWindow();
    form->TC->setCurrentIndex(0);
    form->EntryForm().findChild<QLineEdit*>("eH")->setText("40");
    form->EntryForm().findChild<QLineEdit*>("eA")->setText("30");
    form->TC->setCurrentIndex(2); // leaving the Dialog View, not entering the Graphic View
    EXPECT_EQ(form->HorizontalView->GetValue(), 40);
    EXPECT_EQ(form->AsymmetryView->GetValue(), 30);
    // The record now says 50 while the panel still holds 40. If leaving any tab carried values
    // over, the panel would show 50 below.
    form->LiftTask.H = 50;
    form->TC->setCurrentIndex(1); // leaving the Composite Summary carries nothing
    EXPECT_EQ(form->HorizontalView->GetValue(), 40);
}

TEST(MainWindow, ProgramSelectionRaisesNoTabHandlers)
{
    auto form = StartMainWindow();
    form->TC->setCurrentIndex(0);
    form->LiftTask.H = 40;
    form->FormActivate(); // selects the Graphic View itself, without reading the form
    // With no tab handler raised, FormActivate has to swap the visible areas itself; checking the
    // index alone would not show that it did.
    EXPECT_EQ(form->TC->currentIndex(), 1);
    EXPECT_TRUE(form->HorizontalView->isVisible());
    EXPECT_FALSE(form->EntryForm().isVisible());
}

TEST(MainWindow, GuidelineChangeWithoutLayoutKeepsTheAsymmetrySize)
{
    auto form = StartMainWindow();
    form->LiftTask.Model1991 = false;
    // Painting recomputes the limit but does not lay out, so the asymmetry area keeps its size
    // until FormResize runs.
    form->FormPaint();
    EXPECT_EQ(form->AsymmetryView->size(), QSize(208, 240));
    // The 1981 limit at H 25 is 40 x 15 / 25 = 24, with the other factors at 1.
    EXPECT_FLOAT_EQ(form->LiftTask.Limit, 24.0f);
    form->FormResize();
    EXPECT_EQ(form->AsymmetryView->size(), QSize(0, 0));
    form->LiftTask.Model1991 = true;
    form->FormResize();
    // The collapse to no size must not be lasting: a layout under the 1991 guideline restores both
    // place and size.
    EXPECT_EQ(form->AsymmetryView->geometry(), QRect(417, 267, 208, 240));
}

TEST(MainWindow, RefreshRecomputesAndRedrawsEveryArea)
{
    auto form = StartMainWindow();
    int summaryPaints = 0;
    // Replaces the summary's own drawing with a counter, so exactly one repaint per refresh can be
    // checked.
    form->pbSumm->onPaint = [&](PaintBox&) { ++summaryPaints; };
    form->LiftTask.H = 50;
    form->FormPaint();
    // The horizontal multiplier is 25 / H, so H 50 gives 0.5, which shows that the record was
    // recomputed before this check.
    EXPECT_FLOAT_EQ(form->LiftTask.HM, 0.5f);
    EXPECT_EQ(summaryPaints, 1);
}

TEST(MainWindow, MenuOffersPrintingAndQuit)
{
    auto form = StartMainWindow();
    EXPECT_EQ(form->Print1->shortcut(), QKeySequence::Print);
    EXPECT_EQ(form->Exit1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    form->Exit1->trigger();
    // Quitting closes the window but does not delete it; the test still owns the form and may read
    // it here.
    EXPECT_FALSE(form->isVisible());
}

} // namespace
