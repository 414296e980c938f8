/*
 * Shows the two ends of a lift side by side and writes what the user edits back to the shared
 * document. Data runs in a circle: a click or a finished edit changes the document, changed() has
 * the main window recompute or redraws this window alone, and refresh() fills the controls again
 * from computedEnds(). The m_refreshing flag keeps the handlers quiet while refresh() is writing
 * to the controls. The controls must exist before retranslate() or refresh() runs, and a hidden
 * window skips the document's signals, so it is refreshed before it is shown. EndsStatusText gives
 * the same comparison as one line of text.
 */
#include "OriginDestinationWindow.h"

#include "TaskStatus.h"
#include "document/AssessmentDocument.h"
#include "model/Decimal.h"
#include "model/FloatConv.h"
#include "model/TaskCheck.h"
#include "model/Units.h"
#include "platform/Numbers.h"
#include "platform/ScreenFit.h"
#include "platform/Text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The positions are the input index used throughout: the row of an edit field, the argument of
// InputEdited and the order of both InputNames arrays. Reordering one without the others would
// write a value to the wrong input.
constexpr std::array<LiftFactor, 3> Inputs = { LiftFactor::H, LiftFactor::V, LiftFactor::A };
// The position is the column index e of eInputs and lResults: 0 for the origin, 1 for the
// destination.
constexpr std::array<LiftEnd, 2> EndsInOrder = { LiftEnd::Origin, LiftEnd::Destination };

// An index that cannot be formed arrives as an empty optional and is shown as the text for an
// undefined number, so callers need no case of their own.
QString IndexText(const TLiftTask& t)
{
    const std::optional<double> index = LiftingIndex(t.LoadKg, t.Limit);
    return index ? DisplayNumber(*index, 0, 2) : ToQString(UndefinedNumberText);
}

// Inputs 0 and 1 (H and V) are lengths and follow the unit system; input 2 (A) is an angle and is
// never converted.
bool IsLength(int input) { return input < 2; }

} // namespace

QString EndsStatusText(const ComputedEnds& ends, LiftEnd viewsShow)
{
    if (!ends.Destination)
        return {};
    const QString shown = QCoreApplication::translate("OriginDestinationWindow", "views: %1").arg(ToQString(LiftEndTitle(viewsShow)));
    // Comes before the two indexes are written, because a destination the guideline ignores has no
    // part in the comparison.
    if (!ends.destinationUsed())
        return QCoreApplication::translate("OriginDestinationWindow", "Destination not used by the 1981 guideline · %1").arg(shown);
    const auto part = [&](LiftEnd end) {
        return (ends.Governing == end
                ? QCoreApplication::translate("OriginDestinationWindow", "%1 LI %2 (governs)")
                : QCoreApplication::translate("OriginDestinationWindow", "%1 LI %2"))
            .arg(ToQString(LiftEndTitle(end)), IndexText(ends.at(end)));
    };
    return part(LiftEnd::Origin) + QStringLiteral(" · ") + part(LiftEnd::Destination)
        + QStringLiteral(" · ") + shown;
}

