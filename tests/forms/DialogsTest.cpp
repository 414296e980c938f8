/*
 * Drives the load, frequency and coupling dialogs as a person would, with real key presses and
 * clicks, and checks what they show and what they store. The three dialogs share one TLiftTask: a
 * showing fills the controls from it, OK writes the entries back, and any other way of closing
 * leaves it alone. Because exec() blocks, a test hands its steps to RunModal, which runs them
 * while the dialog is open and returns the dialog's result. Values have to be set in the task
 * before that call, since the dialog reads them when it is shown.
 */
#include "TestSupport.h"

#include "forms/ProgramDialogs.h"

#include "forms/CFfrm.h"
#include "forms/Fregfrm.h"
#include "forms/loadfrm.h"
#include "model/LiftTask.h"
#include "platform/ListBox.h"
#include "platform/SimpleComboBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Shows the dialog modally, runs `answer` while it is open and returns the dialog's result.
// A dialog the answer leaves open is rejected, so a failing check cannot hang the test.
int RunModal(QDialog& dialog, const std::function<void()>& answer)
{
    // Has to come before exec(), which does not return until the dialog closes. The captured
    // references stay valid because exec() runs inside this same call.
    AnswerNextModal([&dialog, &answer](QWidget* modal) {
        EXPECT_EQ(modal, &dialog);
        // Focus checks need the dialog to be the active window, as it is for a person.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog, 1000));
        answer();
        // Tests that only look at a dialog rely on this too: they press no button and end with
        // Rejected.
        if (dialog.isVisible())
            dialog.reject();
    });
    return dialog.exec();
}

// visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the list
// itself. A row scrolled out of view has its centre outside the viewport, so the caller must bring
// it into view first.
void ClickItem(ListBox* list, int row)
{
    const QRect place = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

void ClickItem(ListBox* list, int row, Qt::KeyboardModifiers modifiers)
{
    const QRect place = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, place.center());
}

std::vector<QString> Items(const QListWidget* list)
{
    std::vector<QString> items;
    for (int i = 0; i < list->count(); ++i)
        items.push_back(list->item(i)->text());
    return items;
}

// The focus order from the dialog's first focus, as Tab walks it, until it comes round.
std::vector<QWidget*> TabWalk(QDialog& dialog)
{
    std::vector<QWidget*> walk;
    QWidget* start = QApplication::focusWidget();
    QWidget* current = start;
    // For the load dialog the walk collects the field, OK and Cancel, and the third Tab comes back
    // to the start and ends it. Ten steps bound a walk that gets caught in a loop without the
    // start; the check below then fails. With no focus at all the walk is empty and the caller's
    // comparison fails instead.
    for (int i = 0; i < 10 && current; ++i) {
        walk.push_back(current);
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
        if (current == start)
            break;
    }
    EXPECT_EQ(current, start) << dialog.windowTitle().toStdString();
    return walk;
}

// An object name and the geometry expected for it, relative to the control's parent.
struct Place {
    const char* name;
    QRect rect;
};

// Looks the controls up by object name, so renaming one in a form breaks these tests. A missing
// control ends this helper before the null pointer is used, and the later places go unchecked, but
// the calling test carries on.
void ExpectPlaces(const QWidget& dialog, const std::vector<Place>& places)
{
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const auto* control = dialog.findChild<QWidget*>(QLatin1String(place.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), place.rect);
    }
}

// The dialogs keep working on the task they are built with, so tests change it between showings.
// It must be declared before them: members are built in order and destroyed in reverse, so the
// task outlives the dialogs. SetUp runs after the dialogs exist, which is why the starting values
// can reach the controls only when a dialog is shown.
class Dialogs : public testing::Test {
protected:
    void SetUp() override { InitLiftTask(task); }
    // The record the three dialogs show and edit, zeroed as a fresh one is.
    TLiftTask task {};
    TFreqDlg freqDlg { task };
    TLoadDlg loadDlg { task };
    TCFDlg cfDlg { task };
};

