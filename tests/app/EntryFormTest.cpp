/*
 * Tests the entry form of the Dialog View, both inside the main window and as a bare form over a
 * task of its own. Values go from the task to the controls through ShowValues and back through
 * ReadValues, which runs when the user computes, switches units or leaves the view. Reading goes
 * field by field and stops at the first unreadable one, so values read before it are already in
 * the task. What happens next depends on the caller: computing and leaving the view go on, while a
 * change of units is taken back. Messages are collected in a shared list instead of being shown,
 * and many tests check that list as well.
 */
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "forms/Indlg.h"
#include "graphics/Viewer.h"
#include "model/Decimal.h"
#include "model/LiftTask.h"
#include "platform/ClickLabel.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// The main window with the Dialog View selected after start-up, as a user first reaches it.
struct DialogView {
    // The window has to be declared before the reference, which is taken from it during
    // initialisation.
    std::unique_ptr<TForm1> form = StartMainWindow();
    TDataDlg& dlg = form->EntryForm();

    DialogView() { form->TC->setCurrentIndex(0); }
};

// A bare form over the default task, for behaviour the frame plays no part in.
struct BareForm {
    // The form works on this very task, so the task is declared first and outlives it. Tests may
    // read or change it directly.
    TLiftTask task {};
    TDataDlg dlg { task };

    BareForm()
    {
        // The form is built over a zeroed task; the defaults are set afterwards and need
        // ShowValues to reach the controls.
        InitLiftTask(task);
        dlg.ShowValues();
    }
};

// Four characters wide with one decimal, so a limit of 6.0 is padded with a blank, as in the
// captions expected below.
QString LimitText(float limit) { return DisplayNumber(limit, 4, 1); }

const QString Undefined
    = QString::fromUtf8(UndefinedNumberText.data(), qsizetype(UndefinedNumberText.size()));

// Text that reads back as exactly this float.
QString ExactText(float value) { return QString::number(double(value), 'g', 9); }

// Clicks the button as a user would, so that the form's reaction to the change runs too.
void Pick(RadioGroup* group, int item) { group->button(item)->click(); }

} // namespace

// Numbers below ten appear with a leading blank because the fields are filled to four characters.
// No limit has been computed for the panel yet, so it shows its title.
TEST(EntryForm, FirstVisitShowsTheDefaultTaskAndThePrompt)
{
    DialogView view;
    TDataDlg& dlg = view.dlg;
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.eH->text(), "25.0");
    EXPECT_EQ(dlg.eV->text(), "75.0");
    EXPECT_EQ(dlg.eD->text(), "25.0");
    EXPECT_EQ(dlg.eA->text(), " 0.0");
    EXPECT_EQ(dlg.eL->text(), " 0.0");
    EXPECT_EQ(dlg.cbFreq->currentText(), "1");
    EXPECT_EQ(dlg.cbDur->currentText(), "<= 2");
    EXPECT_EQ(dlg.cbCF->currentText(), "Good");
    EXPECT_EQ(dlg.rgYear->itemIndex(), 1);
    EXPECT_EQ(dlg.rgUnits->itemIndex(), 0);
    EXPECT_EQ(dlg.Panel1->caption(), "RWL & LI");
    EXPECT_EQ(dlg.Descr->toPlainText(),
        "Enter values for the lift parameters in the above edit boxes.  ");
    EXPECT_TRUE(ShownMessages().isEmpty());
}