// Qt::Window makes this a top-level window although it has a parent, which still owns it.
OriginDestinationWindow::OriginDestinationWindow(
    AssessmentDocument& document, MainWindowLink main, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_document(document)
    , m_main(std::move(main))
{
    setObjectName(QStringLiteral("OriginDestinationWindow"));
    createControls();
    retranslate();
    // A hidden window does no work here; ShowBesideMainWindow makes up for what was skipped by
    // refreshing before it shows.
    m_document.ResultsChanged.connect([this] {
        if (isVisible())
            refresh();
    });
    m_document.Replaced.connect([this] {
        if (isVisible())
            refresh();
    });
    refresh();
}

void OriginDestinationWindow::createControls()
{
    auto* grid = new QGridLayout;
    m_originHeading = new QLabel(this);
    grid->addWidget(m_originHeading, 0, 1);
    cbDestination = new QCheckBox(this);
    cbDestination->setObjectName(QStringLiteral("cbDestination"));
    grid->addWidget(cbDestination, 0, 2);
    // These names also go into the object names, such as eHOrigin, so they stay untranslated.
    static constexpr const char* InputNames[] = { "H", "V", "A" };
    for (int input = 0; input < 3; ++input) {
        grid->addWidget(new QLabel(QLatin1String(InputNames[input]), this), input + 1, 0);
        for (int e = 0; e < 2; ++e) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("e%1%2").arg(QLatin1String(InputNames[input]),
                e == 0 ? QStringLiteral("Origin") : QStringLiteral("Destination")));
            // editingFinished comes on Enter or when the field loses focus, so a half-typed number
            // is not taken. The loop variables are captured by value, since they are gone when the
            // signal arrives.
            connect(edit, &QLineEdit::editingFinished, this,
                [this, e, input] { InputEdited(EndsInOrder[e], input); });
            eInputs[e][input] = edit;
            grid->addWidget(edit, input + 1, e + 1);
        }
    }
    cbControl = new QCheckBox(this);
    cbControl->setObjectName(QStringLiteral("cbControl"));
    grid->addWidget(cbControl, 4, 0, 1, 3);
    static constexpr const char* ResultNames[]
        = { "HM", "VM", "DM", "AM", "FM", "CM", "Limit", "LI", "" };
    // Rows 0 to 4 hold the headings, the three inputs and the control switch, so result r stands
    // in row r + 5: LI, r = 7, is in row 12. The order must match the indexes refresh() writes to:
    // 0 to 5 multipliers, 6 limit, 7 index, 8 the end's part.
    for (int r = 0; r < 9; ++r) {
        auto* name = new QLabel(QLatin1String(ResultNames[r]), this);
        if (r == 6)
            m_limitName = name; // a word, the others symbols
        if (r == 7)
            m_indexName = name; // LI is not LI in every language
        grid->addWidget(name, r + 5, 0);
        for (int e = 0; e < 2; ++e) {
            auto* label = new QLabel(this);
            // Built from the fixed names, not the visible ones, so the object names stay the same
            // in every language. The ninth name is empty, which leaves lOrigin and lDestination
            // for the row with the end's part.
            label->setObjectName(QStringLiteral("l%1%2").arg(QLatin1String(ResultNames[r]),
                e == 0 ? QStringLiteral("Origin") : QStringLiteral("Destination")));
            lResults[e][r] = label;
            grid->addWidget(label, r + 5, e + 1);
        }
    }

    auto* show = new QHBoxLayout;
    m_showIn = new QLabel(this);
    show->addWidget(m_showIn);
    rbShowOrigin = new QRadioButton(this);
    rbShowOrigin->setObjectName(QStringLiteral("rbShowOrigin"));
    rbShowDestination = new QRadioButton(this);
    rbShowDestination->setObjectName(QStringLiteral("rbShowDestination"));
    auto* group = new QButtonGroup(this);
    group->addButton(rbShowOrigin);
    group->addButton(rbShowDestination);
    show->addWidget(rbShowOrigin);
    show->addWidget(rbShowDestination);
    show->addStretch();

    bSetD = new QPushButton(this);
    bSetD->setObjectName(QStringLiteral("bSetD"));
    lVerdict = new QLabel(this);
    lVerdict->setObjectName(QStringLiteral("lVerdict"));
    lVerdict->setWordWrap(true);
    tbCheck = new QTextBrowser(this);
    tbCheck->setObjectName(QStringLiteral("tbCheck"));

    // clicked is sent for the user's action and not for setChecked(), so refresh() can set the
    // boxes and radio buttons without starting an edit.
    connect(cbDestination, &QCheckBox::clicked, this, &OriginDestinationWindow::DestinationClick);
    connect(cbControl, &QCheckBox::clicked, this, &OriginDestinationWindow::ControlClick);
    connect(rbShowOrigin, &QRadioButton::clicked, this, [this] { ShowInViews(LiftEnd::Origin); });
    connect(rbShowDestination, &QRadioButton::clicked, this,
        [this] { ShowInViews(LiftEnd::Destination); });
    connect(bSetD, &QPushButton::clicked, this, &OriginDestinationWindow::SetDFromEnds);

    auto* layout = new QVBoxLayout(ScrollableContents(*this));
    layout->addLayout(grid);
    layout->addLayout(show);
    layout->addWidget(bSetD, 0, Qt::AlignLeft);
    layout->addWidget(lVerdict);
    // The stretch of 1 gives the spare height to the findings, the part whose length varies most.
    layout->addWidget(tbCheck, 1);
    resize(420, 620);
}

