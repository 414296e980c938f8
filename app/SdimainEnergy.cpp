// The Energy tab of the main window.
#include "Sdimain.h"

#include "model/Energy.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/Panel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>

#include <initializer_list>
#include <optional>

namespace {

QFont SansSerifBold(int pixels)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

QLabel* CreateLabel(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit* CreateEdit(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(left, top, width, height);
    return edit;
}

// The positions of the controls assume the classic group frame: the caption set into the top
// line, which runs at half the caption height. Fusion puts the caption above the frame instead,
// so the first row of a group would sit on the frame's top line. The style lives as long as the
// application, which outlives every window.
QStyle* GroupFrameStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style)
            style->setParent(qApp);
    }
    return style;
}

QGroupBox* CreateGroupBox(QWidget* parent, const char* name, const QString& caption, int left,
    int top, int width, int height)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    if (QStyle* style = GroupFrameStyle())
        box->setStyle(style);
    box->setGeometry(left, top, width, height);
    return box;
}

// The items of a radio group fill the area below its caption in columns, each item an equal
// share of it, as the form library arranges them; the box's font decides the caption height,
// so set it first. The item index is the button id.
QButtonGroup* AddRadioItems(QGroupBox* box, std::initializer_list<const char*> items, int columns)
{
    auto* buttons = new QButtonGroup(box);
    buttons->setExclusive(true);

    const int count = static_cast<int>(items.size());
    const int perColumn = (count + columns - 1) / columns;
    const int textHeight = QFontMetrics(box->font()).height();
    const int itemsHeight = box->height() - textHeight - 5;
    const int itemWidth = (box->width() - 10) / columns;
    const int itemHeight = itemsHeight / perColumn;
    const int topMargin = textHeight + 1 + (itemsHeight % perColumn) / 2;

    int index = 0;
    for (const char* text : items) {
        auto* item = new QRadioButton(QString::fromLatin1(text), box);
        item->setObjectName(box->objectName() + QStringLiteral("Item") + QString::number(index));
        item->setGeometry(index / perColumn * itemWidth + 8,
            index % perColumn * itemHeight + topMargin, itemWidth, itemHeight);
        buttons->addButton(item, index);
        ++index;
    }
    return buttons;
}

} // namespace

