/*
 * Edits a lift task in place through edit boxes and drop-down lists, and shows the computed limit
 * and index. ShowValues carries the task to the controls, converting stored cm and kg to the units
 * in force; readFields carries it back, skipping each box whose text is still what the form wrote,
 * so display rounding never reaches the task. Button1Click reads, computes and reports, while
 * TypedValues reads into a copy. A change of units has to read the boxes before it changes the
 * flag. Focus events choose the help text and tidy the lists.
 */
#include "Indlg.h"

#include "model/Decimal.h"
#include "model/FloatConv.h"
#include "model/LiftTask.h"
#include "model/Units.h"
#include "platform/ClickLabel.h"
#include "platform/Colors.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/Panel.h"
#include "platform/RadioGroup.h"
#include "platform/WrappedText.h"
#include "platform/Text.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cmath>
#include <iterator>
#include <optional>

namespace {


// The help texts are only marked for translation here and are translated when shown. The English
// wording is the lookup key, so a change of even one letter needs the translations updated too.
const char* const PromptText
    = QT_TRANSLATE_NOOP("TDataDlg", "Enter values for the lift parameters in the above edit boxes.  ");
const char* const HorizontalHelp = QT_TRANSLATE_NOOP("TDataDlg", 
    "Horizontal location of the hands from midpoint between the ankles.  Measure at the "
    "origin and the destination of the lift (cm or in).");
const char* const VerticalHelp = QT_TRANSLATE_NOOP("TDataDlg", 
    "Vertical location of the hands from the floor.  Measure at the origin and destination "
    "of the lift (cm or in)");
const char* const DistanceHelp = QT_TRANSLATE_NOOP("TDataDlg", 
    "Vertical travel distance between the origin and the destination of the lift (cm or in)");
const char* const AsymmetryHelp = QT_TRANSLATE_NOOP("TDataDlg", 
    "Angle of asymmetry - angular displacement of the load from the sagital plane.  Measure "
    "at the origin and destination of the lift (degrees).");
const char* const FrequencyHelp
    = QT_TRANSLATE_NOOP("TDataDlg", "Average frequency rate of lifting measured in lifts per minute");
const char* const DurationHelp = QT_TRANSLATE_NOOP("TDataDlg", 
    "Duration refers to continous lifting for the period set followed by appropiate recovery "
    "periods");
const char* const CouplingHelp = QT_TRANSLATE_NOOP("TDataDlg", 
    "Hand-to-container coupling. Good coupling generally refers to good handles or cutouts, "
    "or comfortable wrapping grips.  Fair coupling refers to fair handles or grips with 90 "
    "deg hand flexure.  Poor coupling is with no handles and difficult gripping.");
const char* const LoadHelp = QT_TRANSLATE_NOOP("TDataDlg", "Load weight in (Kg or lb).");

ClickLabel* CreateLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* label = new ClickLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    return label;
}

QLineEdit* CreateEdit(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(left, top, 41, 21);
    return edit;
}

// A drop-down list whose text can also be typed; typing never adds an item.
QComboBox* CreateList(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setGeometry(left, top, width, 21);
    return list;
}

// Items go in by array order, so an item's position in the list is the index stored in the task.
template <size_t N> void AddItems(QComboBox* list, const std::array<std::string_view, N>& labels)
{
    for (std::string_view label : labels)
        list->addItem(ToQString(label));
}

// Selects the item and shows its text, also over a text typed since it was selected.
void ShowItem(QComboBox* list, int index)
{
    // An index outside the list counts as no item and clears the text: in a list of three items,
    // both 3 and -1 show an empty field.
    const int item = index >= 0 && index < list->count() ? index : -1;
    list->setCurrentIndex(item);
    list->setEditText(item >= 0 ? list->itemText(item) : QString());
}

// The item the list's text names: the current item while the text is still its text, else
// the item with exactly that text (in any case), else -1.
int SelectedItem(const QComboBox* list)
{
    const QString text = list->currentText();
    const int current = list->currentIndex();
    // Tested before the search so that, if two items had the same text, the one picked would win
    // over the first one found.
    if (current >= 0 && list->itemText(current) == text)
        return current;
    return list->findText(text, Qt::MatchFixedString);
}

// Stores the item the list's text names; a text that names none is ignored.
void ReadItem(const QComboBox* list, int32_t& index)
{
    const int item = SelectedItem(list);
    if (item >= 0 && item < list->count())
        index = item;
}

