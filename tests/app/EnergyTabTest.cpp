/*
 * Exercises the energy tab of the main window through its real controls: text is typed into the
 * fields, an activity is clicked or chosen by key, and the caption of the result panel is read.
 * The fixture opens the window on that tab and looks up the panels by object name, and the helpers
 * find fields and activities inside them. The central rule is that a rate is estimated only when
 * an activity becomes newly selected; typing changes the inputs but not the rate shown. Other
 * tests hold the start values, fonts, layout, tab order and the handling of a regional decimal
 * separator.
 */
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "model/Energy.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Gives each test a fresh main window, so neither typed values nor the selected activity carry
// over from one test to the next.
class EnergyTab : public testing::Test {
protected:
    void SetUp() override
    {
        form = StartMainWindow();
        // Selects the energy tab; the visibility check below fails if the order of the tabs
        // changes.
        form->TC->setCurrentIndex(3);
        QCoreApplication::processEvents();
        panel = form->findChild<Panel*>(QStringLiteral("pEnergy"));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        result = panel->findChild<Panel*>(QStringLiteral("pResult"));
        ASSERT_NE(result, nullptr);
    }

    // A function that returns a value can't use ASSERT, so a missing field is reported here by
    // name and the null pointer goes back to the caller.
    QLineEdit* edit(const char* name) const
    {
        auto* e = panel->findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }

    // Sends key presses rather than setting the text, so the field's own input handling takes
    // part. Selecting all and pressing Backspace first lets an empty text leave the field truly
    // empty.
    void type(const char* name, const QString& text) const
    {
        QLineEdit* e = edit(name);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
        // A character refused by the field would show here. The assertion leaves only this helper,
        // and the test goes on.
        ASSERT_EQ(e->text(), text) << name;
    }

    // Looks the activity up by its exact caption, so the tests don't depend on its position in the
    // list.
    QAbstractButton* activity(const char* caption) const
    {
        auto* group = panel->findChild<QGroupBox*>(QStringLiteral("rgType"));
        EXPECT_NE(group, nullptr);
        for (auto* item : group->findChildren<QRadioButton*>())
            if (item->text() == QLatin1String(caption))
                return item;
        ADD_FAILURE() << "no activity " << caption;
        return nullptr;
    }

    // Clicks the item's indicator, as a user does.
    void select(const char* caption) const
    {
        QAbstractButton* item = activity(caption);
        ASSERT_NE(item, nullptr);
        // The point lies 8 pixels from the left edge at half height, where the round indicator is
        // drawn.
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        ASSERT_TRUE(item->isChecked()) << caption;
    }

    QString shown() const { return result->caption(); }

    std::unique_ptr<TForm1> form;
    // Both panels belong to the form; the pointers are good as long as it lives.
    Panel* panel = nullptr;
    Panel* result = nullptr;
};

TEST_F(EnergyTab, StartsWithNoActivityFemaleSquatAndZeroes)
{
    EXPECT_EQ(shown(), "0");
    auto* rgType = panel->findChild<QGroupBox*>(QStringLiteral("rgType"));
    ASSERT_NE(rgType, nullptr);
    // Having no activity checked is a real state of the group, with item index -1. It makes the
    // first click on any activity a new choice.
    for (auto* item : rgType->findChildren<QRadioButton*>())
        EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
    EXPECT_EQ(form->EnergyControls().rgType->itemIndex(), -1);
    EXPECT_TRUE(form->EnergyControls().rgSex->button(0)->isChecked());
    EXPECT_EQ(form->EnergyControls().rgSex->button(0)->text(), "Female");
    auto* squat = panel->findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
    auto* stoop = panel->findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
    ASSERT_TRUE(squat && stoop);
    EXPECT_TRUE(squat->isChecked());
    EXPECT_FALSE(stoop->isChecked());
    for (const char* name :
        { "eBM", "eHl", "eHh", "eLoad", "eHorMov", "eHorforce", "eSpeed", "eGrade", "eT" })
        EXPECT_EQ(edit(name)->text(), "0") << name;
}