TEST_F(Dialogs, CaptionsSizesAndPlaces)
{
    EXPECT_EQ(loadDlg.windowTitle(), "Edit Load");
    EXPECT_EQ(loadDlg.size(), QSize(190, 95));
    ExpectPlaces(loadDlg,
        { { "Bevel1", { 8, 8, 173, 41 } }, { "eLoad", { 92, 16, 73, 21 } },
            { "OKBtn", { 27, 60, 58, 25 } }, { "CancelBtn", { 95, 60, 58, 25 } } });
    // The prompt's width is left out here because its caption changes with the units; the test of
    // the units checks that it fits.
    EXPECT_EQ(loadDlg.prompt->pos(), QPoint(20, 20));
    EXPECT_EQ(loadDlg.prompt->font().family(), "MS Sans Serif");
    EXPECT_EQ(loadDlg.prompt->font().pixelSize(), 13);

    EXPECT_EQ(freqDlg.windowTitle(), "Duration and Frequency");
    EXPECT_EQ(freqDlg.size(), QSize(181, 179));
    ExpectPlaces(freqDlg,
        { { "Label2", { 20, 8, 53, 26 } }, { "Label1", { 108, 16, 52, 13 } },
            { "cbFreq", { 16, 36, 61, 129 } }, { "lbDur", { 112, 36, 45, 49 } },
            { "OKBtn", { 111, 108, 50, 25 } }, { "CancelBtn", { 111, 140, 50, 25 } } });
    EXPECT_EQ(freqDlg.Label2->text(), "Frequency per minute");
    EXPECT_TRUE(freqDlg.Label2->wordWrap());
    EXPECT_EQ(freqDlg.Label1->text(), "Duration hr");
    EXPECT_TRUE(freqDlg.Label1->wordWrap());
    // Its one-line place must hold it unwrapped in whatever face stands in for the form's,
    // once the dialog is shown.
    freqDlg.show();
    // Label1 is 52 wide and 13 high with word wrap on. A face too wide for "Duration hr" would
    // break it into two lines and need more than 13.
    EXPECT_LE(freqDlg.Label1->heightForWidth(52), 13);

    EXPECT_EQ(cfDlg.windowTitle(), "Coupling Factor");
    EXPECT_EQ(cfDlg.size(), QSize(334, 102));
    ExpectPlaces(cfDlg,
        { { "lbCF", { 12, 12, 309, 45 } }, { "OKBtn", { 104, 68, 53, 25 } },
            { "CancelBtn", { 167, 68, 55, 25 } } });
    EXPECT_EQ(cfDlg.lbCF->font().family(), "MS Sans Serif");
    EXPECT_EQ(cfDlg.lbCF->font().pixelSize(), 11);

    for (QDialog* dialog : { static_cast<QDialog*>(&loadDlg), static_cast<QDialog*>(&freqDlg),
             static_cast<QDialog*>(&cfDlg) }) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"));
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("CancelBtn"));
        // Stops the test before a missing button is dereferenced.
        ASSERT_TRUE(ok && cancel);
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(cancel->text(), "Cancel");
        EXPECT_FALSE(cancel->isDefault());
        // Equal limits mean that the dialog cannot be resized.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    }
}

TEST_F(Dialogs, ItemTexts)
{
    // The loop below indexes both the combo box and FrequencyLabels, so a wrong count has to stop
    // the test here.
    ASSERT_EQ(freqDlg.cbFreq->count(), FrequencyCount);
    for (int i = 0; i < FrequencyCount; ++i)
        EXPECT_EQ(freqDlg.cbFreq->itemText(i).toStdString(), FrequencyLabels[std::size_t(i)]);
    // The loop shows only that the combo box agrees with FrequencyLabels; these two lines pin the
    // ends of the table itself.
    EXPECT_EQ(freqDlg.cbFreq->itemText(0), "0.2");
    EXPECT_EQ(freqDlg.cbFreq->itemText(17), ">15");
    EXPECT_EQ(Items(freqDlg.lbDur), (std::vector<QString> { "  <= 8", "  <= 2", "  <= 1" }));
    EXPECT_EQ(Items(cfDlg.lbCF),
        (std::vector<QString> { "GOOD - good handles or cutouts or comfortable wrapping grips.",
            "FAIR - fair handles or grips with 90 deg hand flexure.",
            "POOR - no handles and difficult gripping." }));
    // The whole description is shown, none cut short.
    cfDlg.show();
    // The huge rectangle keeps the measured text from being limited by it, and the floating-point
    // metrics avoid rounding a width that only just fits.
    const QFontMetricsF metrics(cfDlg.lbCF->font());
    for (const QString& item : Items(cfDlg.lbCF))
        EXPECT_LE(
            metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, item).width(), cfDlg.lbCF->textRoom())
            << item.toStdString();
}

