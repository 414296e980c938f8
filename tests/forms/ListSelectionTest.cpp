// Once a list box has a selection, no click removes it.
#include "TestSupport.h"

#include "forms/CFfrm.h"
#include "forms/Fregfrm.h"
#include "model/LiftTask.h"
#include "platform/ListBox.h"
#include "platform/SimpleComboBox.h"

#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// `twice` sends the click through mouseDClick instead of mouseClick; empty `modifiers` mean that
// no key is held.
struct Click {
    const char* name;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    bool twice;
};

const Click Clicks[] = {
    { "Left", Qt::LeftButton, {}, false },
    { "CtrlLeft", Qt::LeftButton, Qt::ControlModifier, false },
    { "ShiftLeft", Qt::LeftButton, Qt::ShiftModifier, false },
    { "Right", Qt::RightButton, {}, false },
    { "Double", Qt::LeftButton, {}, true },
};

// Clicks below the last item and on the selected item itself, every way, keep the selection.
void ExpectSelectionKept(ListBox* list, int selected, const char* name)
{
    // Scrolling comes first because visualItemRect gives viewport coordinates, which shift with
    // the scroll position.
    list->scrollToBottom();
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    const int below = list->viewport()->height() - 1;
    // A failure here leaves only this helper, and the test goes on with its next list.
    ASSERT_GT(below, last.bottom()) << name << ": no empty strip under the last item";
    // bottom() is the item's own last pixel row, so one more is the first row beneath it.
    const QPoint places[] = { { last.center().x(), below }, { last.center().x(), last.bottom() + 1 },
        list->visualItemRect(list->item(selected)).center() };
    for (const Click& click : Clicks) {
        for (QPoint place : places) {
            SCOPED_TRACE(std::string(name) + " " + click.name + " at y " + std::to_string(place.y()));
            if (click.twice)
                QTest::mouseDClick(list->viewport(), click.button, click.modifiers, place);
            else
                QTest::mouseClick(list->viewport(), click.button, click.modifiers, place);
            // Compared after each click: the third place is the selected item, where a click could
            // bring back a selection lost in the strip and hide the loss.
            EXPECT_EQ(list->itemIndex(), selected);
        }
    }
}

TEST(ListSelection, NoClickRemovesTheSelection)
{
    TLiftTask task {};
    InitLiftTask(task);
    TFreqDlg freqDlg(task);
    TCFDlg cfDlg(task);
    freqDlg.show();
    cfDlg.show();
    task.FrequencyIndex = 17;
    task.DurationIndex = 2;
    task.CouplingIndex = 1;
    // The indices were set after show(), so the handlers are called directly to bring them into
    // the lists.
    freqDlg.FormActivate();
    cfDlg.FormActivate();

    ExpectSelectionKept(freqDlg.lbDur, 2, "lbDur");
    ExpectSelectionKept(cfDlg.lbCF, 1, "lbCF");
    ExpectSelectionKept(freqDlg.cbFreq->list(), 17, "cbFreq");
    EXPECT_EQ(freqDlg.cbFreq->edit()->text(), ">15");

    // The task already holds 17, 2 and 1, so this shows that OK stores the same choices after all
    // the clicks.
    freqDlg.OKBtnClick();
    cfDlg.OKBtnClick();
    EXPECT_EQ(task.FrequencyIndex, 17);
    EXPECT_EQ(task.DurationIndex, 2);
    EXPECT_EQ(task.CouplingIndex, 1);
}

} // namespace
