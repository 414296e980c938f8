// The Energy tab of the main window.
#include "Sdimain.h"

#include "model/Energy.h"
#include "platform/Colors.h"
#include "platform/GroupFrame.h"
#include "platform/Numbers.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/ScreenFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Sized in pixels, like the fixed geometry the controls here are placed with.
QFont SansSerifBold(int pixels)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// Each control keeps the text it was given, to be translated again on a change of language.
constexpr const char* SourceText = "sourceText";

// Records the untranslated text on the control and returns its translation for the language now in
// force. retranslateEnergy recognises the controls it has to update by this property, so a caption
// set without it would stay in the old language.
QString Translated(QWidget* control, const char* source)
{
    control->setProperty(SourceText, QByteArray(source));
    return QCoreApplication::translate("TForm1", source);
}

// The label is sized with the font it has at this moment. A caller that gives it another font
// afterwards must call adjustSize again, as createEnergyPanel does for Label2 and Label10.
QLabel* CreateLabel(QWidget* parent, const char* name, const char* caption, int left, int top)
{
    auto* label = new QLabel(parent);
    label->setText(Translated(label, caption));
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

// The "0" is a placeholder: ShowEnergyInputs puts the document's text in its place before the
// panel is finished.
QLineEdit* CreateEdit(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(left, top, width, height);
    return edit;
}

QGroupBox* CreateGroupBox(QWidget* parent, const char* name, const char* caption, int left,
    int top, int width, int height)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setTitle(Translated(box, caption));
    // Named by its own caption: a group inside another is otherwise read by the outer one's.
    box->setAccessibleName(box->title());
    UseClassicGroupFrame(box);
    box->setGeometry(left, top, width, height);
    return box;
}

// The position of an item in the list is also its button number and the index that itemIndex
// reports, so reordering the items changes what the document stores for a choice.
RadioGroup* CreateRadioGroup(QWidget* parent, const char* name, const char* caption,
    std::initializer_list<const char*> items, int columns, QRect place, const QFont& font)
{
    QStringList texts;
    for (const char* item : items)
        texts.append(QCoreApplication::translate("TForm1", item));
    auto* group = new RadioGroup(QCoreApplication::translate("TForm1", caption), texts, columns, parent);
    // The title is translated already; this call is made for the source text it records, and its
    // result is dropped. The loop below does the same for the buttons.
    Translated(group, caption);
    int i = 0;
    for (const char* item : items)
        Translated(group->button(i++), item);
    group->setObjectName(QLatin1String(name));
    group->setAccessibleName(group->title());
    group->setFont(font);
    group->setGeometry(place);
    return group;
}

} // namespace

// Puts the tab's texts into the current language by looking up each control's recorded source text
// again. It changes captions only, leaving the inputs and the estimate alone.
void TForm1::retranslateEnergy()
{
    if (EnergyScroll)
        EnergyScroll->setAccessibleName(tr("Energy"));
    if (!Energy.rgType)
        return; // made on first use, in the language then in force
    // The search goes through all levels, so the labels inside the nested groups are found as
    // well.
    for (QWidget* control : pEnergy->findChildren<QWidget*>()) {
        const QByteArray source = control->property(SourceText).toByteArray();
        if (source.isEmpty())
            continue;
        const QString text = QCoreApplication::translate("TForm1", source.constData());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(text);
            if (!label->wordWrap()) // the labels sized to their text, as when made
                label->adjustSize();
        } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
            box->setTitle(text);
            box->setAccessibleName(text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setText(text);
        }
    }
    // Joined from two labels, so it can be rebuilt only after the loop has given both their new
    // text.
    Energy.pResult->setAccessibleDescription(
        Energy.Label2->text() + QStringLiteral(", ") + Energy.Label10->text());
}