// With the default task the 1991 limit is 23 * 0.88 = 20.24, shown as 20.2, and a load of 30 gives
// 30 / 20.24 = 1.48. The colour compares the load with the limit and not the index with 1, so it
// is defined even where the limit is zero and there is no index: a load of 0 reaches a limit of 0
// and is red, a load of -1 is below it and green.
TEST(EntryForm, ComputeShowsTheLimitAndIndexInTheirColour)
{
    struct Case {
        const char* name;
        int guideline; // rgYear item
        const char* frequency;
        const char* load;
        QString caption;
        QColor colour;
    };
    const Case cases[] = {
        { "defaults, 1991", 1, "1", "0", "RWL = 20.2;  LI = 0.00", clGreen },
        { "defaults, 1981", 0, "1", "0", "RWL = 24.0;  LI = 0.00", clGreen },
        { "load above the limit", 1, "1", "30", "RWL = 20.2;  LI = 1.48", clRed },
        { "zero limit: more than 15 lifts a minute", 1, ">15", "0",
            "RWL =  0.0;  LI = " + Undefined, clRed },
        { "zero limit, negative load", 1, ">15", "-1", "RWL =  0.0;  LI = " + Undefined, clGreen },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case, so guideline, frequency and load never carry over.
        BareForm form;
        TDataDlg& dlg = form.dlg;
        Pick(dlg.rgYear, c.guideline);
        dlg.cbFreq->setEditText(QString::fromLatin1(c.frequency));
        dlg.eL->setText(QString::fromLatin1(c.load));
        dlg.Button1->click();
        EXPECT_EQ(dlg.Panel1->caption(), c.caption);
        EXPECT_TRUE(SameRgb(dlg.Panel1->fontColor(), c.colour));
        EXPECT_TRUE(ShownMessages().isEmpty());
    }
}

// Holds the boundary of the colour rule to a single float step: red begins at the limit itself.
TEST(EntryForm, ALoadEqualToTheLimitIsRedAndJustBelowIsGreen)
{
    const float limit = DefaultLiftTask().Limit;
    const struct {
        const char* name;
        float load;
        QColor colour;
    } cases[] = {
        { "equal", limit, clRed },
        { "one float below", std::nextafter(limit, 0.0f), clGreen },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BareForm form;
        // The limit shown with one decimal would be another number than the limit itself, so the
        // load is typed with nine digits, enough to read back as the same float.
        form.dlg.eL->setText(ExactText(c.load));
        form.dlg.Button1->click();
        // If the load or the limit were off by one step, the colour below would say nothing about
        // the boundary. Both are therefore asserted first.
        ASSERT_EQ(form.task.LoadKg, c.load);
        ASSERT_EQ(form.task.Limit, limit);
        EXPECT_TRUE(SameRgb(form.dlg.Panel1->fontColor(), c.colour));
    }
}

// Goes to inches and back to show that switching units loses nothing. 25 cm is 9.84 in and appears
// as 9.8; reading that back would give 24.9 cm, so only a typed field may be taken from its text.
TEST(EntryForm, ImperialRoundTrip)
{
    BareForm form;
    TDataDlg& dlg = form.dlg;

    Pick(dlg.rgUnits, 1);
    EXPECT_FALSE(form.task.MetricUnits);
    EXPECT_EQ(dlg.eH->text(), " 9.8");
    EXPECT_EQ(dlg.eV->text(), "29.5");
    EXPECT_EQ(dlg.eD->text(), " 9.8");
    EXPECT_EQ(dlg.eA->text(), " 0.0");
    EXPECT_EQ(dlg.eL->text(), " 0.0");
    EXPECT_EQ(dlg.lHor->text(), "Horizontal (in)");
    EXPECT_EQ(dlg.lVert->text(), "Vertical (in)");
    EXPECT_EQ(dlg.lDist->text(), "Distance (in)");
    EXPECT_EQ(dlg.lLoad->text(), "Load (lb)");
    // The label grows with its caption.
    EXPECT_GE(dlg.lHor->width(), dlg.lHor->fontMetrics().horizontalAdvance(dlg.lHor->text()));

    // The one field typed between the two switches. It is read in pounds, the unit in force when
    // the second switch begins: 100 / 2.2 = 45.45 kg, shown as 45.5.
    dlg.eL->setText(QStringLiteral("100"));
    Pick(dlg.rgUnits, 0);
    EXPECT_TRUE(form.task.MetricUnits);
    // The fields the form wrote are not read back: their inches are the centimetres rounded.
    EXPECT_EQ(form.task.H, 25.0f);
    EXPECT_EQ(form.task.V, 75.0f);
    // The typed pounds become a float first; the quotient is rounded once, when stored.
    EXPECT_EQ(form.task.LoadKg, float(100.0 / 2.2));
    EXPECT_EQ(dlg.eH->text(), "25.0");
    EXPECT_EQ(dlg.eV->text(), "75.0");
    EXPECT_EQ(dlg.eL->text(), "45.5");
    EXPECT_EQ(dlg.lHor->text(), "Horizontal (cm)");
    EXPECT_EQ(dlg.lLoad->text(), "Load (kg)");
    EXPECT_TRUE(ShownMessages().isEmpty());
}

