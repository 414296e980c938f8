/*
 * Drives the main window by keyboard alone and checks that keys do what the mouse does. Most tests
 * start a window, put the focus on one area, press keys through the focused widget and then read
 * the task record, the cursor geometry or the painted images. The curve key cases run each key in
 * one window and a mouse drag in a second one, and require the same stored values and pictures.
 * The load panel tests also need the program's dialogs, which are built on the task of a window
 * that already exists.
 */
#include "TestSupport.h"

#include "forms/ProgramDialogs.h"

#include "app/Sdimain.h"
#include "forms/CFfrm.h"
#include "forms/Fregfrm.h"
#include "forms/Indlg.h"
#include "forms/loadfrm.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The key goes to the widget that has the focus at this moment, so a press that moves the focus
// changes where the next one lands. Without a focused widget the failure is recorded and only this
// helper returns; the calling test goes on.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

QString FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}

// The names of the widgets Tab (or Shift+Tab) reaches, one press after another.
QStringList TabWalk(Qt::KeyboardModifiers modifiers, int steps)
{
    QStringList walk;
    for (int i = 0; i < steps; ++i) {
        PressKey(Qt::Key_Tab, modifiers);
        walk.append(FocusName());
    }
    return walk;
}

TEST(GraphicViewKeyboard, TabWalksTheAreasInReadingOrderAndShiftTabBack)
{
    auto form = StartMainWindow();
    form->TC->setFocus(Qt::TabFocusReason);
    // Seven steps make a full circle: six areas and then the tab bar again, which is where the
    // walk back starts.
    EXPECT_EQ(TabWalk({}, 7).join(' '),
        "HorizontalView VerticalView pSumm DistanceView pFreq AsymmetryView TC");
    EXPECT_EQ(TabWalk(Qt::ShiftModifier, 3).join(' '), "AsymmetryView pFreq DistanceView");

    // Under the 1981 guideline the asymmetry area has no extent and is left out.
    form->pSumm->setFocus(Qt::TabFocusReason);
    // Space on the summary switches the guideline. The assertion after it keeps the shorter walk
    // from being judged under the wrong model.
    PressKey(Qt::Key_Space);
    ASSERT_FALSE(form->LiftTask.Model1991);
    form->pFreq->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(TabWalk({}, 1).join(' '), "TC");
}

TEST(GraphicViewKeyboard, AFocusedAreaHasAFrameOnItsBorderOnly)
{
    auto form = StartMainWindow();
    TFactorView* view = form->HorizontalView;
    // Taken before the area gets the focus, as the reference for both the changed pixels and the
    // return to the old look.
    const QImage before = view->grab().toImage();
    view->setFocus(Qt::TabFocusReason);
    const QImage focused = view->grab().toImage();
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    // Outer bevel at 0, border 1..2, inner bevel at 3: the frame fills the border.
    for (const QPoint p : { QPoint(1, 1), QPoint(2, 100), QPoint(view->width() - 2, 50),
             QPoint(100, view->height() - 3) }) {
        SCOPED_TRACE(testing::Message() << p.x() << "," << p.y());
        EXPECT_TRUE(SameRgb(focused.pixelColor(p), highlight));
    }
    int changed = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != focused.pixel(x, y)) {
                ++changed;
                // The border check admits columns and rows 0 to 2 and their mirror images on the
                // far sides, so the inner bevel at 3 already counts as inside and must not change.
                const bool inBorder
                    = x < 3 || y < 3 || x >= view->width() - 3 || y >= view->height() - 3;
                ASSERT_TRUE(inBorder) << "changed inside at " << x << "," << y;
            }
    EXPECT_GT(changed, 0);
    form->TC->setFocus(Qt::TabFocusReason);
    // Losing the focus has to restore the picture exactly, with no trace of the frame.
    EXPECT_TRUE(view->grab().toImage() == before);
}