// Each dialog opens on its input; Tab then walks the form's own order (OK, Cancel, the inputs).
TEST_F(Dialogs, FocusStartsAtTheInputAndTabKeepsTheOrder)
{
    RunModal(loadDlg, [&] {
        EXPECT_EQ(TabWalk(loadDlg),
            (std::vector<QWidget*> { loadDlg.eLoad, loadDlg.OKBtn, loadDlg.CancelBtn }));
    });
    RunModal(freqDlg, [&] {
        // The combo box is one stop in the walk, through its edit field; its list takes no stop of
        // its own.
        EXPECT_EQ(TabWalk(freqDlg),
            (std::vector<QWidget*> {
                freqDlg.lbDur, freqDlg.cbFreq->edit(), freqDlg.OKBtn, freqDlg.CancelBtn }));
    });
    RunModal(cfDlg, [&] {
        EXPECT_EQ(
            TabWalk(cfDlg), (std::vector<QWidget*> { cfDlg.lbCF, cfDlg.OKBtn, cfDlg.CancelBtn }));
    });
}

// Keys pressed as the dialog opens reach its input, and Enter takes them.
TEST_F(Dialogs, KeysTypedAtOnceGoToTheInput)
{
    // The focus is looked up again for each press, since a key may have moved it. The typed text
    // goes to whatever had the focus when the dialog opened, which is what this test is about.
    const auto typeIntoFocus = [](const QString& keys, const std::vector<Qt::Key>& presses) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (!keys.isEmpty())
            QTest::keyClicks(focus, keys);
        for (Qt::Key key : presses)
            QTest::keyClick(QApplication::focusWidget(), key);
    };
    task.LoadKg = 3;
    // The old load is shown selected, so typing 12 replaces " 3.00" instead of being added to it.
    EXPECT_EQ(RunModal(loadDlg, [&] { typeIntoFocus(QStringLiteral("12"), { Qt::Key_Return }); }),
        QDialog::Accepted);
    EXPECT_FLOAT_EQ(task.LoadKg, 12);

    task.CouplingIndex = 0;
    EXPECT_EQ(RunModal(cfDlg, [&] { typeIntoFocus({}, { Qt::Key_Down, Qt::Key_Return }); }),
        QDialog::Accepted);
    EXPECT_EQ(task.CouplingIndex, 1);

    task.DurationIndex = 0;
    task.FrequencyIndex = 2;
    // The duration list has the focus, so Down moves the duration from 0 to 1 and must leave the
    // frequency at 2.
    EXPECT_EQ(RunModal(freqDlg, [&] { typeIntoFocus({}, { Qt::Key_Down, Qt::Key_Return }); }),
        QDialog::Accepted);
    EXPECT_EQ(task.DurationIndex, 1);
    EXPECT_EQ(task.FrequencyIndex, 2);
}