// On leaving a list: a typed text that names no item gives way to the list's current item (the
// one a read would use when the text names it), else to the stored one.
void ShowItemInForce(QComboBox* list, int32_t stored)
{
    int item = SelectedItem(list);
    // With "Fair" current, a typed "xyz" gives way to "Fair". A typed "fair" does name the item,
    // and is then rewritten below in the item's own spelling.
    if (item < 0)
        item = list->currentIndex() >= 0 ? list->currentIndex() : stored;
    // The stored index may itself lie outside the list, in which case the text is left as it is.
    // The task is not written here; only a read does that.
    if (item >= 0 && item < list->count() && list->currentText() != list->itemText(item))
        ShowItem(list, item);
}

// The field's number, scaled into stored units, or nothing when the text is not a number or
// the value (typed or scaled) does not fit a float.
std::optional<float> FieldValue(const QLineEdit* edit, double multiplier, double divisor)
{
    const std::optional<double> typed = ReadNumber(edit->text());
    if (!typed)
        return std::nullopt;
    // The number must fit a float before scaling and again after it, since a value that fits as
    // typed can overflow once multiplied. The scaling itself is done in double.
    const std::optional<float> value = FiniteFloat(*typed);
    if (!value)
        return std::nullopt;
    return FiniteFloat(double(*value) * multiplier / divisor);
}

QString FieldText(double value) { return FieldNumber(RoundToFloat(value), 4, 1); }

} // namespace

// The task is kept by reference and edited directly, so it must outlive the form. Its values are
// not shown yet; that waits for the first showing.
TDataDlg::TDataDlg(TLiftTask& task, QWidget* owner)
    : QWidget(owner)
    , LiftTask(task)
{
    setObjectName(QStringLiteral("DataDlg"));
    setWindowTitle(tr("Edit Lift Parameters"));
    resize(462, 319);

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setBold(true);
    setFont(font);
    setAutoFillBackground(true);
    UseFormPalette(this);

    // The controls must exist before the tab order and the connections below, which use their
    // pointers.
    createControls();
    setTabOrderOfControls();
    // What the user types or picks; text set by the program says nothing.
    for (QLineEdit* edit : { eH, eV, eD, eA, eL })
        connect(edit, &QLineEdit::textEdited, this, [this] { OnTyped(); });
    for (QComboBox* list : { cbDur, cbCF, cbFreq }) {
        connect(list, &QComboBox::activated, this, [this] { OnTyped(); });
        // CreateList makes the lists editable, so each has a line edit to connect to. Picking an
        // item and typing a text are separate signals, and both are needed.
        connect(list->lineEdit(), &QLineEdit::textEdited, this, [this] { OnTyped(); });
    }
}