// A drag of the cursor straight to x, released there, as a person makes it.
void DragTo(TViewTab* tab, int x)
{
    // The press must hit the cursor where it stands now, so its place is read from the geometry;
    // the height of 60 is the same for press, move and release.
    const int grab = tab->plotGeometry().CursorX;
    QTest::mousePress(tab, Qt::LeftButton, {}, QPoint(grab, 60));
    QTest::mouseMove(tab, QPoint(x, 60));
    QTest::mouseRelease(tab, Qt::LeftButton, {}, QPoint(x, 60));
}

struct CurveKeyCase {
    const char* name;
    int view; // 0 horizontal, 1 vertical, 2 distance, 3 asymmetry
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Where the cursor should go, from the geometry of the panel before the press.
    std::function<int(const TPlotGeometry&)> target;
};

// The index must be 0 to 3, in the order given at CurveKeyCase::view; it is not checked.
TFactorView* CurveView(TForm1& form, int index)
{
    TFactorView* const views[]
        = { form.HorizontalView, form.VerticalView, form.DistanceView, form.AsymmetryView };
    return views[index];
}

class CurveKeys : public testing::TestWithParam<CurveKeyCase> { };

// The keyed window lives in an inner scope and is gone before the second one starts. Its task and
// images are copied out first, so the drag begins from a fresh default window and the two results
// can be compared.
TEST_P(CurveKeys, StoreWhatADragToThePlaceStores)
{
    const CurveKeyCase& c = GetParam();
    QImage keyedSummary, keyedChart;
    TLiftTask keyed {};
    int target = 0;
    {
        auto form = StartMainWindow();
        TFactorView* view = CurveView(*form, c.view);
        const TPlotGeometry geometry = view->ViewTab->plotGeometry();
        // Worked out before the key press, because the press moves the cursor the target is
        // measured from. The same pixel is then handed to the drag.
        target = c.target(geometry);
        view->setFocus(Qt::TabFocusReason);
        PressKey(c.key, c.modifiers);
        EXPECT_EQ(view->ViewTab->plotGeometry().CursorX, target);
        keyed = form->LiftTask;
        keyedSummary = form->pbSumm->image();
        keyedChart = form->pbHist->image();
    }
    auto form = StartMainWindow();
    DragTo(CurveView(*form, c.view)->ViewTab, target);
    // Equal inputs and an equal limit show that the key stores the value of the pixel as the drag
    // does. The two images then show that the summary and the chart were repainted from it.
    EXPECT_EQ(keyed.H, form->LiftTask.H);
    EXPECT_EQ(keyed.V, form->LiftTask.V);
    EXPECT_EQ(keyed.D, form->LiftTask.D);
    EXPECT_EQ(keyed.A, form->LiftTask.A);
    EXPECT_EQ(keyed.Limit, form->LiftTask.Limit);
    EXPECT_TRUE(keyedSummary == form->pbSumm->image());
    EXPECT_TRUE(keyedChart == form->pbHist->image());
}

// The first and last places are one pixel inside the plot, PlotLeft + 1 and PlotRight - 1. Each
// target is a function because the geometry is known only once the window is up.
const CurveKeyCase CurveKeyCases[] = {
    { "RightOnePixel", 0, Qt::Key_Right, {}, [](const TPlotGeometry& g) { return g.CursorX + 1; } },
    { "ShiftRightTen", 1, Qt::Key_Right, Qt::ShiftModifier,
        [](const TPlotGeometry& g) { return g.CursorX + 10; } },
    { "LeftOnePixel", 2, Qt::Key_Left, {}, [](const TPlotGeometry& g) { return g.CursorX - 1; } },
    { "ShiftLeftTen", 0, Qt::Key_Left, Qt::ShiftModifier,
        [](const TPlotGeometry& g) { return g.CursorX - 10; } },
    { "HomeFirstPlace", 1, Qt::Key_Home, {},
        [](const TPlotGeometry& g) { return g.PlotLeft + 1; } },
    { "EndLastPlace", 2, Qt::Key_End, {}, [](const TPlotGeometry& g) { return g.PlotRight - 1; } },
    // The asymmetry cursor starts on the axis, where no drag can go: Right enters the plot.
    { "RightFromTheAxis", 3, Qt::Key_Right, {},
        [](const TPlotGeometry& g) { return g.PlotLeft + 1; } },
};