void OriginDestinationWindow::retranslate()
{
    setWindowTitle(tr("Origin and Destination"));
    m_originHeading->setText(tr("Origin"));
    cbDestination->setText(tr("Destination"));
    cbDestination->setToolTip(tr("Where the load is set down: its own H, V and A; the load, "
                                 "frequency, duration, coupling and D are shared."));
    static constexpr const char* InputNames[] = { "H", "V", "A" };
    // The row and column labels are not attached to the fields, so each field gets a full name for
    // screen readers, such as "Origin H".
    for (int e = 0; e < 2; ++e)
        for (int input = 0; input < 3; ++input)
            eInputs[e][input]->setAccessibleName(
                tr("%1 %2", "an end and an input, as \"Origin H\"")
                    .arg(ToQString(LiftEndTitle(EndsInOrder[e])), QLatin1String(InputNames[input])));
    cbControl->setText(tr("Significant control at the destination"));
    cbControl->setToolTip(tr("The worker re-grasps the load at the destination, holds it there "
                             "momentarily, or positions or guides it: both ends are computed and "
                             "the one with the greater LI governs."));
    m_limitName->setText(tr("Limit"));
    m_indexName->setText(tr("LI"));
    m_showIn->setText(tr("Show in the views:"));
    rbShowOrigin->setText(tr("Origin"));
    rbShowDestination->setText(tr("Destination"));
    bSetD->setText(tr("Set D From the Ends"));
    // Units, limit patterns, the verdict and the findings are translated inside refresh(), so they
    // would stay in the old language without this call.
    refresh();
}