// Builds the tab in an order that matters: the controls first, then their contents from the
// document, and the handlers of the edit fields last. Were the fields connected before
// ShowEnergyInputs, merely opening the tab would report changes to the document.
void TForm1::createEnergyPanel()
{
    TEnergyControls& e = Energy;
    const QFont bold = SansSerifBold(13);

    e.rgType = CreateRadioGroup(pEnergy, "rgType", QT_TR_NOOP("Activity"),
        { QT_TR_NOOP("Sitting"), QT_TR_NOOP("Standing"), QT_TR_NOOP("Lift"), QT_TR_NOOP("Lower"), QT_TR_NOOP("Walking"), QT_TR_NOOP("Carrying"), QT_TR_NOOP("Push/Pull") }, 1,
        QRect(24, 48, 121, 237), bold);
    // The activity is stored before Changed is raised, so that listeners comparing the assessment
    // already find the new choice in it.
    e.rgType->onClick = [this] {
        Document.Energy.activity = Energy.rgType->itemIndex();
        rgTypeClick();
        Document.Changed();
    };

    e.Label2 = CreateLabel(pEnergy, "Label2", QT_TR_NOOP("Energy Rate"), 24, 304);
    e.Label2->setFont(bold);
    e.Label2->adjustSize();

    e.pResult = new Panel(pEnergy);
    e.pResult->setObjectName(QStringLiteral("pResult"));
    e.pResult->setGeometry(24, 326, 121, 37);
    e.pResult->setBevelInner(Bevel::Lowered);
    e.pResult->setFont(SansSerifBold(16));
    e.pResult->setFontColor(clMaroon);
    e.pResult->setCaption(QStringLiteral("0"));

    e.Label10 = CreateLabel(pEnergy, "Label10", QT_TR_NOOP("Kcal/min"), 24, 368);
    e.Label10->setFont(bold);
    e.Label10->adjustSize();

    // Everything inside the parameter group takes its bold font.
    e.GroupBox1
        = CreateGroupBox(pEnergy, "GroupBox1", QT_TR_NOOP("Parameters"), 176, 56, 409, 309);
    // Set before the children are made, because each label measures itself with the font it
    // inherits at creation.
    e.GroupBox1->setFont(bold);
    QGroupBox* params = e.GroupBox1;
    e.Label1 = CreateLabel(params, "Label1", QT_TR_NOOP("Mass of Body (Kg)"), 12, 28);
    e.eBM = CreateEdit(params, "eBM", 148, 26, 49, 24);
    e.rgSex = CreateRadioGroup(params, "rgSex", QT_TR_NOOP("Gender"), { QT_TR_NOOP("Female"), QT_TR_NOOP("Male") }, 2,
        QRect(232, 20, 165, 37), bold);
    e.rgSex->setItemIndex(0);

    e.GroupBox3 = CreateGroupBox(params, "GroupBox3", QT_TR_NOOP("Lift"), 12, 60, 385, 81);
    e.Label4 = CreateLabel(e.GroupBox3, "Label4", QT_TR_NOOP("Load"), 32, 20);
    e.eLoad = CreateEdit(e.GroupBox3, "eLoad", 77, 17, 53, 24);
    e.Label9
        = CreateLabel(e.GroupBox3, "Label9", QT_TR_NOOP("Lift Height (m): Lower"), 164, 19);
    e.eHl = CreateEdit(e.GroupBox3, "eHl", 316, 16, 49, 24);
    e.Label3 = CreateLabel(e.GroupBox3, "Label3", QT_TR_NOOP("Upper"), 264, 51);
    e.eHh = CreateEdit(e.GroupBox3, "eHh", 316, 48, 50, 24);
    e.RadioButton1 = new QRadioButton(e.GroupBox3);
    e.RadioButton1->setText(Translated(e.RadioButton1, QT_TR_NOOP("Squat")));
    e.RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    e.RadioButton1->setGeometry(16, 52, 69, 17);
    e.RadioButton2 = new QRadioButton(e.GroupBox3);
    e.RadioButton2->setText(Translated(e.RadioButton2, QT_TR_NOOP("Stoop")));
    e.RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    e.RadioButton2->setGeometry(88, 52, 69, 17);
    // The ids are what the toggle handler below reads: 0 is squat and 1 is stoop.
    e.LiftPosture = new QButtonGroup(e.GroupBox3);
    e.LiftPosture->addButton(e.RadioButton1, 0);
    e.LiftPosture->addButton(e.RadioButton2, 1);
    e.RadioButton1->setChecked(true);
    TabLandsOnCheckedButton(e.LiftPosture);

    e.GroupBox4
        = CreateGroupBox(params, "GroupBox4", QT_TR_NOOP("Push/Pull"), 12, 148, 385, 81);
    e.Label5
        = CreateLabel(e.GroupBox4, "Label5", QT_TR_NOOP("Horizontal movement (m)"), 13, 20);
    e.eHorMov = CreateEdit(e.GroupBox4, "eHorMov", 196, 18, 65, 24);
    e.Label6 = CreateLabel(e.GroupBox4, "Label6", QT_TR_NOOP("Force Applied(Kg)"), 16, 53);
    e.eHorforce = CreateEdit(e.GroupBox4, "eHorforce", 148, 49, 65, 24);

    e.GroupBox2 = CreateGroupBox(params, "GroupBox2", QT_TR_NOOP("Walking"), 12, 236, 385, 53);
    e.Label7 = CreateLabel(e.GroupBox2, "Label7", QT_TR_NOOP("speed (m/s)"), 17, 24);
    e.eSpeed = CreateEdit(e.GroupBox2, "eSpeed", 105, 20, 45, 24);
    e.Label8 = CreateLabel(e.GroupBox2, "Label8", QT_TR_NOOP("Grade (%)"), 157, 24);
    e.eGrade = CreateEdit(e.GroupBox2, "eGrade", 231, 20, 42, 24);
    // Made without CreateLabel because it wraps inside a fixed box of 34 by 32 pixels.
    // retranslateEnergy tests wordWrap for the same reason and does not resize it.
    e.Label11 = new QLabel(e.GroupBox2);
    e.Label11->setText(Translated(e.Label11, QT_TR_NOOP("time. min")));
    e.Label11->setObjectName(QStringLiteral("Label11"));
    e.Label11->setGeometry(288, 16, 34, 32);
    e.Label11->setWordWrap(true);
    e.Label11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    e.eT = CreateEdit(e.GroupBox2, "eT", 328, 20, 45, 24);

    // Assistive tools name each field by its own label, not by the group around it.
    const std::pair<QLabel*, QWidget*> buddies[] = { { e.Label2, e.pResult }, { e.Label1, e.eBM },
        { e.Label4, e.eLoad }, { e.Label9, e.eHl }, { e.Label3, e.eHh }, { e.Label5, e.eHorMov },
        { e.Label6, e.eHorforce }, { e.Label7, e.eSpeed }, { e.Label8, e.eGrade },
        { e.Label11, e.eT } };
    for (const auto& [label, field] : buddies)
        label->setBuddy(field);
    e.pResult->setAccessibleDescription(
        e.Label2->text() + QStringLiteral(", ") + e.Label10->text());

    // The parameters first, the walking data before the lift and push/pull data, then the
    // activity that computes the estimate from them.
    QWidget* chain[] = { e.eBM, e.rgSex->button(0), e.rgSex->button(1), e.eSpeed, e.eGrade, e.eT,
        e.eLoad, e.eHl, e.RadioButton1, e.RadioButton2, e.eHh, e.eHorMov, e.eHorforce };
    // Carries the last widget from one loop to the next, so the first activity button follows
    // eHorforce and the tab order has no gap between the parameters and the activities.
    QWidget* previous = nullptr;
    for (QWidget* next : chain) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    for (int i = 0; i < e.rgType->count(); ++i) {
        setTabOrder(previous, e.rgType->button(i));
        previous = e.rgType->button(i);
    }

    // Made on first use: the fields start from the document, with the estimate its activity
    // gives, as when an assessment is shown.
    ShowEnergyInputs();
    rgTypeClick();

    // Every edit goes into the assessment's Energy inputs at once, as typed; the texts the
    // fields are given when an assessment is shown are the inputs' own.
    AssessmentEnergy& d = Document.Energy;
    // The handlers keep these pointers, so Document.Energy has to remain the same object as long
    // as the fields exist. A new assessment must be assigned into it, not put in its place.
    const std::pair<QLineEdit*, QString*> fields[] = { { e.eBM, &d.bodyMass },
        { e.eLoad, &d.liftLoad }, { e.eHl, &d.liftLowerHeight }, { e.eHh, &d.liftUpperHeight },
        { e.eHorMov, &d.pushDistance }, { e.eHorforce, &d.pushForce }, { e.eSpeed, &d.walkSpeed },
        { e.eGrade, &d.walkGrade }, { e.eT, &d.walkTime } };
    // The pointer is captured under a name of its own because a C++17 lambda cannot capture a
    // structured binding directly.
    for (const auto& [edit, text] : fields)
        connect(edit, &QLineEdit::textChanged, this, [this, text = text](const QString& typed) {
            *text = typed;
            Document.Changed();
        });
    // A switch of posture raises this signal twice. Going from squat to stoop gives id 0 with
    // checked false, which is ignored, and id 1 with checked true, which sets stoop; without the
    // test, one switch would be reported to the document twice.
    connect(e.LiftPosture, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        Document.Energy.stoop = id == 1;
        Document.Changed();
    });
    // Assigning onClick replaces what is there, so any handler the group already has is moved out
    // first and called from the new one.
    const auto sexClick = std::move(e.rgSex->onClick);
    e.rgSex->onClick = [this, sexClick] {
        if (sexClick)
            sexClick();
        Document.Energy.male = Energy.rgSex->itemIndex() == 1;
        Document.Changed();
    };
}