// Lists what counts as a number: a leading blank, a sign, a closing point and an exponent are
// accepted, while a trailing blank, a comma, a unit or an empty text is refused. The size must fit
// a float after conversion to centimetres too: 3e38 in is 7.6e38 cm, more than the largest float
// of about 3.4e38.
TEST(EntryForm, HorizontalFieldReading)
{
    struct Case {
        const char* text;
        bool metric;
        bool valid;
        float stored; // cm
    };
    const Case cases[] = {
        { " 25", true, true, 25 }, { "+25", true, true, 25 }, { "25.", true, true, 25 },
        { "2.5e1", true, true, 25 }, { "-3", true, true, -3 }, // no range check
        { "10", false, true, 25.4f }, { "25 ", true, false, 0 }, { "2,5", true, false, 0 },
        { "25cm", true, false, 0 }, { "", true, false, 0 },
        { "1e40", true, false, 0 }, // a double, but no float
        { "3e38", false, false, 0 }, // a float in inches, too large in centimetres
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"" + (c.metric ? "" : " in"));
        BareForm form;
        // The list of messages is shared and would still hold those of the case before.
        ShownMessages().clear();
        // Set in the task directly and not through the units group, which would read and rewrite
        // the fields.
        form.task.MetricUnits = c.metric;
        // A value that no case produces. If it is still there after a failed read, the field was
        // left alone.
        form.task.H = 7;
        form.dlg.eH->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(form.dlg.ReadValues(), c.valid);
        if (c.valid) {
            EXPECT_FLOAT_EQ(form.task.H, c.stored);
            EXPECT_TRUE(ShownMessages().isEmpty());
        } else {
            EXPECT_EQ(form.task.H, 7);
            EXPECT_EQ(ShownMessages(), QStringList { "Horizontal not valid" });
        }
    }
}