// Clicking either posture moves the check mark but estimates nothing, since no activity is
// selected.
TEST_F(EnergyTab, SquatAndStoopExcludeEachOther)
{
    auto* squat = panel->findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
    auto* stoop = panel->findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
    ASSERT_TRUE(squat && stoop);
    stoop->click();
    EXPECT_TRUE(stoop->isChecked());
    EXPECT_FALSE(squat->isChecked());
    squat->click();
    EXPECT_TRUE(squat->isChecked());
    EXPECT_FALSE(stoop->isChecked());
    EXPECT_EQ(shown(), "0");
}

TEST_F(EnergyTab, FontsFollowTheFormLayout)
{
    // The family is the one asked for, which Qt reports even where another font is substituted, so
    // this passes on systems without that font. The size is in pixels and doesn't vary with the
    // screen's resolution.
    const auto isBoldSansSerif13 = [](const QWidget* w) {
        const QFont f = w->font();
        return f.family() == "MS Sans Serif" && f.pixelSize() == 13 && f.bold();
    };
    for (const char* name : { "rgType", "Label2", "Label10", "GroupBox1" }) {
        auto* w = panel->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(isBoldSansSerif13(w)) << name;
    }
    auto* params = panel->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    // Goes through the children of the box at any depth, so a control added there with a font of
    // its own fails here.
    for (auto* w : params->findChildren<QWidget*>())
        EXPECT_TRUE(isBoldSansSerif13(w)) << w->objectName().toStdString();

    const QFont resultFont = result->font();
    EXPECT_EQ(resultFont.family(), "MS Sans Serif");
    EXPECT_EQ(resultFont.pixelSize(), 16);
    EXPECT_TRUE(resultFont.bold());
    EXPECT_TRUE(SameRgb(result->fontColor(), clMaroon));
    EXPECT_EQ(result->geometry(), QRect(24, 326, 121, 37));
}

// Captions are measured in the font they are drawn with, so a wider substitute font shows here
// as a clipped caption or two controls on top of each other.
TEST_F(EnergyTab, CaptionsFitAndControlsDoNotOverlap)
{
    // The panel and everything inside it are each taken once as a parent. Only direct children are
    // then compared, because a geometry is given in the coordinates of the direct parent.
    std::vector<QWidget*> all { panel };
    for (auto* w : panel->findChildren<QWidget*>())
        all.push_back(w);
    for (QWidget* parent : all) {
        std::vector<QWidget*> siblings;
        for (auto* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            siblings.push_back(child);
        for (QWidget* child : siblings) {
            const std::string name = child->objectName().toStdString();
            SCOPED_TRACE(name);
            EXPECT_TRUE(parent->rect().contains(child->geometry())) << "outside its parent";
            if (auto* button = qobject_cast<QRadioButton*>(child)) {
                EXPECT_LE(button->sizeHint().width(), button->width()) << "caption clipped";
            }
            // Labels that wrap are left out, as they may be narrower than their text on one line;
            // Label11 is measured separately below.
            if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap()) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << "caption clipped";
            }
            for (QWidget* other : siblings) {
                // Ordering by name takes each pair of siblings once instead of twice.
                if (other != child && other->objectName() > child->objectName()) {
                    EXPECT_FALSE(child->geometry().intersects(other->geometry()))
                        << "overlaps " << other->objectName().toStdString();
                }
            }
        }
    }
    auto* label11 = panel->findChild<QLabel*>(QStringLiteral("Label11"));
    ASSERT_NE(label11, nullptr);
    const QFontMetrics metrics(label11->font());
    // The word has to fit the width on its own, and the wrapped caption the height; otherwise a
    // line would be cut off.
    EXPECT_LE(metrics.horizontalAdvance("time."), label11->width());
    EXPECT_LE(label11->heightForWidth(label11->width()), label11->height());
}

// Fields not listed stay at "0", so a case names only what matters to it.
struct EstimateCase {
    const char* name;
    std::vector<std::pair<const char*, QString>> fields;
    const char* activity;
    const char* shown;
};