// The case name becomes part of the test's name, so each must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, CurveKeys, testing::ValuesIn(CurveKeyCases),
    [](const testing::TestParamInfo<CurveKeyCase>& info) { return std::string(info.param.name); });

TEST(GraphicViewKeyboard, CurveKeysStopAtTheEndsAndLeaveOtherKeys)
{
    auto form = StartMainWindow();
    TFactorView* view = form->AsymmetryView;
    view->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Left); // on the axis already: nothing is stored
    EXPECT_EQ(form->LiftTask.A, 0.0f);
    PressKey(Qt::Key_End);
    const float last = form->LiftTask.A;
    // A step of ten from the last place has nowhere to go: the value and the cursor both stay put.
    PressKey(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(form->LiftTask.A, last);
    EXPECT_EQ(view->ViewTab->plotGeometry().CursorX, view->ViewTab->LastCursorPlace());
    // With Ctrl held, Left is not a cursor key for the curve, so the asymmetry stays at its last
    // value.
    PressKey(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(form->LiftTask.A, last);

    // A cursor beyond the end of the axis comes back into the plot from that end.
    form->TC->setCurrentIndex(0);
    // 120 is typed on the Dialog View and carried over by the change of tab. It lies past the
    // right end of the horizontal axis, so Right must leave it at 120, while Left brings the
    // cursor to the last place in the plot, where H is below 80.
    form->EntryForm().eH->setText("120");
    form->TC->setCurrentIndex(1);
    form->HorizontalView->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Right);
    EXPECT_EQ(form->LiftTask.H, 120.0f);
    PressKey(Qt::Key_Left);
    EXPECT_EQ(form->HorizontalView->ViewTab->plotGeometry().CursorX,
        form->HorizontalView->ViewTab->LastCursorPlace());
    EXPECT_LT(form->LiftTask.H, 80.0f);
}

// The window first, as the program makes it; then the load panel's dialogs on its task.
struct StartedWindow {
    std::unique_ptr<TForm1> form = StartMainWindow();
};

// The order of the bases matters: StartedWindow is built first, so the form exists when
// ProgramDialogs is given its task, and it is destroyed last, after the dialogs.
class LoadPanelKeys : public testing::Test, protected StartedWindow, protected ProgramDialogs {
protected:
    LoadPanelKeys()
        : ProgramDialogs(form->LiftTask)
    {
    }
};

TEST_F(LoadPanelKeys, EnterSpaceFAndCOpenTheirDialogsAndTheViewsFollow)
{
    const std::pair<Qt::Key, const char*> cases[] = { { Qt::Key_Return, "Edit Load" },
        { Qt::Key_Enter, "Edit Load" }, { Qt::Key_Space, "Edit Load" },
        { Qt::Key_F, "Duration and Frequency" }, { Qt::Key_C, "Coupling Factor" } };
    float h = 30;
    for (const auto& [key, title] : cases) {
        SCOPED_TRACE(title);
        form->pFreq->setFocus(Qt::TabFocusReason);
        // H is changed directly in the record, a new value each round, so that the view and HM can
        // match only if this key press refreshed them. In the first round H is 31 and HM must be
        // 25 / 31, about 0.806.
        form->LiftTask.H = ++h;
        QString opened;
        // Set up before the key press, since the title is read right after it. The dialog is
        // closed without OK here, and the views must follow even so.
        AnswerNextModal([&opened](QWidget* modal) {
            opened = modal->windowTitle();
            modal->close();
        });
        PressKey(key);
        EXPECT_EQ(opened, title);
        EXPECT_FLOAT_EQ(form->HorizontalView->GetValue(), h);
        EXPECT_FLOAT_EQ(form->LiftTask.HM, 25.0f / h);
        // The area keeps the window's focus for the next key; the window itself becomes
        // active again once the dialog is gone (offscreen, only when asked).
        EXPECT_EQ(form->focusWidget(), form->pFreq);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), 1000));
    }
    // The dialog's own values come back as from a click: OK in the load dialog stores.
    AnswerNextModal([this](QWidget*) {
        // The dialog is reached through the fixture, not through the widget handed in, because its
        // edit field and button are needed.
        loadDlg().eLoad->setText("12.5");
        loadDlg().OKBtn->click();
    });
    PressKey(Qt::Key_Return);
    EXPECT_FLOAT_EQ(form->LiftTask.LoadKg, 12.5f);
}