// Needs the controls to exist, which showDocument checks through rgType. Once the edit fields are
// connected, each text that differs from the one on display is written straight back to the
// document unchanged and raises Document.Changed, so one fill can raise that signal several times,
// at moments when the later fields still show their old texts.
void TForm1::ShowEnergyInputs()
{
    const AssessmentEnergy& a = Document.Energy;
    TEnergyControls& e = Energy;
    e.eBM->setText(a.bodyMass);
    e.rgSex->setItemIndex(a.male ? 1 : 0);
    e.eLoad->setText(a.liftLoad);
    e.eHl->setText(a.liftLowerHeight);
    e.eHh->setText(a.liftUpperHeight);
    (a.stoop ? e.RadioButton2 : e.RadioButton1)->setChecked(true);
    e.eHorMov->setText(a.pushDistance);
    e.eHorforce->setText(a.pushForce);
    e.eSpeed->setText(a.walkSpeed);
    e.eGrade->setText(a.walkGrade);
    e.eT->setText(a.walkTime);
    // Both callers follow with rgTypeClick, so that the estimate matches the activity and inputs
    // just shown.
    e.rgType->setItemIndex(a.activity);
}

// Takes the texts from the document and not from the controls, which comes to the same because
// every edit is stored as it is typed. The activity is not among the inputs; rgTypeClick passes it
// separately.
TEnergyInputs TForm1::ReadEnergyInputs() const
{
    // The fields are read without a check: a text that is not a number counts as 0, as the
    // empty text does, and no message interrupts the estimate.
    const AssessmentEnergy& a = Document.Energy;
    const auto read = [](const QString& text) { return ReadNumber(text).value_or(0.0); };
    TEnergyInputs inputs;
    inputs.BodyMass = read(a.bodyMass);
    inputs.LiftLowerHeight = read(a.liftLowerHeight);
    inputs.LiftUpperHeight = read(a.liftUpperHeight);
    inputs.LiftLoad = read(a.liftLoad);
    inputs.PushDistance = read(a.pushDistance);
    inputs.PushForce = read(a.pushForce);
    inputs.WalkSpeed = read(a.walkSpeed);
    inputs.WalkGrade = read(a.walkGrade);
    inputs.WalkTime = read(a.walkTime);
    // The same coding as the item index of rgSex: 0 is female, 1 is male.
    inputs.Gender = a.male ? 1 : 0;
    return inputs;
}

// Computes the estimate for the selected activity and shows it with two decimals. The handlers of
// the edit fields, posture and gender do not call it, so a changed body mass counts once an
// activity is clicked or the assessment is shown again.
void TForm1::rgTypeClick()
{
    // Activities without a formula leave the last estimate on display.
    if (const std::optional<long double> rate
        = EstimateEnergy(Energy.rgType->itemIndex(), ReadEnergyInputs()))
        Energy.pResult->setCaption(DisplayLongNumber(*rate, 0, 2));
}

// PlaceInRoom is given the present scroll area and returns the one to use from now on. Only when
// that is a different one does it need its names; the accessible name is then kept in the current
// language by retranslateEnergy.
void TForm1::placeEnergyPanel(const QRect& room)
{
    QScrollArea* const before = EnergyScroll;
    EnergyScroll = PlaceInRoom(*pEnergy, *m_client, room, EnergyScroll);
    if (EnergyScroll != before) {
        EnergyScroll->setObjectName(QStringLiteral("EnergyScroll"));
        EnergyScroll->setAccessibleName(tr("Energy"));
    }
}