// Takes the fields by pointer to member and spoils one at a time. Exactly one message is expected,
// so the other fields must read without complaint.
TEST(EntryForm, EachFieldNamesItselfWhenUnreadable)
{
    const struct {
        QLineEdit* TDataDlg::*field;
        const char* message;
    } cases[] = {
        { &TDataDlg::eH, "Horizontal not valid" },
        { &TDataDlg::eV, "Vertical not valid" },
        { &TDataDlg::eD, "Distance not valid" },
        { &TDataDlg::eA, "Asymmetry not valid" },
        { &TDataDlg::eL, "Load not valid" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        BareForm form;
        ShownMessages().clear();
        (form.dlg.*c.field)->setText(QStringLiteral("x"));
        EXPECT_FALSE(form.dlg.ReadValues());
        EXPECT_EQ(ShownMessages(), QStringList { c.message });
    }
}

// Shows the order of reading. The three lists and H come before V, so they are taken; V fails, and
// D, A and the load keep their defaults although valid numbers were typed.
TEST(EntryForm, ComputeAfterABadFieldKeepsWhatWasReadBeforeIt)
{
    BareForm form;
    TDataDlg& dlg = form.dlg;
    // Index 6 stands for 5 a minute, as the list has items before "1", which is at index 2.
    dlg.cbFreq->setEditText(QStringLiteral("5"));
    dlg.cbDur->setCurrentIndex(0);
    dlg.cbCF->setEditText(QStringLiteral("poor")); // any case names the item
    dlg.eH->setText(QStringLiteral("30"));
    dlg.eV->setText(QStringLiteral("abc"));
    dlg.eD->setText(QStringLiteral("40"));
    dlg.eA->setText(QStringLiteral("10"));
    dlg.eL->setText(QStringLiteral("5"));

    // Compute goes on after the failed read and uses the task as it now is, part new and part old.
    QTest::mouseClick(dlg.Button1, Qt::LeftButton);

    EXPECT_EQ(ShownMessages(), QStringList { "Vertical not valid" });
    EXPECT_EQ(form.task.FrequencyIndex, 6);
    EXPECT_EQ(form.task.DurationIndex, 0);
    EXPECT_EQ(form.task.CouplingIndex, 2);
    EXPECT_EQ(form.task.H, 30);
    EXPECT_EQ(form.task.V, 75);
    EXPECT_EQ(form.task.D, 25);
    EXPECT_EQ(form.task.A, 0);
    EXPECT_EQ(form.task.LoadKg, 0);
    // The first check ties the caption to the limit in the task; the second pins the number
    // itself, so an error common to both would still show.
    EXPECT_EQ(dlg.Panel1->caption(), "RWL = " + LimitText(form.task.Limit) + ";  LI = 0.00");
    // 23 * (25 / 30) * 0.35 (5 a minute for 8 hours) * 0.9 (poor), with V still 75.
    EXPECT_EQ(dlg.Panel1->caption(), "RWL =  6.0;  LI = 0.00");
}

TEST(EntryForm, The1981GuidelineHidesButStillReadsTheAsymmetryField)
{
    BareForm form;
    TDataDlg& dlg = form.dlg;
    Pick(dlg.rgYear, 0);
    EXPECT_FALSE(form.task.Model1991);
    // The bare form was never shown, so isVisible would be false for each control. Only isHidden
    // tells whether the form hid it.
    for (QWidget* control : { static_cast<QWidget*>(dlg.eA), static_cast<QWidget*>(dlg.Label4),
             static_cast<QWidget*>(dlg.cbCF), static_cast<QWidget*>(dlg.Label7) })
        EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();

    // A field out of sight can still stop the read, and the message names it.
    dlg.eA->setText(QStringLiteral("ten"));
    EXPECT_FALSE(dlg.ReadValues());
    EXPECT_EQ(ShownMessages(), QStringList { "Asymmetry not valid" });

    // The switch back goes through although the asymmetry field still holds "ten"; unlike the
    // units, the guideline doesn't depend on a successful read.
    Pick(dlg.rgYear, 1);
    EXPECT_TRUE(form.task.Model1991);
    EXPECT_FALSE(dlg.eA->isHidden());
    EXPECT_FALSE(dlg.cbCF->isHidden());
}

// Opening the Dialog View must show the dragged angle, and leaving it again must not replace the
// angle with an older text.
TEST(EntryForm, AValueDraggedInTheGraphicViewShowsAndSurvives)
{
    auto form = StartMainWindow();
    // What a drag on the asymmetry curve leaves behind.
    form->LiftTask.A = 45;
    form->AsymmetryView->SetValue(45);

    form->TC->setCurrentIndex(0);
    EXPECT_EQ(form->EntryForm().eA->text(), "45.0");
    form->TC->setCurrentIndex(1);
    EXPECT_EQ(form->LiftTask.A, 45);
    EXPECT_EQ(form->AsymmetryView->GetValue(), 45);
    EXPECT_TRUE(ShownMessages().isEmpty());
}

TEST(EntryForm, TypedValuesCarryIntoTheGraphicView)
{
    DialogView view;
    view.dlg.eH->setText(QStringLiteral("40"));
    // Leaving the tab is what reads the fields; nothing else is clicked here.
    view.form->TC->setCurrentIndex(1);
    EXPECT_EQ(view.form->LiftTask.H, 40);
    EXPECT_EQ(view.form->HorizontalView->GetValue(), 40);
}

// H is read before D, so the 30 reaches the task and the graphic view even though D is refused.
// The user gets the message but isn't held on the tab.
TEST(EntryForm, ABadFieldDoesNotStopLeavingTheDialogView)
{
    DialogView view;
    view.dlg.eH->setText(QStringLiteral("30"));
    view.dlg.eD->setText(QStringLiteral("far"));
    view.form->TC->setCurrentIndex(1);
    EXPECT_EQ(ShownMessages(), QStringList { "Distance not valid" });
    EXPECT_EQ(view.form->TC->currentIndex(), 1);
    EXPECT_FALSE(view.dlg.isVisible());
    EXPECT_EQ(view.form->HorizontalView->GetValue(), 30);
}

// Converting the fields while one can't be read would mix centimetres and inches. The switch is
// therefore undone as a whole: the task, the selected item, the captions and the texts stay
// metric, and the bad text remains for the user to mend.
TEST(EntryForm, AFailedReadKeepsTheUnitsInForce)
{
    BareForm form;
    TDataDlg& dlg = form.dlg;
    dlg.eH->setText(QStringLiteral("abc"));

    Pick(dlg.rgUnits, 1);

    EXPECT_EQ(ShownMessages(), QStringList { "Horizontal not valid" });
    EXPECT_TRUE(form.task.MetricUnits);
    // The click had already moved the selection, so the form has to set it back.
    EXPECT_EQ(dlg.rgUnits->itemIndex(), 0);
    EXPECT_EQ(dlg.lHor->text(), "Horizontal (cm)");
    EXPECT_EQ(dlg.lLoad->text(), "Load (kg)");
    EXPECT_EQ(dlg.eH->text(), "abc");
    EXPECT_EQ(dlg.eV->text(), "75.0");

    // Mended, the switch goes through in full.
    dlg.eH->setText(QStringLiteral("25"));
    Pick(dlg.rgUnits, 1);
    EXPECT_FALSE(form.task.MetricUnits);
    EXPECT_EQ(dlg.eV->text(), "29.5");
}

// The guideline can change while the form is hidden, so showing the form has to bring both the
// radio group and the four 1991 controls in line with the task.
TEST(EntryForm, ShowValuesShowsTheGuidelineInForce)
{
    DialogView view;
    TDataDlg& dlg = view.dlg;
    view.form->TC->setCurrentIndex(1);
    // The summary panel switches the guideline while the Graphic View is up.
    view.form->LiftTask.Model1991 = false;
    view.form->TC->setCurrentIndex(0);
    EXPECT_EQ(dlg.rgYear->itemIndex(), 0);
    EXPECT_FALSE(dlg.eA->isVisible());
    EXPECT_FALSE(dlg.Label4->isVisible());
    EXPECT_FALSE(dlg.cbCF->isVisible());
    EXPECT_FALSE(dlg.Label7->isVisible());
    // Computes as well, to show that the limit follows the same guideline: 24.0 rather than 20.2.
    dlg.Button1->click();
    EXPECT_EQ(dlg.Panel1->caption(), "RWL = 24.0;  LI = 0.00");

    view.form->TC->setCurrentIndex(1);
    view.form->LiftTask.Model1991 = true;
    view.form->TC->setCurrentIndex(0);
    EXPECT_EQ(dlg.rgYear->itemIndex(), 1);
    EXPECT_TRUE(dlg.eA->isVisible());
    EXPECT_TRUE(dlg.cbCF->isVisible());
}

// A text that matches no item isn't an error: the read succeeds, the index stays and the list
// shows the item in force again. A match needs the whole text, in any case: "Goo" names nothing,
// "fAIR" names Fair. For whole frequencies from 1 the index is one more than the number, so "12"
// is 13.
TEST(EntryForm, AListWithoutAValidItemKeepsItsIndex)
{
    const struct {
        const char* name;
        // Pointers to members pair each list with the index it sets, so one loop covers all three
        // lists.
        QComboBox* TDataDlg::*list;
        const char* text;
        int32_t TLiftTask::*index;
        int32_t expected;
        const char* shown; // the item in force, shown after the read
    } cases[] = {
        { "unknown frequency", &TDataDlg::cbFreq, "16", &TLiftTask::FrequencyIndex, 2, "1" },
        { "between two items", &TDataDlg::cbFreq, "2.5", &TLiftTask::FrequencyIndex, 2, "1" },
        { "empty duration", &TDataDlg::cbDur, "", &TLiftTask::DurationIndex, 1, "<= 2" },
        { "near miss coupling", &TDataDlg::cbCF, "Goo", &TLiftTask::CouplingIndex, 0, "Good" },
        { "other case", &TDataDlg::cbCF, "fAIR", &TLiftTask::CouplingIndex, 1, "Fair" },
        { "typed frequency", &TDataDlg::cbFreq, "12", &TLiftTask::FrequencyIndex, 13, "12" },
        { "typed duration", &TDataDlg::cbDur, "<= 1", &TLiftTask::DurationIndex, 2, "<= 1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BareForm form;
        QComboBox* list = form.dlg.*c.list;
        // Only the edit text changes here; that alone must not alter the index in the task.
        list->setEditText(QString::fromLatin1(c.text));
        EXPECT_TRUE(form.dlg.ReadValues());
        EXPECT_EQ(form.task.*c.index, c.expected);
        EXPECT_EQ(list->currentText(), c.shown);
        EXPECT_EQ(list->currentIndex(), c.expected);
        // Shown again from the task, a typed text gives way to the item too.
        list->setEditText(QString::fromLatin1(c.text));
        form.dlg.ShowValues();
        EXPECT_EQ(list->currentText(), c.shown);
    }
}

TEST(EntryForm, LeavingAListWithATextThatNamesNoItemShowsTheItemInForce)
{
    DialogView view;
    QComboBox* list = view.dlg.cbFreq;
    list->setFocus();
    // The wait matters because the correction is tied to the list losing focus, which needs it to
    // have had focus first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }, 1000));
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, QStringLiteral("2.5"));
    EXPECT_EQ(list->currentText(), "2.5");
    // TypedValues must not tidy the text as ReadValues does, or it would overwrite "2.5" while the
    // user is still typing.
    view.dlg.TypedValues(); // a look at what is typed changes nothing while typing goes on
    EXPECT_EQ(list->currentText(), "2.5");
    // Moving the focus away is enough to put the item in force back; no read is needed.
    view.dlg.eL->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.dlg.eL->hasFocus(); }, 1000));
    EXPECT_EQ(list->currentText(), "1");

    // A text that names an item stays, and the read takes it.
    list->setFocus();
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, QStringLiteral("12"));
    view.dlg.eL->setFocus();
    EXPECT_EQ(list->currentText(), "12");
    EXPECT_TRUE(view.dlg.ReadValues());
    EXPECT_EQ(view.form->LiftTask.FrequencyIndex, 13);
}