// Qt sends LanguageChange when a translator is installed or removed, which lets an open window
// change language in place.
void OriginDestinationWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Rewrites the whole window from the document and changes nothing in it. It has no early return,
// so m_refreshing is sure to be cleared at the end; keep it that way, or the handlers would ignore
// the user from then on.
void OriginDestinationWindow::refresh()
{
    // Disabling a field that has the focus can make it send editingFinished, which would store a
    // value in the middle of the redraw; InputEdited returns at once while this is set.
    m_refreshing = true;
    const ComputedEnds ends = m_document.computedEnds();
    const bool metric = ends.Origin.MetricUnits;
    const bool given = ends.Destination.has_value();
    cbDestination->setChecked(given);
    cbControl->setChecked(m_document.Ends.SignificantControl);
    const LiftEnd shown = m_document.viewsShow();
    rbShowOrigin->setChecked(shown == LiftEnd::Origin);
    rbShowDestination->setChecked(shown == LiftEnd::Destination);
    rbShowDestination->setEnabled(given);
    bSetD->setEnabled(given);

    for (int e = 0; e < 2; ++e) {
        const bool present = e == 0 || given;
        // The destination's task is fetched even when none is given. Its numbers then stay unseen,
        // because each text below depends on present.
        const TLiftTask& t = ends.at(EndsInOrder[e]);
        const float values[] = { t.H, t.V, t.A };
        for (int input = 0; input < 3; ++input) {
            QLineEdit* edit = eInputs[e][input];
            edit->setEnabled(present);
            // Lengths are kept in centimetres and divided for display in inches: 25.4 is shown as
            // 10. Rounding back to float before the shortest form is made keeps the digits of the
            // double division out of the field.
            const double shownValue = IsLength(input) && !metric ? values[input] / CmPerInch
                                                                 : double(values[input]);
            edit->setText(present ? ToQString(FormatShortest(RoundToFloat(shownValue), "."))
                                  : QString());
            edit->setPlaceholderText(IsLength(input) ? (metric ? tr("cm") : tr("in")) : tr("deg"));
        }
        const float multipliers[] = { t.HM, t.VM, t.DM, t.AM, t.FM, t.CM };
        for (int r = 0; r < 6; ++r)
            lResults[e][r]->setText(present ? DisplayNumber(multipliers[r], 0, 2) : QString());
        // The limit is kept in kilograms, so 10 kg reads "RWL 22.05 lb" in US units. The 1991
        // model calls it RWL, the other AL.
        const double limit = metric ? t.Limit : t.Limit * LbPerKg;
        // QT_TR_NOOP only marks the patterns for the translation tools; the lookup happens in
        // tr(limitPattern) below.
        const char* limitPattern = t.Model1991 ? (metric ? QT_TR_NOOP("RWL %1 kg") : QT_TR_NOOP("RWL %1 lb"))
                                               : (metric ? QT_TR_NOOP("AL %1 kg") : QT_TR_NOOP("AL %1 lb"));
        lResults[e][6]->setText(present ? tr(limitPattern).arg(DisplayNumber(limit, 0, 2)) : QString());
        lResults[e][7]->setText(present ? IndexText(t) : QString());
        // Stays empty when there is no destination to compare with, and for an origin that does
        // not govern. A destination that does not govern is marked as information, so its LI is
        // not taken for the result.
        QString part;
        if (present && given) {
            if (!ends.destinationUsed())
                part = e == 0 ? tr("governs") : tr("not used by the 1981 guideline");
            else if (ends.Governing == EndsInOrder[e])
                part = tr("governs");
            else if (e == 1)
                part = tr("for information");
        }
        lResults[e][8]->setText(part);
    }

    QString verdict;
    // The order matters: a missing destination is settled first, then one the guideline ignores,
    // so ends.Governing is named only where two ends really compete.
    if (!given)
        verdict = tr("No destination: the origin is the task.");
    else if (!ends.destinationUsed())
        verdict = tr("The 1981 guideline does not use the destination.");
    else
        verdict = (ends.SignificantControl
                          ? tr("With significant control the end with the greater LI governs: %1 governs.")
                          : tr("Without significant control the origin governs: %1 governs."))
                      .arg(ToQString(LiftEndTitle(ends.Governing)));
    lVerdict->setText(verdict);

    // The Task Check of each end, the governing end first.
    QString html;
    for (const EndCheck& c :
        CheckEnds(ends, metric, QLocale().decimalPoint().toStdString())) {
        // Titles and messages are plain text put into HTML; unescaped, a "<" in a finding would be
        // read as the start of a tag.
        html += QStringLiteral("<h3>%1</h3>").arg(ToQString(LiftEndTitle(c.end)).toHtmlEscaped());
        if (c.check.findings.empty())
            html += tr("<p>No findings</p>");
        for (const TaskFinding& f : c.check.findings)
            html += QStringLiteral("<p>%1: %2</p>")
                        .arg(QString::fromStdString(SeverityTitle(f.severity)).toHtmlEscaped(),
                            QString::fromStdString(f.message).toHtmlEscaped());
        html += QStringLiteral("<p>") + tr("Limiting: %1").arg(LimitingText(c.check).toHtmlEscaped())
            + QStringLiteral("</p>");
        // Present only for some checks. The five values are joined into one line, in the order H,
        // V, D, A and load.
        if (c.check.toReachLimit) {
            const ReachLimit& r = *c.check.toReachLimit;
            QStringList values;
            for (const ReachValue* v : { &r.h, &r.v, &r.d, &r.a, &r.load })
                values << QString::fromStdString(v->text).toHtmlEscaped();
            html += QStringLiteral("<p>") + tr("To reach the limit: %1").arg(values.join(QStringLiteral("; ")))
                + QStringLiteral("</p>");
        }
    }
    tbCheck->setHtml(html);
    m_refreshing = false;
}

// The single way out for edits. Pass true when the task the views hold has changed, so that they
// are recomputed; this window then follows through ResultsChanged. Without a main window link it
// redraws itself instead. The document is told of the change last, in both cases.
void OriginDestinationWindow::changed(bool recordChanged)
{
    if (recordChanged && m_main.showTask)
        m_main.showTask(); // recomputes, repaints and says ResultsChanged
    else
        refresh();
    m_document.Changed();
}