TEST_F(EnergyTab, ShowsTheEstimateOfTheSelectedActivity)
{
    // The expected rates follow the body mass: 0.023 per kg sitting, so 70 gives 1.61 and 65 gives
    // 1.495, shown as 1.50, and 0.024 per kg standing, so 70 gives 1.68. Walking adds a part that
    // grows with time to the standing rate: 4.75 - 1.68 = 3.07 for one minute and 32.38 - 1.68 =
    // 30.70 for ten. In the last case each number is a valid double, but their product is far
    // beyond the largest one.
    const EstimateCase cases[] = {
        { "sitting 70 kg", { { "eBM", "70" } }, "Sitting", "1.61" },
        { "sitting 65 kg, shown from extended precision", { { "eBM", "65" } }, "Sitting",
            "1.50" },
        { "standing 70 kg", { { "eBM", "70" } }, "Standing", "1.68" },
        { "walking 1 min", { { "eBM", "70" }, { "eSpeed", "1.2" }, { "eT", "1" } }, "Walking",
            "4.75" },
        { "walking 10 min", { { "eBM", "70" }, { "eSpeed", "1.2" }, { "eT", "10" } }, "Walking",
            "32.38" },
        { "walking uphill",
            { { "eBM", "70" }, { "eSpeed", "1.2" }, { "eGrade", "5" }, { "eT", "1" } }, "Walking",
            "6.34" },
        { "walking for no time", { { "eBM", "70" }, { "eSpeed", "1.2" } }, "Walking", "1.68" },
        { "no body mass", {}, "Standing", "0.00" },
        { "blanks and exponent", { { "eBM", "  7e1" } }, "Standing", "1.68" },
        { "empty field counts 0", { { "eBM", "" } }, "Sitting", "0.00" },
        { "text counts 0", { { "eBM", "seventy" } }, "Sitting", "0.00" },
        // A comma is no decimal mark: the speed counts 0 and the other fields are still read.
        { "comma in a field", { { "eBM", "70" }, { "eSpeed", "1,2" }, { "eT", "1" } }, "Walking",
            "2.19" },
        { "no thousands separator", { { "eBM", "100000" } }, "Standing", "2400.00" },
        { "overflow is no number", { { "eBM", "1e300" }, { "eSpeed", "1e300" }, { "eT", "1" } },
            "Walking", "n/a" },
    };
    for (const EstimateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets just the four fields that the cases above fill in, since one window serves them
        // all.
        for (const char* name : { "eBM", "eSpeed", "eGrade", "eT" })
            edit(name)->setText(QStringLiteral("0"));
        for (const auto& [name, text] : c.fields)
            type(name, text);
        select("Lift"); // so that the activity is a new choice, not a click on the selected one
        select(c.activity);
        EXPECT_EQ(shown(), c.shown);
    }
    // Unreadable text and overflow are dealt with silently, without a message box.
    EXPECT_TRUE(ShownMessages().isEmpty());
}

// Selecting one of these four neither clears the panel nor computes anew. Before the first
// estimate that leaves the initial "0", afterwards the 1.68 from standing.
TEST_F(EnergyTab, ActivitiesWithoutAFormulaKeepTheShownRate)
{
    select("Lift");
    EXPECT_EQ(shown(), "0");
    type("eBM", "70");
    select("Standing");
    ASSERT_EQ(shown(), "1.68");
    for (const char* caption : { "Lift", "Lower", "Carrying", "Push/Pull" }) {
        SCOPED_TRACE(caption);
        select(caption);
        EXPECT_EQ(shown(), "1.68");
    }
}

TEST_F(EnergyTab, ReadsEveryFieldAndTheGenderOnSelection)
{
    // The values differ from one another, so two fields read in each other's place would be
    // noticed.
    const std::pair<const char*, const char*> fields[] = { { "eBM", "70" }, { "eHl", "0.25" },
        { "eHh", "1.5" }, { "eLoad", "12" }, { "eHorMov", "3" }, { "eHorforce", "20" },
        { "eSpeed", "1.2" }, { "eGrade", "-2" }, { "eT", "4" } };
    for (const auto& [name, text] : fields)
        type(name, QString::fromLatin1(text));
    form->EnergyControls().rgSex->button(1)->click();
    // The fields go into the assessment as typed; nothing is estimated from them before an
    // activity is selected.
    EXPECT_EQ(shown(), "0") << "estimated before any selection";

    // Lift has no formula, so the inputs can be read after a selection while the panel still shows
    // "0".
    select("Lift");
    const TEnergyInputs inputs = form->ReadEnergyInputs();
    EXPECT_EQ(inputs.BodyMass, 70);
    EXPECT_EQ(inputs.LiftLowerHeight, 0.25);
    EXPECT_EQ(inputs.LiftUpperHeight, 1.5);
    EXPECT_EQ(inputs.LiftLoad, 12);
    EXPECT_EQ(inputs.Gender, 1);
    EXPECT_EQ(inputs.PushDistance, 3);
    EXPECT_EQ(inputs.PushForce, 20);
    EXPECT_EQ(inputs.WalkSpeed, 1.2);
    EXPECT_EQ(inputs.WalkGrade, -2);
    EXPECT_EQ(inputs.WalkTime, 4);
    EXPECT_EQ(shown(), "0");
}