TEST(EntryForm, TypingIntoAListSelectsTheItemItNames)
{
    DialogView view;
    QComboBox* list = view.dlg.cbFreq;
    list->setFocus();
    list->lineEdit()->selectAll();
    // Typed as keys, so completion by the editable list takes part and could alter the text.
    QTest::keyClicks(list, QStringLiteral("12"));
    EXPECT_EQ(list->currentText(), "12");
    EXPECT_EQ(list->count(), FrequencyCount);
    EXPECT_TRUE(view.dlg.ReadValues());
    EXPECT_EQ(view.form->LiftTask.FrequencyIndex, 13);

    list->lineEdit()->selectAll();
    QTest::keyClicks(list, QStringLiteral("99"));
    // An editable QComboBox adds an unknown text as a new item on Return unless told otherwise,
    // and an added item would have an index outside the frequency table.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(list->count(), FrequencyCount); // never added as an item
    EXPECT_TRUE(view.dlg.ReadValues());
    // 99 names no item, so the index from the "12" read before stays.
    EXPECT_EQ(view.form->LiftTask.FrequencyIndex, 13);
}

// The expected order is also the tab order of the form, with each radio group as a single stop and
// the help box itself as one between H and V. The help texts are compared word for word, spelling
// included, so a correction in the form has to be made here too.
TEST(EntryForm, TabWalksTheFormShowingEachFieldsHelp)
{
    DialogView view;
    TDataDlg& dlg = view.dlg;
    const struct {
        const char* control;
        QString help; // empty: the control leaves the help box as it was
    } order[] = {
        { "rgYear", {} },
        { "rgUnits", {} },
        { "eH",
            "Horizontal location of the hands from midpoint between the ankles.  Measure at the "
            "origin and the destination of the lift (cm or in)." },
        { "Descr", {} },
        { "eV",
            "Vertical location of the hands from the floor.  Measure at the origin and "
            "destination of the lift (cm or in)" },
        { "eD",
            "Vertical travel distance between the origin and the destination of the lift (cm or "
            "in)" },
        { "eA",
            "Angle of asymmetry - angular displacement of the load from the sagital plane.  "
            "Measure at the origin and destination of the lift (degrees)." },
        { "cbDur",
            "Duration refers to continous lifting for the period set followed by appropiate "
            "recovery periods" },
        { "cbCF",
            "Hand-to-container coupling. Good coupling generally refers to good handles or "
            "cutouts, or comfortable wrapping grips.  Fair coupling refers to fair handles or "
            "grips with 90 deg hand flexure.  Poor coupling is with no handles and difficult "
            "gripping." },
        { "cbFreq", "Average frequency rate of lifting measured in lifts per minute" },
        { "eL", "Load weight in (Kg or lb)." },
        { "Button1", {} },
    };
    // The focus may be on an inner widget, such as a button of a radio group. This climbs from
    // there to the control placed directly on the form or on the help panel, whose name the table
    // uses.
    const auto focusedControl = [&dlg]() -> QString {
        for (QWidget* w = QApplication::focusWidget(); w && w != &dlg; w = w->parentWidget()) {
            if (w->parentWidget() == &dlg || w->parentWidget() == dlg.pDesc)
                return w->objectName();
        }
        return QStringLiteral("(outside the form)");
    };

    // Begins at the checked button, which is the one Tab would reach in the group.
    dlg.rgYear->button(dlg.rgYear->itemIndex())->setFocus(Qt::TabFocusReason);
    QString help = dlg.Descr->toPlainText();
    for (const auto& step : order) {
        SCOPED_TRACE(step.control);
        ASSERT_EQ(focusedControl(), step.control);
        // The expected help carries over from step to step, so a control without help of its own
        // is checked to leave the box unchanged.
        if (!step.help.isEmpty())
            help = step.help;
        EXPECT_EQ(dlg.Descr->toPlainText(), help);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST(EntryForm, ClickingALabelShowsItsHelp)
{
    BareForm form;
    TDataDlg& dlg = form.dlg;
    // Shown because the size of the help box and its scroll bar count only in a visible form.
    dlg.show();
    const struct {
        ClickLabel* label;
        const char* start; // the help text begins so
    } cases[] = {
        { dlg.lHor, "Horizontal location of the hands" },
        { dlg.lVert, "Vertical location of the hands" },
        { dlg.lDist, "Vertical travel distance" },
        { dlg.Label4, "Angle of asymmetry" },
        { dlg.Label5, "Average frequency rate" },
        { dlg.Label6, "Duration refers to" },
        { dlg.Label7, "Hand-to-container coupling." },
        { dlg.lLoad, "Load weight in (Kg or lb)." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // Emptied before each click, so the text can only come from the label clicked.
        dlg.Descr->clear();
        QTest::mouseClick(c.label, Qt::LeftButton);
        EXPECT_TRUE(dlg.Descr->toPlainText().startsWith(QLatin1String(c.start)));
        // Every help text fits the box whole: no scroll bar, the coupling text in four lines.
        QCoreApplication::processEvents();
        EXPECT_FALSE(dlg.Descr->verticalScrollBar()->isVisible());
        EXPECT_LE(dlg.Descr->document()->lineCount(), 4);
    }
}

// Counts the geometry changes of a widget: a view that keeps relaying itself out never stops.
struct GeometryChanges : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Adds one for each of the three kinds of event: the comparisons yield true or false,
        // which count as 1 or 0.
        count += type == QEvent::Move || type == QEvent::Resize || type == QEvent::LayoutRequest;
        // Returning false lets the event go on to the widget; the filter only watches.
        return false;
    }
};

TEST(EntryForm, AHelpTextShownAfterALongTypedOneSettles)
{
    DialogView view;
    TDataDlg& dlg = view.dlg;
    GeometryChanges changes;
    // Watches the viewport, since its size changes whenever a scroll bar comes or goes.
    dlg.Descr->viewport()->installEventFilter(&changes);
    // A long word typed into the help box brings up the vertical bar; the coupling help shown
    // in the narrowed box then had a line a pixel too wide, and the two bars came and went.
    dlg.Descr->setFocus();
    QTest::keyClicks(dlg.Descr, QString(340, QChar('a')));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg.Descr->verticalScrollBar()->isVisible());
    EXPECT_FALSE(dlg.Descr->horizontalScrollBar()->isVisible()) << "the long word wraps";
    QTest::mouseClick(dlg.Label7, Qt::LeftButton);
    // Drops the changes caused by the typing, so that only those after the click count.
    changes.count = 0;
    // The time limit of 50 ms keeps a layout that never settles from hanging the test; it then
    // fails on the count below.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_LT(changes.count, 10);
    // Every help text fits the box: no bar at all.
    EXPECT_FALSE(dlg.Descr->verticalScrollBar()->isVisible());
    EXPECT_FALSE(dlg.Descr->horizontalScrollBar()->isVisible());
}