void TDataDlg::createControls()
{
    lHor = CreateLabel(this, "lHor", tr("Horizontal (cm)"), 24, 64);
    lVert = CreateLabel(this, "lVert", tr("Vertical (cm)"), 24, 95);
    lDist = CreateLabel(this, "lDist", tr("Distance (cm)"), 24, 125);
    Label4 = CreateLabel(this, "Label4", tr("Asymmetry (deg)"), 236, 160);
    Label5 = CreateLabel(this, "Label5", tr("Frequency (lifts /min)"), 236, 64);
    Label6 = CreateLabel(this, "Label6", tr("Duration (hr)"), 236, 96);
    Label7 = CreateLabel(this, "Label7", tr("Coupling Factor"), 236, 128);
    lLoad = CreateLabel(this, "lLoad", tr("Load (kg)"), 24, 156);
    lHor->onClick = [this] { lHorClick(); };
    lVert->onClick = [this] { lVertClick(); };
    lDist->onClick = [this] { lDistClick(); };
    Label4->onClick = [this] { Label4Click(); };
    Label5->onClick = [this] { Label5Click(); };
    Label6->onClick = [this] { Label6Click(); };
    Label7->onClick = [this] { Label7Click(); };
    lLoad->onClick = [this] { lLoadClick(); };

    rgYear = new RadioGroup(
        tr("Guideline"), { QStringLiteral("1981"), QStringLiteral("1991") }, 2, this);
    rgYear->setObjectName(QStringLiteral("rgYear"));
    rgYear->setGeometry(16, 8, 145, 37);
    rgYear->setItemIndex(1);
    // Attached after the initial selection, so building the form cannot write to the task.
    rgYear->onClick = [this] {
        rgYearClick();
        OnSwitched();
    };

    rgUnits = new RadioGroup(tr("Units of Measure"),
        { tr("metric"), tr("empirial") }, 2, this);
    rgUnits->setObjectName(QStringLiteral("rgUnits"));
    rgUnits->setGeometry(236, 8, 161, 37);
    rgUnits->setItemIndex(0);
    // OnSwitched comes after the handler, so its receiver finds the task already switched, or
    // still in the old units if rgUnitsClick turned the switch down.
    rgUnits->onClick = [this] {
        rgUnitsClick();
        OnSwitched();
    };

    // The starting texts of the boxes are not recorded as written by the form, so a read would
    // take them as typed. ShowValues has to run before the first read.
    eH = CreateEdit(this, "eH", QStringLiteral("25"), 116, 60);

    pDesc = new Panel(this);
    pDesc->setObjectName(QStringLiteral("pDesc"));
    pDesc->setGeometry(20, 188, 425, 69);
    pDesc->setBevelOuter(Bevel::Lowered);
    pDesc->setBorderWidth(4);
    Descr = new QPlainTextEdit(pDesc);
    Descr->setObjectName(QStringLiteral("Descr"));
    Descr->setFrameShape(QFrame::NoFrame);
    Descr->setTabChangesFocus(true);
    // The longest help text takes four lines, which the box holds with a narrow margin; with
    // the default one a scroll bar would come up for less than a line.
    Descr->document()->setDocumentMargin(2);
    QPalette descrPalette = Descr->palette();
    descrPalette.setColor(QPalette::Base, ButtonFaceColor());
    Descr->setPalette(descrPalette);
    WrapToTheBox(Descr);
    pDesc->columnLayout()->addWidget(Descr);

    eV = CreateEdit(this, "eV", QStringLiteral("75"), 116, 92);
    eD = CreateEdit(this, "eD", QStringLiteral("25"), 116, 124);
    eA = CreateEdit(this, "eA", QStringLiteral("0"), 356, 156);

    cbDur = CreateList(this, "cbDur", 344, 92, 77);
    AddItems(cbDur, DurationLabels);
    cbCF = CreateList(this, "cbCF", 344, 124, 77);
    // The positions are the values of CouplingIndex: 0 good, 1 fair, 2 poor. They must match the
    // order in retranslate.
    cbCF->addItems({ tr("Good"), tr("Fair"), tr("Poor") });
    cbFreq = CreateList(this, "cbFreq", 376, 60, 45);
    AddItems(cbFreq, FrequencyLabels);
    // A combo box selects its first item when it is filled; this undoes that, so the lists stay
    // empty until ShowValues selects the task's items.
    for (QComboBox* list : { cbDur, cbCF, cbFreq })
        list->setCurrentIndex(-1);

    eL = CreateEdit(this, "eL", QStringLiteral("0"), 116, 152);

    Panel1 = new Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(118, 272, 185, 33);
    Panel1->setBevelInner(Bevel::Lowered);
    Panel1->setCaption(tr("RWL & LI"));

    Button1 = new QPushButton(tr("Compute"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(24, 276, 75, 25);
    // Return on the focused button presses it, as on the platform's forms.
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // Each field is named by its label for assistive tools. The captions keep their text, so
    // they carry no mnemonic.
    lHor->setBuddy(eH);
    lVert->setBuddy(eV);
    lDist->setBuddy(eD);
    Label4->setBuddy(eA);
    Label5->setBuddy(cbFreq);
    Label6->setBuddy(cbDur);
    Label7->setBuddy(cbCF);
    lLoad->setBuddy(eL);
    Descr->setAccessibleName(tr("Help"));

    // Registers the help shown on entering each control. The lists need it for leaving as well, as
    // the same event filter tidies their text.
    onFocus(eH, &TDataDlg::eHEnter);
    onFocus(eV, &TDataDlg::eVEnter);
    onFocus(eD, &TDataDlg::eDEnter);
    onFocus(eA, &TDataDlg::eAEnter);
    onFocus(cbDur, &TDataDlg::cbDurEnter);
    onFocus(cbCF, &TDataDlg::cbCFEnter);
    onFocus(cbFreq, &TDataDlg::cbFreqEnter);
    onFocus(eL, &TDataDlg::lLoadClick);
}

void TDataDlg::setTabOrderOfControls()
{
    QWidget* const order[]
        = { rgYear, rgUnits, eH, Descr, eV, eD, eA, cbDur, cbCF, cbFreq, eL, Button1 };
    // Each call links one pair, so the pairs are set from the first control to the last; the
    // twelve controls take eleven links.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TDataDlg::onFocus(QWidget* control, void (TDataDlg::*handler)())
{
    control->installEventFilter(this);
    m_enterHandlers.emplace_back(control, handler);
}

bool TDataDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Opening a drop-down also takes the focus away, but with the popup reason. That is not
    // leaving the list, so a text being typed is kept.
    if (event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        // Built anew at each event so that the stored indexes are the task's present ones.
        const std::pair<QComboBox*, int32_t> lists[] = { { cbDur, LiftTask.DurationIndex },
            { cbCF, LiftTask.CouplingIndex }, { cbFreq, LiftTask.FrequencyIndex } };
        for (const auto& [list, stored] : lists)
            if (watched == list)
                ShowItemInForce(list, stored);
    }
    if (event->type() == QEvent::FocusIn) {
        for (const auto& [control, handler] : m_enterHandlers) {
            if (control == watched) {
                (this->*handler)();
                break;
            }
        }
    }
    // The event is only observed: it goes on to the control, which still needs it for its own
    // focus handling.
    return QWidget::eventFilter(watched, event);
}

// An embedded form is never activated as a window of its own; its first showing stands for it.
void TDataDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Later showings skip this, so that hiding and showing the form again does not wipe out what
    // was typed but not yet read. Code that changes the task after the first showing must call
    // ShowValues itself.
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

void TDataDlg::FormActivate()
{
    setHelp(PromptText);
    ShowValues();
}

// Replaces whatever the controls hold, so a typed value not read before is lost. The task's
// numbers do not change; the angle is in degrees under either system and is not converted.
void TDataDlg::ShowValues()
{
    ShowItem(cbDur, LiftTask.DurationIndex);
    ShowItem(cbFreq, LiftTask.FrequencyIndex);
    ShowItem(cbCF, LiftTask.CouplingIndex);

    const bool metric = LiftTask.MetricUnits;
    writeField(eH, FieldText(metric ? double(LiftTask.H) : LiftTask.H / CmPerInch));
    writeField(eV, FieldText(metric ? double(LiftTask.V) : LiftTask.V / CmPerInch));
    writeField(eD, FieldText(metric ? double(LiftTask.D) : LiftTask.D / CmPerInch));
    writeField(eA, FieldText(LiftTask.A));
    writeField(eL, FieldText(metric ? double(LiftTask.LoadKg) : LiftTask.LoadKg * LbPerKg));

    // The guideline may have been switched elsewhere (the summary panel, start-up); the form
    // must not show one that is not in force.
    rgYear->setItemIndex(LiftTask.Model1991 ? 1 : 0);
    showGuideline();
    // Likewise the units, which an opened assessment brings.
    rgUnits->setItemIndex(LiftTask.MetricUnits ? 0 : 1);
    setUnitCaptions();
}

// Records the text along with showing it, which is how a read tells a box the user changed.
// Filling a box with plain setText would make the next read store the rounded text over the exact
// value.
void TDataDlg::writeField(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    m_written.insert(edit, text);
}

// Compares texts, not numbers. If a stored 25.44 is shown as 25.4, the task keeps 25.44 until the
// text differs; typing 25.4 again changes nothing. A box with no recorded text counts as typed.
bool TDataDlg::showsWrittenText(const QLineEdit* edit) const
{
    const auto written = m_written.constFind(edit);
    return written != m_written.cend() && *written == edit->text();
}

bool TDataDlg::ReadValues()
{
    // A typed text that names no item is ignored, and the field shows the item in force
    // again, so the form never shows a value it does not use.
    const std::pair<QComboBox*, int32_t*> lists[] = { { cbDur, &LiftTask.DurationIndex },
        { cbFreq, &LiftTask.FrequencyIndex }, { cbCF, &LiftTask.CouplingIndex } };
    // Each list is read before it is shown again; the other order would overwrite the user's
    // choice with the stored one.
    for (const auto& [list, index] : lists) {
        ReadItem(list, *index);
        ShowItem(list, *index);
    }
    // Returning false stops at the first bad box, so one message appears at a time. Boxes before
    // it are already stored: with a bad vertical value, a new horizontal one is in the task, while
    // distance, asymmetry and load keep their old values.
    return readFields(LiftTask, [](const char* field) {
        ShowMessage(tr("%1 not valid").arg(tr(field)));
        return false;
    });
}

// Reads into the given task, which is the form's own for ReadValues and a copy for TypedValues.
// The callback gets the untranslated name of a bad box and returns true to go on or false to stop.
// The result is true only if no box failed.
bool TDataDlg::readFields(TLiftTask& task, const std::function<bool(const char*)>& failed) const
{
    ReadItem(cbDur, task.DurationIndex);
    ReadItem(cbFreq, task.FrequencyIndex);
    ReadItem(cbCF, task.CouplingIndex);

    // The unit comes from the task, so the flag must still be the one the boxes were filled under.
    const bool metric = task.MetricUnits;
    // These factors undo the conversions of ShowValues: lengths typed in inches are multiplied by
    // CmPerInch, and a load typed in lb is divided by LbPerKg, so 22 lb is stored as about 10 kg.
    const double length = metric ? 1.0 : CmPerInch;
    const double weight = metric ? 1.0 : LbPerKg;
    const struct {
        const QLineEdit* edit;
        // Refers to the task's own member, so assigning to it stores the value at once.
        float& target;
        double multiplier;
        double divisor;
        const char* name;
    } fields[] = {
        { eH, task.H, length, 1.0, QT_TRANSLATE_NOOP("TDataDlg", "Horizontal") },
        { eV, task.V, length, 1.0, QT_TRANSLATE_NOOP("TDataDlg", "Vertical") },
        { eD, task.D, length, 1.0, QT_TRANSLATE_NOOP("TDataDlg", "Distance") },
        { eA, task.A, 1.0, 1.0, QT_TRANSLATE_NOOP("TDataDlg", "Asymmetry") },
        { eL, task.LoadKg, 1.0, weight, QT_TRANSLATE_NOOP("TDataDlg", "Load") },
    };
    bool all = true;
    for (const auto& field : fields) {
        if (showsWrittenText(field.edit))
            continue;
        const std::optional<float> value = FieldValue(field.edit, field.multiplier, field.divisor);
        if (value) {
            field.target = *value;
            continue;
        }
        // The target keeps its earlier value, and a later good box does not turn the result back
        // to true.
        all = false;
        if (!failed(field.name))
            return false;
    }
    return all;
}

void TDataDlg::Button1Click()
{
    // A failed read does not end the computation, which goes on with the stored values of the
    // boxes that were not read.
    ReadValues();
    ComputeLimit(LiftTask);
    // A load equal to the limit is already red: 20 against 20 is red, 19.9 against 20 green.
    Panel1->setFontColor(LiftTask.LoadKg >= LiftTask.Limit ? clRed : clGreen);
    const std::optional<double> index = LiftingIndex(LiftTask.LoadKg, LiftTask.Limit);
    // There may be no index to show, in which case a fixed text takes the number's place.
    const QString indexText
        = index ? DisplayNumber(*index, 4, 2) : ToQString(UndefinedNumberText);
    Panel1->setCaption(
        tr("RWL = %1;  LI = %2").arg(DisplayNumber(LiftTask.Limit, 4, 1), indexText));
    // Optional, and called last, when the task and the panel both hold the new results.
    if (OnComputed)
        OnComputed();
}

TLiftTask TDataDlg::TypedValues(QStringList* unreadable) const
{
    // Works on a copy, so the values typed so far can be looked at without changing the task or
    // the form.
    TLiftTask task = LiftTask;
    readFields(task, [unreadable](const char* field) {
        // The list may be null when the caller does not need the names. They are appended to what
        // it already holds, and returning true lets every bad box be named; each of those keeps
        // the task's value in the copy.
        if (unreadable)
            unreadable->append(tr(field));
        return true;
    });
    return task;
}

void TDataDlg::rgUnitsClick()
{
    // A failed read leaves fields in the old units; switching now would make the next read
    // take them in the new ones. Keep the unit in force instead.
    if (!ReadValues()) {
        rgUnits->setItemIndex(LiftTask.MetricUnits ? 0 : 1);
        return;
    }
    // Any index other than 1 means metric. The flag changes only after the read above, and
    // ShowValues then rewrites the boxes: a stored 25.4 cm goes from 25.4 to 10 in the box and
    // remains 25.4 in the task.
    LiftTask.MetricUnits = rgUnits->itemIndex() != 1;
    setUnitCaptions();
    ShowValues();
}

void TDataDlg::setUnitCaptions()
{
    const bool metric = LiftTask.MetricUnits;
    lHor->setCaption(
        metric ? tr("Horizontal (cm)") : tr("Horizontal (in)"));
    lVert->setCaption(metric ? tr("Vertical (cm)") : tr("Vertical (in)"));
    lDist->setCaption(metric ? tr("Distance (cm)") : tr("Distance (in)"));
    lLoad->setCaption(metric ? tr("Load (kg)") : tr("Load (lb)"));
}

// Changes the flag and the visible fields only; the boxes are not read and the limit is not
// computed again.
void TDataDlg::rgYearClick()
{
    LiftTask.Model1991 = rgYear->itemIndex() == 1;
    showGuideline();
}

// The asymmetry and coupling fields belong to the 1991 equation only.
void TDataDlg::showGuideline()
{
    // Hiding a field keeps its text and the stored value, so both are there again on switching
    // back.
    const bool revised = LiftTask.Model1991;
    eA->setVisible(revised);
    Label4->setVisible(revised);
    cbCF->setVisible(revised);
    Label7->setVisible(revised);
}

void TDataDlg::setHelp(const QString& text) { Descr->setPlainText(text); }

// Remembers the untranslated text so that retranslate can show it in a new language. Only the
// pointer is kept, so the text must be a constant that outlives the form; the QString overload
// remembers nothing.
void TDataDlg::setHelp(const char* text)
{
    m_help = text;
    setHelp(tr(text));
}

void TDataDlg::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Renews captions and names without touching the numbers in the boxes, so typed values survive a
// change of language.
void TDataDlg::retranslate()
{
    setWindowTitle(tr("Edit Lift Parameters"));
    Label4->setCaption(tr("Asymmetry (deg)"));
    Label5->setCaption(tr("Frequency (lifts /min)"));
    Label6->setCaption(tr("Duration (hr)"));
    Label7->setCaption(tr("Coupling Factor"));
    setUnitCaptions();
    rgYear->setTitle(tr("Guideline"));
    rgUnits->setTitle(tr("Units of Measure"));
    // The buttons keep their positions, since rgUnitsClick takes button 1 for the non-metric
    // units.
    rgUnits->button(0)->setText(tr("metric"));
    rgUnits->button(1)->setText(tr("empirial"));
    const QStringList couplings { tr("Good"), tr("Fair"), tr("Poor") };
    // Items are renamed, not refilled, so the indexes keep their meaning. The other two lists are
    // filled from fixed labels that are not translated.
    for (int i = 0; i < couplings.size() && i < cbCF->count(); ++i)
        cbCF->setItemText(i, couplings[i]);
    Button1->setText(tr("Compute"));
    Descr->setAccessibleName(tr("Help"));
    // Null until a help text has first been set, which happens when the form is activated.
    if (m_help)
        setHelp(m_help);
}

// Entering a field and clicking its label lead to the same text through separate handlers, so a
// change of help has to be made in both.
void TDataDlg::eHEnter() { setHelp(HorizontalHelp); }
void TDataDlg::lHorClick() { setHelp(HorizontalHelp); }
void TDataDlg::eVEnter() { setHelp(VerticalHelp); }
void TDataDlg::lVertClick() { setHelp(VerticalHelp); }
void TDataDlg::eDEnter() { setHelp(DistanceHelp); }
void TDataDlg::lDistClick() { setHelp(DistanceHelp); }
void TDataDlg::eAEnter() { setHelp(AsymmetryHelp); }
void TDataDlg::Label4Click() { setHelp(AsymmetryHelp); }
void TDataDlg::cbFreqEnter() { setHelp(FrequencyHelp); }
void TDataDlg::Label5Click() { setHelp(FrequencyHelp); }
void TDataDlg::cbDurEnter() { setHelp(DurationHelp); }
void TDataDlg::Label6Click() { setHelp(DurationHelp); }
void TDataDlg::cbCFEnter() { setHelp(CouplingHelp); }
void TDataDlg::Label7Click() { setHelp(CouplingHelp); }
// Serves both the label's click and the load box's focus.
void TDataDlg::lLoadClick() { setHelp(LoadHelp); }