TEST_F(EnergyTab, EditingChangesNothingUntilAnActivityIsSelectedAgain)
{
    type("eBM", "70");
    select("Standing");
    ASSERT_EQ(shown(), "1.68");

    type("eBM", "80");
    EXPECT_EQ(shown(), "1.68");
    // The new body mass is in the assessment at once; the rate shown is still the one
    // estimated from the body mass of the selection.
    TEnergyInputs selected = form->ReadEnergyInputs();
    EXPECT_EQ(selected.BodyMass, 80);
    // Puts the old body mass back into the inputs to show where the 1.68 comes from: 0.024 * 70,
    // and not 0.024 * 80 = 1.92.
    selected.BodyMass = 70;
    EXPECT_EQ(shown(), DisplayLongNumber(*EstimateEnergy(ActivityStanding, selected), 0, 2));
    // Leaving the tab and coming back must not estimate anew either.
    form->TC->setCurrentIndex(1);
    form->TC->setCurrentIndex(3);
    EXPECT_EQ(shown(), "1.68");
    EXPECT_EQ(edit("eBM")->text(), "80");

    // A click on the selected activity is no new choice and computes nothing; choosing it
    // again after another one computes anew.
    select("Standing");
    EXPECT_EQ(shown(), "1.68");
    select("Sitting");
    select("Standing");
    // Only now does the typed 80 reach the rate.
    EXPECT_EQ(shown(), "1.92");
}

// Switches the default locale for the length of a scope and puts the former one back even when an
// assertion ends the test early, so later tests aren't affected.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    // A default-constructed locale is a copy of the current default. As a member it is initialised
    // before the constructor's body sets the new one, which is why it holds the old.
    QLocale m_saved;
};

TEST_F(EnergyTab, ShowsTheRegionalDecimalSeparatorButReadsOnlyThePoint)
{
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    type("eBM", "70");
    select("Standing");
    EXPECT_EQ(shown(), "1,68");

    // Passing through Sitting makes Standing a new choice; without it the second click would
    // compute nothing.
    type("eBM", "100000");
    select("Sitting");
    select("Standing");
    EXPECT_EQ(shown(), "2400,00");

    // The comma makes the whole field unreadable, so it counts 0 and not 70, even in a locale that
    // writes the comma itself.
    type("eBM", "70,5");
    select("Sitting");
    EXPECT_EQ(shown(), "0,00");
}

TEST_F(EnergyTab, KeyboardReachesTheFieldsInOrderAndSelectsActivities)
{
    QLineEdit* first = edit("eBM");
    first->setFocus(Qt::OtherFocusReason);
    // Focus arrives only once the window is active, which may take a few turns of the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->hasFocus(); }, 1000));

    // Tab stops once in each radio group, at its checked item (the first while none is).
    QStringList order { first->objectName() };
    // Eleven presses after the first field give the twelve names expected below.
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    const QStringList expected { "eBM", "rgSexItem0", "eSpeed", "eGrade", "eT", "eLoad", "eHl",
        "RadioButton1", "eHh", "eHorMov", "eHorforce", "rgTypeItem0" };
    EXPECT_EQ(order, expected) << order.join(' ').toStdString();

    // Arrow keys move the selection inside the activity list and compute as a click does.
    type("eBM", "70");
    QAbstractButton* sitting = activity("Sitting");
    sitting->setFocus(Qt::TabFocusReason);
    // Space checks the focused item, and Down then moves both focus and check mark to the next
    // one.
    QTest::keyClick(sitting, Qt::Key_Space);
    EXPECT_EQ(shown(), "1.61");
    QTest::keyClick(sitting, Qt::Key_Down);
    EXPECT_TRUE(activity("Standing")->isChecked());
    EXPECT_EQ(shown(), "1.68");
}

} // namespace