TEST(EntryForm, ArrowKeysInTheUnitsGroupSwitchUnits)
{
    DialogView view;
    TDataDlg& dlg = view.dlg;
    dlg.rgUnits->button(0)->setFocus(Qt::TabFocusReason);
    // An arrow key selects the next item at once, and the form must react to it as to a click: 25
    // cm becomes 9.8 in.
    QTest::keyClick(dlg.rgUnits->button(0), Qt::Key_Right);
    EXPECT_EQ(dlg.rgUnits->itemIndex(), 1);
    EXPECT_FALSE(view.form->LiftTask.MetricUnits);
    EXPECT_EQ(dlg.eH->text(), " 9.8");
}

TEST(EntryForm, CommaLocaleShowsTheResultWithACommaAndFieldsWithAPoint)
{
    // Taken before the default is changed, because a default-constructed locale copies the one in
    // force.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German));
    struct Restore {
        QLocale locale;
        // Runs when the test ends, also when an assertion ends it early, so the German locale
        // doesn't reach other tests.
        ~Restore() { QLocale::setDefault(locale); }
    } restore { saved };

    BareForm form;
    TDataDlg& dlg = form.dlg;
    EXPECT_EQ(dlg.eH->text(), "25.0");
    // A point is right here even under a locale that writes a comma: the load is read as 2.5, and
    // 2.5 / 20.24 is shown as 0,12.
    dlg.eL->setText(QStringLiteral("2.5"));
    dlg.Button1->click();
    EXPECT_EQ(dlg.Panel1->caption(), "RWL = 20,2;  LI = 0,12");
    EXPECT_TRUE(ShownMessages().isEmpty());

    // The result can't be typed back as it is shown: a comma makes the field unreadable in any
    // locale.
    dlg.eL->setText(QStringLiteral("2,5"));
    EXPECT_FALSE(dlg.ReadValues());
    EXPECT_EQ(ShownMessages(), QStringList { "Load not valid" });
}