TEST(GraphicViewKeyboard, EnterOrSpaceOnTheSummarySwitchesTheGuidelineAsItsTitleLineDoes)
{
    auto form = StartMainWindow();
    form->pSumm->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(form->LiftTask.Model1991);
    EXPECT_EQ(form->AsymmetryView->size(), QSize(0, 0));
    EXPECT_FLOAT_EQ(form->LiftTask.Limit, 24.0f);
    // Kept as the picture of the 1981 summary, to be compared below with the one that a click on
    // the title line produces.
    const QImage keyed = form->pbSumm->image();
    PressKey(Qt::Key_Space);
    EXPECT_TRUE(form->LiftTask.Model1991);
    EXPECT_EQ(form->AsymmetryView->size(), QSize(208, 240));
    // Space has just gone back to the 1991 model, so this click switches to 1981 again and must
    // give the same picture as the Return key did.
    QTest::mouseClick(form->pbSumm, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_TRUE(keyed == form->pbSumm->image());
    // Other keys do not switch: the model is still the one the click chose.
    PressKey(Qt::Key_A);
    EXPECT_FALSE(form->LiftTask.Model1991);
}

TEST(GraphicViewKeyboard, CtrlTabAndCtrlPageKeysSwitchTabsCarryingTheValues)
{
    auto form = StartMainWindow();
    form->HorizontalView->setFocus(Qt::TabFocusReason);
    // End moves the cursor to its last place, which gives H a value that differs from the default
    // and can be followed through the tabs.
    PressKey(Qt::Key_End);
    const float dragged = form->LiftTask.H;
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int tab;
    };
    // The walk starts on tab 1. Ctrl+Tab wraps from 3 to 0 and Ctrl+Shift+Tab from 0 back to 3;
    // the Page Up steps then go down one by one and end on the Dialog View, as the checks after
    // the loop need.
    const Step steps[] = { { Qt::Key_Tab, Qt::ControlModifier, 2 },
        { Qt::Key_PageDown, Qt::ControlModifier, 3 }, { Qt::Key_Tab, Qt::ControlModifier, 0 },
        { Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3 },
        { Qt::Key_PageUp, Qt::ControlModifier, 2 }, { Qt::Key_PageUp, Qt::ControlModifier, 1 },
        { Qt::Key_PageUp, Qt::ControlModifier, 0 } };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tab);
        PressKey(step.key, step.modifiers);
        EXPECT_EQ(form->TC->currentIndex(), step.tab);
        // The entry form belongs to tab 0 and the curve areas to tab 1, so both must be hidden on
        // tabs 2 and 3.
        EXPECT_EQ(form->EntryForm().isVisible(), step.tab == 0);
        EXPECT_EQ(form->HorizontalView->isVisible(), step.tab == 1);
    }
    // Leaving the Graphic View wrote the dragged value into the form; leaving the Dialog View
    // reads what is typed.
    EXPECT_EQ(form->EntryForm().eH->text(), FieldNumber(dragged, 4, 1));
    form->EntryForm().eH->setText("40");
    // Pressed on tab 0, this leads to the Graphic View, and leaving the form is what stores the
    // typed 40.
    PressKey(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(form->LiftTask.H, 40.0f);
    EXPECT_EQ(form->HorizontalView->GetValue(), 40.0f);

    // The keys work from inside a field and from the help text too.
    for (QWidget* field : std::initializer_list<QWidget*> {
             form->EntryForm().eV, form->EntryForm().Descr, form->EntryForm().cbFreq }) {
        SCOPED_TRACE(field->objectName().toStdString());
        // Each round ends on tab 1, so the Dialog View is brought back before its field can take
        // the focus.
        form->TC->setCurrentIndex(0);
        field->setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(form->TC->currentIndex(), 1);
    }
}

} // namespace