void TForm1::createEnergyPanel()
{
    TEnergyControls& e = Energy;
    const QFont bold = SansSerifBold(13);

    e.rgType = CreateGroupBox(pEnergy, "rgType", QStringLiteral("Activity"), 24, 48, 121, 237);
    e.rgType->setFont(bold);
    e.rgTypeItems = AddRadioItems(e.rgType,
        { "Sitting", "Standing", "Lift", "Lower", "Walking", "Carrying", "Push/Pull" }, 1);
    connect(e.rgTypeItems, &QButtonGroup::idClicked, this, [this](int) { rgTypeClick(); });

    e.Label2 = CreateLabel(pEnergy, "Label2", QStringLiteral("Energy Rate"), 24, 304);
    e.Label2->setFont(bold);
    e.Label2->adjustSize();

    e.pResult = new Panel(pEnergy);
    e.pResult->setObjectName(QStringLiteral("pResult"));
    e.pResult->setGeometry(24, 326, 121, 37);
    e.pResult->setBevelInner(Bevel::Lowered);
    e.pResult->setFont(SansSerifBold(16));
    e.pResult->setFontColor(clMaroon);
    e.pResult->setCaption(QStringLiteral("0"));

    e.Label10 = CreateLabel(pEnergy, "Label10", QStringLiteral("Kcal/min"), 24, 368);
    e.Label10->setFont(bold);
    e.Label10->adjustSize();

    // Everything inside the parameter group takes its bold font.
    e.GroupBox1
        = CreateGroupBox(pEnergy, "GroupBox1", QStringLiteral("Parameters"), 176, 56, 409, 309);
    e.GroupBox1->setFont(bold);
    QGroupBox* params = e.GroupBox1;
    e.Label1 = CreateLabel(params, "Label1", QStringLiteral("Mass of Body (Kg)"), 12, 28);
    e.eBM = CreateEdit(params, "eBM", 148, 26, 49, 24);
    e.rgSex = CreateGroupBox(params, "rgSex", QStringLiteral("Gender"), 232, 20, 165, 37);
    e.rgSexItems = AddRadioItems(e.rgSex, { "Female", "Male" }, 2);
    e.rgSexItems->button(0)->setChecked(true);

    e.GroupBox3 = CreateGroupBox(params, "GroupBox3", QStringLiteral("Lift"), 12, 60, 385, 81);
    e.Label4 = CreateLabel(e.GroupBox3, "Label4", QStringLiteral("Load"), 32, 20);
    e.eLoad = CreateEdit(e.GroupBox3, "eLoad", 77, 17, 53, 24);
    e.Label9
        = CreateLabel(e.GroupBox3, "Label9", QStringLiteral("Lift Height (m): Lower"), 164, 19);
    e.eHl = CreateEdit(e.GroupBox3, "eHl", 316, 16, 49, 24);
    e.Label3 = CreateLabel(e.GroupBox3, "Label3", QStringLiteral("Upper"), 264, 51);
    e.eHh = CreateEdit(e.GroupBox3, "eHh", 316, 48, 50, 24);
    e.RadioButton1 = new QRadioButton(QStringLiteral("Squat"), e.GroupBox3);
    e.RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    e.RadioButton1->setGeometry(16, 52, 69, 17);
    e.RadioButton2 = new QRadioButton(QStringLiteral("Stoop"), e.GroupBox3);
    e.RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    e.RadioButton2->setGeometry(88, 52, 69, 17);
    e.LiftPosture = new QButtonGroup(e.GroupBox3);
    e.LiftPosture->addButton(e.RadioButton1, 0);
    e.LiftPosture->addButton(e.RadioButton2, 1);
    e.RadioButton1->setChecked(true);

    e.GroupBox4
        = CreateGroupBox(params, "GroupBox4", QStringLiteral("Push/Pull"), 12, 148, 385, 81);
    e.Label5
        = CreateLabel(e.GroupBox4, "Label5", QStringLiteral("Horizontal movement (m)"), 13, 20);
    e.eHorMov = CreateEdit(e.GroupBox4, "eHorMov", 196, 18, 65, 24);
    e.Label6 = CreateLabel(e.GroupBox4, "Label6", QStringLiteral("Force Applied(Kg)"), 16, 53);
    e.eHorforce = CreateEdit(e.GroupBox4, "eHorforce", 148, 49, 65, 24);

    e.GroupBox2 = CreateGroupBox(params, "GroupBox2", QStringLiteral("Walking"), 12, 236, 385, 53);
    e.Label7 = CreateLabel(e.GroupBox2, "Label7", QStringLiteral("speed (m/s)"), 17, 24);
    e.eSpeed = CreateEdit(e.GroupBox2, "eSpeed", 105, 20, 45, 24);
    e.Label8 = CreateLabel(e.GroupBox2, "Label8", QStringLiteral("Grade (%)"), 157, 24);
    e.eGrade = CreateEdit(e.GroupBox2, "eGrade", 231, 20, 42, 24);
    e.Label11 = new QLabel(QStringLiteral("time. min"), e.GroupBox2);
    e.Label11->setObjectName(QStringLiteral("Label11"));
    e.Label11->setGeometry(288, 16, 34, 32);
    e.Label11->setWordWrap(true);
    e.Label11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    e.eT = CreateEdit(e.GroupBox2, "eT", 328, 20, 45, 24);

    // The parameters first, the walking data before the lift and push/pull data, then the
    // activity that computes the estimate from them.
    QWidget* chain[]
        = { e.eBM, e.rgSexItems->button(0), e.rgSexItems->button(1), e.eSpeed, e.eGrade, e.eT,
              e.eLoad, e.eHl, e.RadioButton1, e.RadioButton2, e.eHh, e.eHorMov, e.eHorforce };
    QWidget* previous = nullptr;
    for (QWidget* next : chain) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    for (QAbstractButton* item : e.rgTypeItems->buttons()) {
        setTabOrder(previous, item);
        previous = item;
    }
}

void TForm1::ReadEnergyInputs()
{
    // The fields are read without a check: a text that is not a number counts as 0, as the
    // empty text does, and no message interrupts the estimate.
    const auto read = [](const QLineEdit* edit) { return ReadNumber(edit->text()).value_or(0.0); };
    EnergyInputs.BodyMass = read(Energy.eBM);
    EnergyInputs.LiftLowerHeight = read(Energy.eHl);
    EnergyInputs.LiftUpperHeight = read(Energy.eHh);
    EnergyInputs.LiftLoad = read(Energy.eLoad);
    EnergyInputs.PushDistance = read(Energy.eHorMov);
    EnergyInputs.PushForce = read(Energy.eHorforce);
    EnergyInputs.WalkSpeed = read(Energy.eSpeed);
    EnergyInputs.WalkGrade = read(Energy.eGrade);
    EnergyInputs.WalkTime = read(Energy.eT);
    EnergyInputs.Gender = Energy.rgSexItems->checkedId();
}

void TForm1::rgTypeClick()
{
    ReadEnergyInputs();
    // Activities without a formula leave the last estimate on display.
    if (const std::optional<double> rate
        = EstimateEnergy(Energy.rgTypeItems->checkedId(), EnergyInputs))
        Energy.pResult->setCaption(DisplayNumber(*rate, 0, 2));
}
