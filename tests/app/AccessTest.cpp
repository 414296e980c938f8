/*
 * Reads the main window and its dialogs as a screen reader would, through Qt's accessibility
 * interfaces, and compares names, roles, descriptions, values and announcements with literal
 * texts. A test starts a window or builds the dialogs, shows the tab it needs through TC, makes a
 * change and then queries the widgets. Announcements go into a static list behind
 * AccessibleEvents, so an instance has to exist before the change whose events are wanted. The
 * last test compares images of the drawing areas and forms under the system palette and under a
 * dark one.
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
#include "platform/Accessible.h"
#include "platform/ListBox.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/SimpleComboBox.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <vector>

namespace {

// An object without an interface gives a marker text, so the comparison fails with a readable
// message instead of dereferencing null.
QString AccessibleText(QObject* object, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(text) : QStringLiteral("<no interface>");
}

// The name serves twice: as the text expected from the object and as the trace that identifies the
// entry when it fails.
struct Named {
    QObject* object;
    const char* name;
};

// A combo box on Linux reads its text as its name and its label through the labelled-by
// relation, which is what a screen reader announces with it.
QString LabelOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        return QStringLiteral("<no interface>");
    // The first label found decides. With no label the result is an empty string, which matches
    // none of the expected texts.
    for (const auto& [other, relation] : iface->relations(QAccessible::Label))
        return other->text(QAccessible::Name);
    return QString();
}

// Uses EXPECT rather than ASSERT, so one wrong name does not hide the entries after it.
void ExpectNames(const std::vector<Named>& cases)
{
    for (const Named& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AccessibleText(c.object), QString::fromUtf8(c.name));
    }
}

// Records what assistive tools would be told, while a test runs.
class AccessibleEvents {
public:
    AccessibleEvents()
    {
        // Cleared before the observer is installed, because the static list still holds what an
        // earlier instance recorded. For the same reason two instances must not be alive together:
        // the second would wipe the records of the first.
        Events().clear();
        ObserveAccessibleEvents([](QAccessibleEvent* event) {
            Events().push_back({ event->object(), event->type() });
        });
    }
    ~AccessibleEvents() { ObserveAccessibleEvents(nullptr); }

    // Tells whether the event came at least once; the number and order of events do not matter.
    // The recorded pointers are only compared, so an object that has since been destroyed does no
    // harm here.
    bool told(QObject* object, QAccessible::Event type) const
    {
        for (const auto& [o, t] : Events())
            if (o == object && t == type)
                return true;
        return false;
    }

private:
    static std::vector<std::pair<QObject*, QAccessible::Event>>& Events()
    {
        // Static because the observer lambda captures nothing and can reach the records only
        // through this function.
        static std::vector<std::pair<QObject*, QAccessible::Event>> events;
        return events;
    }
};

TEST(Access, EntryFormFieldsAreNamedByTheirLabelsInTheUnitsInForce)
{
    auto form = StartMainWindow();
    form->TC->setCurrentIndex(0);
    TDataDlg* d = &form->EntryForm();
    EXPECT_EQ(LabelOf(d->cbFreq), "Frequency (lifts /min)");
    EXPECT_EQ(LabelOf(d->cbDur), "Duration (hr)");
    EXPECT_EQ(LabelOf(d->cbCF), "Coupling Factor");
    // Showing values (the tab switch above did) leaves each list named by its label; the
    // value is what it shows.
    ExpectNames({ { d->cbFreq, "Frequency (lifts /min)" }, { d->cbDur, "Duration (hr)" },
        { d->cbCF, "Coupling Factor" } });
    // The chosen entry is reported as the value, apart from the name, so a reader hears both
    // "Duration (hr)" and "<= 2".
    EXPECT_EQ(AccessibleText(d->cbDur, QAccessible::Value), "<= 2");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(d->cbDur)->childCount(), 2);
    ExpectNames({ { d->eH, "Horizontal (cm)" }, { d->eV, "Vertical (cm)" },
        { d->eD, "Distance (cm)" }, { d->eA, "Asymmetry (deg)" }, { d->eL, "Load (kg)" },
        { d->Descr, "Help" }, { d->rgYear, "Guideline" }, { d->rgUnits->button(1), "empirial" },
        { d->Button1, "Compute" }, { d->Panel1, "RWL & LI" } });
    // Button 1 of the units group selects the imperial units. The labels change from cm to in and
    // from kg to lb, and the accessible names have to follow them.
    d->rgUnits->button(1)->click();
    ExpectNames({ { d->eH, "Horizontal (in)" }, { d->eL, "Load (lb)" } });
}

TEST(Access, ResultPanelsReadAsTheirTextAndAnnounceIt)
{
    auto form = StartMainWindow();
    form->TC->setCurrentIndex(0);
    // Created after the tab switch, so that only announcements from the Compute click onwards are
    // counted.
    const AccessibleEvents events;
    form->EntryForm().Button1->click();
    // With the starting values the only factor below 1 is the frequency factor: 23 kg * 0.88 =
    // 20.24, shown as 20.2. The load is 0, so LI = 0 / 20.2 = 0.00.
    EXPECT_EQ(AccessibleText(form->EntryForm().Panel1), "RWL = 20.2;  LI = 0.00");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->EntryForm().Panel1)->role(),
        QAccessible::StaticText);
    EXPECT_TRUE(events.told(form->EntryForm().Panel1, QAccessible::NameChanged));

    form->TC->setCurrentIndex(3);
    form->EnergyControls().eBM->setText("70");
    form->EnergyControls().rgType->button(0)->click();
    const QString rate = form->EnergyControls().pResult->caption();
    // Proves that the activity click computed something; an untouched "0" would satisfy the
    // comparison below just as well.
    EXPECT_NE(rate, "0");
    EXPECT_EQ(AccessibleText(form->EnergyControls().pResult), rate);
    // A bare number says nothing by itself, so the panel's name is the result and its description
    // tells what the number means.
    EXPECT_EQ(
        AccessibleText(form->EnergyControls().pResult, QAccessible::Description), "Energy Rate, Kcal/min");
    EXPECT_TRUE(events.told(form->EnergyControls().pResult, QAccessible::NameChanged));
}

TEST(Access, EnergyFieldsAreNamedByTheirOwnLabels)
{
    auto form = StartMainWindow();
    const TEnergyControls& e = form->EnergyControls();
    // The comparison is exact, so case, spacing and punctuation count: "speed (m/s)" and "time.
    // min" must match the labels letter for letter.
    ExpectNames({ { e.eBM, "Mass of Body (Kg)" }, { e.eLoad, "Load" },
        { e.eHl, "Lift Height (m): Lower" }, { e.eHh, "Upper" },
        { e.eHorMov, "Horizontal movement (m)" }, { e.eHorforce, "Force Applied(Kg)" },
        { e.eSpeed, "speed (m/s)" }, { e.eGrade, "Grade (%)" }, { e.eT, "time. min" },
        { e.rgType->button(4), "Walking" }, { e.RadioButton2, "Stoop" },
        // Each group by its own caption, not by the group around it.
        { e.GroupBox1, "Parameters" }, { e.rgSex, "Gender" }, { e.GroupBox3, "Lift" },
        { e.GroupBox4, "Push/Pull" }, { e.GroupBox2, "Walking" }, { e.rgType, "Activity" } });
}

TEST(Access, DialogFieldsAreNamed)
{
    // The task is declared before the dialogs built on it and so outlives them.
    TLiftTask task {};
    InitLiftTask(task);
    TLoadDlg load(task);
    TFreqDlg freq(task);
    TCFDlg coupling(task);
    // The dialog is not shown in this test, so its activation handler is called by hand before the
    // names are read.
    load.FormActivate();
    ExpectNames({ { load.eLoad, "Load (Kg):" }, { freq.cbFreq->edit(), "Frequency per minute" },
        { freq.cbFreq->list(), "Frequency per minute" }, { freq.lbDur, "Duration hr" },
        { coupling.lbCF, "Coupling Factor" }, { load.OKBtn, "OK" } });
}

TEST(Access, GraphicViewAreasAreNamedByTheirTitlesAndDescribeTheirState)
{
    auto form = StartMainWindow();
    struct Area {
        QWidget* area;
        QAccessible::Role role;
        const char* name;
        const char* description;
    };
    // States of a freshly started window. H = 25.0 cm gives HM = 25 / 25 = 1.00, and a load of 0.0
    // kg gives LI 0.00, hence "within the limit".
    const Area areas[] = {
        { form->HorizontalView, QAccessible::Slider, "Horizontal Factor",
            "H = 25.0 cm, HM = 1.00" },
        { form->AsymmetryView, QAccessible::Slider, "Asymmetry Factor", "A = 0.0 deg, AM = 1.00" },
        { form->pFreq, QAccessible::Pane, "Load & Tabular Factors",
            "LOAD = 0.0 kg; lifts/minute = 1, hours of work <= 2; GOOD Coupling" },
        { form->pSumm, QAccessible::Pane, "Summary of Factors",
            "Model - 1991; H = 1.00, 25/H; V = 1.00, 1-0.003*|V-75|; D = 1.00, 0.82+4.5/D; "
            "F = 0.88, TABLE; C = 1.00, TABLE; A = 1.00, 1-0.0032*A; (LOAD CONSTANT = 23 kg)" },
        { form->pHist, QAccessible::Chart, "Limit Chart",
            "RWL 20.2 kg, load 0.0 kg, LI 0.00, within the limit" },
    };
    for (const Area& a : areas) {
        SCOPED_TRACE(a.name);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(a.area)->role(), a.role);
        EXPECT_EQ(AccessibleText(a.area), a.name);
        EXPECT_EQ(AccessibleText(a.area, QAccessible::Description), a.description);
    }
    QAccessibleValueInterface* value
        = QAccessible::queryAccessibleInterface(form->VerticalView)->valueInterface();
    // ASSERT, because the next lines dereference the pointer.
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 75.0);
    EXPECT_EQ(value->maximumValue().toDouble(), 200.0);

    // A change made in the view is announced with the new state.
    const AccessibleEvents events;
    // The second state uses the 1981 equations. HM = 15 / 50 = 0.30, and the load of 30 kg lies
    // between the AL of 12.0 kg and the MPL of 36.0 kg, which makes the text "over the action
    // limit".
    form->LiftTask.LoadKg = 30;
    form->LiftTask.Model1991 = false;
    // The value is set in the view and in the task before FormPaint, so both agree when the
    // descriptions are compared.
    form->HorizontalView->SetValue(50);
    form->LiftTask.H = 50;
    form->FormPaint();
    EXPECT_TRUE(events.told(form->pHist, QAccessible::DescriptionChanged));
    EXPECT_TRUE(events.told(form->HorizontalView, QAccessible::ValueChanged));
    EXPECT_EQ(AccessibleText(form->pHist, QAccessible::Description),
        "AL 12.0 kg, MPL 36.0 kg, load 30.0 kg, over the action limit");
    EXPECT_EQ(
        AccessibleText(form->HorizontalView, QAccessible::Description), "H = 50.0 cm, HM = 0.30");
    // The vertical value did not change, so the repaint must not announce it.
    EXPECT_FALSE(events.told(form->VerticalView, QAccessible::ValueChanged));
}

QPalette DarkPalette()
{
    // This constructor takes the button and the window colour and derives the other roles from
    // them; the text and field colours are then set explicitly to get light text on dark fields.
    QPalette dark(QColor(53, 53, 53), QColor(30, 30, 30));
    for (const QPalette::ColorRole role :
        { QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText })
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    // The focus and selection colours follow the system on purpose; keep them here so only
    // the colours the program fixes are compared.
    dark.setColor(QPalette::Highlight, QApplication::palette().color(QPalette::Highlight));
    return dark;
}

// Images of every area of every tab, each taken with that tab shown.
std::vector<std::pair<QString, QImage>> RenderEveryArea(TForm1& form)
{
    std::vector<std::pair<QString, QImage>> images;
    // The object name travels with the image so that a mismatch can be traced to its area.
    const auto take
        = [&](QWidget* w) { images.emplace_back(w->objectName(), w->grab().toImage()); };
    form.TC->setCurrentIndex(1);
    form.FormPaint();
    for (QWidget* w : std::initializer_list<QWidget*> { form.HorizontalView, form.VerticalView,
             form.DistanceView, form.AsymmetryView, form.pFreq, form.pSumm, form.pHist })
        take(w);
    form.TC->setCurrentIndex(0);
    take(&form.EntryForm());
    form.TC->setCurrentIndex(2);
    take(form.Panel1);
    form.TC->setCurrentIndex(3);
    take(form.pEnergy);
    // The dialogs are built anew on each call, so they are created under the palette in force at
    // that moment.
    TLoadDlg load(form.LiftTask);
    take(&load);
    TFreqDlg freq(form.LiftTask);
    take(&freq);
    TCFDlg coupling(form.LiftTask);
    take(&coupling);
    // Leaves the window on tab 1 whichever tabs were visited, so a second call starts from the
    // same place.
    form.TC->setCurrentIndex(1);
    return images;
}

TEST(Access, ADarkSystemPaletteLeavesTheDrawnAreasAndFormsAsTheyAre)
{
    auto form = StartMainWindow();
    form->setFocus(); // no focus frame or edit caret in the images
    const auto light = RenderEveryArea(*form);
    const QPalette system = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    // Lets the widgets handle the palette change before the second round of images is taken.
    QCoreApplication::processEvents();
    const auto dark = RenderEveryArea(*form);
    // The palette belongs to the whole application. It is restored before the checks, since a
    // failing ASSERT leaves the test at once and would hand the dark palette to the tests that
    // follow.
    QApplication::setPalette(system);
    ASSERT_EQ(light.size(), dark.size());
    for (size_t i = 0; i < light.size(); ++i) {
        SCOPED_TRACE(light[i].first.toStdString());
        // Two null images compare equal, so an area that rendered nothing would otherwise pass.
        EXPECT_FALSE(light[i].second.isNull());
        EXPECT_TRUE(light[i].second == dark[i].second);
    }
}

} // namespace