void OriginDestinationWindow::DestinationClick(bool given)
{
    if (m_refreshing)
        return;
    // The test for an existing destination keeps a repeated click from overwriting values already
    // entered. A new end does not touch the task on view, hence changed(false).
    if (given && !m_document.Ends.Destination) {
        // A new destination starts where the origin is; the user moves it from there.
        const TLiftTask origin = m_document.originTask();
        m_document.Ends.Destination = LiftDestination { origin.H, origin.V, origin.A };
        changed(false);
    } else if (!given && m_document.ends().Destination) {
        // Read before the views are switched, since afterwards viewsShow() would say origin and
        // the main window would not be asked to repaint.
        const bool shown = m_document.viewsShow() == LiftEnd::Destination;
        // The views must leave the destination before it is removed, or they would be showing an
        // end that no longer exists.
        m_document.showInViews(LiftEnd::Origin);
        m_document.Ends.Destination.reset();
        changed(shown);
    }
}

void OriginDestinationWindow::ControlClick(bool on)
{
    if (m_refreshing)
        return;
    m_document.Ends.SignificantControl = on;
    // The switch decides which end governs but alters neither end's inputs, so the task on view
    // stands.
    changed(false);
}

// Changes what is looked at, not the assessment, so m_document.Changed() is not called here.
void OriginDestinationWindow::ShowInViews(LiftEnd end)
{
    if (m_refreshing || end == m_document.viewsShow())
        return;
    // What is typed in the Dialog View belongs to the end shown until now.
    if (m_main.readTypedTask && !m_main.readTypedTask()) {
        // The click has already moved the radio button; since the typed values were refused, this
        // puts it back to the end still shown.
        refresh();
        return;
    }
    m_document.showInViews(end);
    if (m_main.showTask)
        m_main.showTask();
    // Needed when there is no showTask to bring the new state back through ResultsChanged.
    refresh();
}

void OriginDestinationWindow::SetDFromEnds()
{
    const TaskEnds ends = m_document.ends();
    if (!ends.Destination)
        return;
    // The origin is asked for by name because the views, and the task they hold, may be on the
    // destination.
    const TLiftTask origin = m_document.originTask();
    m_document.LiftTask.D = RoundToFloat(TravelBetweenEnds(origin.V, ends.Destination->V));
    // D is shared by both ends, so the task on view changes whichever end it is.
    changed(true);
}

// The end must exist: a destination field is enabled only while there is a destination, and the
// comparison below reads it without a test.
bool OriginDestinationWindow::InputEdited(LiftEnd end, int input)
{
    if (m_refreshing)
        return true;
    QLineEdit* edit = eInputs[end == LiftEnd::Origin ? 0 : 1][input];
    const std::optional<double> value = ReadNumber(edit->text().trimmed());
    const bool metric = m_document.LiftTask.MetricUnits;
    // An entry in inches is converted before it is stored, so 10 becomes 25.4. Text that is no
    // number and a value FiniteFloat does not accept both leave this empty and are refused alike.
    const std::optional<float> stored = value
        ? FiniteFloat(IsLength(input) && !metric ? *value * CmPerInch : *value)
        : std::nullopt;
    if (!stored) {
        edit->setToolTip(tr("Not a number: the value was not taken."));
        // The rejected text stays, selected, so the next keystroke replaces it; the document keeps
        // its old value.
        edit->selectAll();
        return false;
    }
    edit->setToolTip(QString());
    const TLiftTask origin = m_document.originTask();
    const TaskEnds ends = m_document.ends();
    const float before = end == LiftEnd::Origin
        ? (input == 0 ? origin.H : input == 1 ? origin.V : origin.A)
        : (input == 0 ? ends.Destination->H : input == 1 ? ends.Destination->V : ends.Destination->A);
    // Leaving a field without changing it also ends here, so tabbing through the window does not
    // count as a change to the document.
    if (before == *stored)
        return true;
    m_document.setEndInput(end, Inputs[size_t(input)], *stored);
    // Editing the destination while the views show the origin redraws this window alone; editing
    // the end on view recomputes the main window too.
    changed(end == m_document.viewsShow());
    return true;
}

// Also serves a window that is already open: show() then does nothing, and the last two calls
// bring it forward.
void OriginDestinationWindow::ShowBesideMainWindow()
{
    refresh();
    show();
    raise();
    activateWindow();
}

void OriginDestinationWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window is placed on its first showing only, so it later reappears where the user left
    // it. Without a main window m_placed stays false and a later showing can still place it.
    if (m_placed || !m_main.window)
        return;
    m_placed = true;
    FitToScreen(*this, size(), m_main.window);
}