TEST_F(Dialogs, LoadDialogShowsTheLoadInTheUnitsInForce)
{
    struct Case {
        const char* name;
        bool metric;
        float loadKg;
        const char* prompt;
        const char* text;
    };
    // The text has two decimals and is padded on the left to five characters, so 0 becomes " 0.00"
    // while 12.5 already fills the width. In pounds, 10 kg is shown as 10 * 2.2 = 22.00.
    const Case cases[] = {
        { "zero, padded to five", true, 0, "Load (Kg):", " 0.00" },
        { "metric", true, 12.5f, "Load (Kg):", "12.50" },
        { "negative", true, -5, "Load (Kg):", "-5.00" },
        { "imperial multiplies by 2.2", false, 10, "Load (lb):", "22.00" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        task.MetricUnits = c.metric;
        task.LoadKg = c.loadKg;
        RunModal(loadDlg, [&] {
            EXPECT_EQ(loadDlg.prompt->text(), c.prompt);
            EXPECT_EQ(loadDlg.eLoad->text(), c.text);
            EXPECT_EQ(QApplication::focusWidget(), loadDlg.eLoad);
            // The selection covers the padding blank as well, so the first key typed replaces the
            // whole text.
            EXPECT_EQ(loadDlg.eLoad->selectedText(), c.text);
            // The label is wide enough for its whole caption and stays clear of the field.
            EXPECT_GE(loadDlg.prompt->width(),
                QFontMetrics(loadDlg.prompt->font()).horizontalAdvance(loadDlg.prompt->text()));
            // right() is x + width - 1. With the label at 20 and the field at 92, the label may be
            // at most 73 wide.
            EXPECT_LE(loadDlg.prompt->geometry().right(), loadDlg.eLoad->x());
        });
    }
}

TEST_F(Dialogs, LoadDialogStoresATypedLoad)
{
    struct Case {
        const char* name;
        bool metric;
        const char* typed;
        float storedKg;
    };
    const Case cases[] = {
        { "metric", true, "12.5", 12.5f },
        { "negative", true, "-5", -5 },
        { "zero with a leading blank", true, " 0.00", 0 },
        { "exponent", true, "1.5e2", 150 },
        { "imperial divides by 2.2", false, "22", 10 },
        // The pounds are held as a float first: 33.299999 / 2.2, not 33.3 / 2.2 (15.136364).
        { "imperial held as a float", false, "33.3", float(double(33.3f) / 2.2) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        task.MetricUnits = c.metric;
        // None of the cases expects 77, so a load that was not written shows up.
        task.LoadKg = 77;
        const int result = RunModal(loadDlg, [&] {
            loadDlg.eLoad->setText(QString::fromLatin1(c.typed));
            loadDlg.OKBtn->click();
        });
        EXPECT_EQ(result, QDialog::Accepted);
        // An exact comparison is needed: EXPECT_FLOAT_EQ accepts neighbouring floats, and the 33.3
        // case differs from plain double arithmetic only in the last bits.
        EXPECT_EQ(task.LoadKg, c.storedKg);
        EXPECT_TRUE(ShownMessages().isEmpty());
    }
}

TEST_F(Dialogs, EnterInTheLoadFieldIsOk)
{
    const int result = RunModal(loadDlg, [&] {
        loadDlg.eLoad->setFocus();
        loadDlg.eLoad->setText(QStringLiteral("8"));
        // The key goes to the field and not to the button, so the result shows that Enter counts
        // as OK without leaving the field.
        QTest::keyClick(loadDlg.eLoad, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FLOAT_EQ(task.LoadKg, 8);
}

TEST_F(Dialogs, LoadDialogNamesATextThatIsNotALoadAndStaysOpen)
{
    struct Case {
        const char* name;
        bool metric;
        const char* typed;
    };
    // A trailing blank is refused although a leading one is accepted, as the padded text needs. In
    // pounds the typed number itself must fit a float: 5e38 / 2.2 is about 2.3e38 kg, which would
    // fit, but 5e38 is above the float limit of about 3.4e38.
    const Case cases[] = {
        { "letters", true, "abc" },
        { "decimal comma", true, "12,5" },
        { "empty", true, "" },
        { "trailing blank", true, "12.5 " },
        { "beyond the float range", true, "1e39" },
        { "beyond the double range", true, "1e400" },
        { "beyond the float range in kg", false, "1e39" },
        { "beyond the float range in lb", false, "5e38" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up from case to case, and the check below expects exactly one.
        ShownMessages().clear();
        task.MetricUnits = c.metric;
        task.LoadKg = 7;
        const int result = RunModal(loadDlg, [&] {
            const QString typed = QString::fromLatin1(c.typed);
            loadDlg.eLoad->setText(typed);
            loadDlg.OKBtn->click();
            // A refused OK must leave the dialog open with the wrong text kept, selected and
            // focused, so that it can be typed over at once. Cancel then ends the showing, and the
            // stored load is still 7.
            EXPECT_TRUE(loadDlg.isVisible());
            EXPECT_EQ(ShownMessages(), QStringList { "Load not valid" });
            EXPECT_EQ(loadDlg.eLoad->text(), typed);
            EXPECT_EQ(loadDlg.eLoad->selectedText(), typed);
            EXPECT_EQ(QApplication::focusWidget(), loadDlg.eLoad);
            loadDlg.CancelBtn->click();
        });
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_FLOAT_EQ(task.LoadKg, 7);
    }
    // A mistyped load can be put right and then taken.
    task.MetricUnits = true;
    // Both OK clicks fall in one showing: the first is refused and the second stores 9.5, so a
    // refusal must not block a later OK.
    const int result = RunModal(loadDlg, [&] {
        loadDlg.eLoad->setText(QStringLiteral("abc"));
        loadDlg.OKBtn->click();
        loadDlg.eLoad->setText(QStringLiteral("9.5"));
        loadDlg.OKBtn->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FLOAT_EQ(task.LoadKg, 9.5f);
}

TEST_F(Dialogs, FrequencyDialogFillsAndStoresBothLists)
{
    // The list starts with 0.2 and 0.5, so a whole number n sits at index n + 1: index 16 is "15",
    // and index 3, clicked below, is "2".
    task.FrequencyIndex = 16;
    task.DurationIndex = 2;
    const int result = RunModal(freqDlg, [&] {
        EXPECT_EQ(freqDlg.cbFreq->itemIndex(), 16);
        EXPECT_EQ(freqDlg.cbFreq->edit()->text(), "15");
        EXPECT_EQ(freqDlg.lbDur->itemIndex(), 2);
        EXPECT_EQ(QApplication::focusWidget(), freqDlg.lbDur);
        // Item 3 is scrolled into view when it is not already.
        freqDlg.cbFreq->list()->scrollToItem(freqDlg.cbFreq->list()->item(3));
        ClickItem(freqDlg.cbFreq->list(), 3);
        EXPECT_EQ(freqDlg.cbFreq->edit()->text(), "2");
        ClickItem(freqDlg.lbDur, 0);
        freqDlg.OKBtn->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(task.FrequencyIndex, 3);
    EXPECT_EQ(task.DurationIndex, 0);
}

TEST_F(Dialogs, TypingInTheFrequencyFieldSelectsTheFirstItemThatBeginsWithIt)
{
    struct Case {
        const char* typed;
        int index;
    };
    // "12" is at 13 and "9" at 10, while "2x" and "16" begin no item and clear the selection. The
    // empty text gives -1 too, although every item could be said to begin with it.
    const Case cases[] = {
        { "1", 2 }, // "1" comes before "10" to "15"
        { "12", 13 },
        { "0.", 0 },
        { "0.5", 1 },
        { ">", 17 },
        { "9", 10 },
        { "2x", -1 },
        { "16", -1 },
        { "", -1 },
    };
    RunModal(freqDlg, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            QLineEdit* edit = freqDlg.cbFreq->edit();
            // The old text is removed with a key press, so the field sees an edit even in the
            // empty case, where nothing is typed afterwards.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, QString::fromLatin1(c.typed));
            EXPECT_EQ(freqDlg.cbFreq->itemIndex(), c.index);
            // The field must keep just what was typed; a match selects the item without completing
            // the text.
            EXPECT_EQ(edit->text(), c.typed);
        }
    });
}

TEST_F(Dialogs, ArrowKeysInTheFrequencyFieldMoveThroughTheList)
{
    task.FrequencyIndex = 17;
    RunModal(freqDlg, [&] {
        QLineEdit* edit = freqDlg.cbFreq->edit();
        QTest::keyClick(edit, Qt::Key_Up);
        EXPECT_EQ(freqDlg.cbFreq->itemIndex(), 16);
        EXPECT_EQ(edit->text(), "15");
        // The first Down returns to 17, the last item; the second must stay there and not wrap
        // round to the top.
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Down);
        EXPECT_EQ(freqDlg.cbFreq->itemIndex(), 17);
        // No item begins with the text once x is in it, so the selection goes. From no selection,
        // Down starts at the first item.
        QTest::keyClicks(edit, QStringLiteral("x"));
        EXPECT_EQ(freqDlg.cbFreq->itemIndex(), -1);
        QTest::keyClick(edit, Qt::Key_Down);
        EXPECT_EQ(freqDlg.cbFreq->itemIndex(), 0);
    });
}

TEST_F(Dialogs, OkWithoutAFrequencyKeepsItAndStillTakesTheDuration)
{
    task.FrequencyIndex = 4;
    task.DurationIndex = 1;
    const int result = RunModal(freqDlg, [&] {
        // Only the list's selection counts: a text that names an item is not read.
        QLineEdit* edit = freqDlg.cbFreq->edit();
        edit->selectAll();
        // The text passes through "7", which selects an item on the way, and loses the selection
        // at the blank that follows. The check for -1 makes sure that OK is pressed without one.
        QTest::keyClicks(edit, QStringLiteral("7 per minute"));
        ASSERT_EQ(freqDlg.cbFreq->itemIndex(), -1);
        ClickItem(freqDlg.lbDur, 2);
        freqDlg.OKBtn->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // The index stays at 4 and does not become -1, so the task keeps a usable frequency even
    // though OK was accepted.
    EXPECT_EQ(task.FrequencyIndex, 4);
    EXPECT_EQ(task.DurationIndex, 2);
}

TEST_F(Dialogs, CouplingDialogFillsAndStores)
{
    task.CouplingIndex = 1;
    const int result = RunModal(cfDlg, [&] {
        EXPECT_EQ(cfDlg.lbCF->itemIndex(), 1);
        ClickItem(cfDlg.lbCF, 2);
        // A Ctrl click on the selected item does not leave the list without a selection.
        ClickItem(cfDlg.lbCF, 2, Qt::ControlModifier);
        EXPECT_EQ(cfDlg.lbCF->itemIndex(), 2);
        cfDlg.OKBtn->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(task.CouplingIndex, 2);
}

TEST_F(Dialogs, CancelEscapeAndTheCloseBoxWriteNothing)
{
    // The ways to leave a dialog without OK. Escape goes to the focused control, as a real key
    // would, or to the dialog itself if nothing has the focus.
    struct Closing {
        const char* name;
        std::function<void(QDialog&)> close;
    };
    const Closing closings[] = {
        { "Cancel",
            [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click(); } },
        { "Esc",
            [](QDialog& d) {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : &d, Qt::Key_Escape);
            } },
        { "close box", [](QDialog& d) { d.close(); } },
    };
    // An edit moves its dialog's values away from the starting ones, for example the frequency
    // from 2 to 0 and the duration from 1 to 2. Otherwise a wrong write would go unnoticed.
    struct Editing {
        QDialog* dialog;
        std::function<void()> edit;
    };
    const Editing editings[] = {
        { &loadDlg, [&] { loadDlg.eLoad->setText(QStringLiteral("55")); } },
        { &freqDlg,
            [&] {
                ClickItem(freqDlg.cbFreq->list(), 0);
                ClickItem(freqDlg.lbDur, 2);
            } },
        { &cfDlg, [&] { ClickItem(cfDlg.lbCF, 2); } },
    };
    // Three dialogs by three ways of closing give nine showings of the same dialog objects. The
    // task is reset before each, so a wrong write is caught in its own case and does not spill
    // into the next.
    for (const Editing& editing : editings) {
        for (const Closing& closing : closings) {
            SCOPED_TRACE(editing.dialog->windowTitle().toStdString() + ", " + closing.name);
            InitLiftTask(task);
            const int result = RunModal(*editing.dialog, [&] {
                editing.edit();
                closing.close(*editing.dialog);
                EXPECT_FALSE(editing.dialog->isVisible());
            });
            EXPECT_EQ(result, QDialog::Rejected);
            // These are the values InitLiftTask sets, and the other tests start from them too.
            EXPECT_EQ(task.LoadKg, 0);
            EXPECT_EQ(task.FrequencyIndex, 2);
            EXPECT_EQ(task.DurationIndex, 1);
            EXPECT_EQ(task.CouplingIndex, 0);
        }
    }
}

// The dialogs are reused, so a rejected entry could linger in the controls. Each pair here leaves
// a rejected edit behind and then expects the task's value at the next showing: coupling 1 and not
// 2, " 3.00" and not "junk".
TEST_F(Dialogs, EveryShowingFillsAfresh)
{
    RunModal(cfDlg, [&] { ClickItem(cfDlg.lbCF, 2); });
    task.CouplingIndex = 1;
    RunModal(cfDlg, [&] { EXPECT_EQ(cfDlg.lbCF->itemIndex(), 1); });

    RunModal(loadDlg, [&] { loadDlg.eLoad->setText(QStringLiteral("junk")); });
    task.LoadKg = 3;
    RunModal(loadDlg, [&] { EXPECT_EQ(loadDlg.eLoad->text(), " 3.00"); });

    // The typed letters leave the combo box with no selection. The next showing must bring back
    // both the index 2 and its text "1".
    RunModal(freqDlg, [&] { QTest::keyClicks(freqDlg.cbFreq->edit(), QStringLiteral("zz")); });
    RunModal(freqDlg, [&] {
        EXPECT_EQ(freqDlg.cbFreq->itemIndex(), 2);
        EXPECT_EQ(freqDlg.cbFreq->edit()->text(), "1");
    });
}

} // namespace
