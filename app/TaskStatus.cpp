/*
 * Turns the check of a lifting task into short sentences, severities and colours, and shows them
 * in a status bar whose labels shorten to the width they get. A record enters through showTask,
 * which takes the single-record path or, when the followed document has a destination, the path
 * for both ends. Each path computes the check, lets showCheck fill the limiting factor and the
 * findings, then sets the verdict. Both paths keep the bytes of the last record, the number style
 * and the palette in the same members, so an unchanged repaint returns early. Two flags say which
 * path those bytes belong to; showCheck clears both, so a path raises its own flag only after its
 * labels are filled.
 */
#include "TaskStatus.h"

#include "document/AssessmentDocument.h"
#include "model/Verdict.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <QFrame>
#include <QLocale>
#include <QPalette>

#include <cstring>
#include <type_traits>

// The separator is read from the default locale on each call, so a changed locale shows in the
// next check without anything to reset here.
TaskCheck CheckForDisplay(const TLiftTask& task)
{
    const std::string separator = QLocale().decimalPoint().toStdString();
    return CheckTask(task, task.MetricUnits, separator);
}

// `check` must be the check of this same `task`: the verdict is judged from the pair, and the line
// is then built from that verdict and the task.
DisplayedVerdict VerdictForDisplay(const TLiftTask& task, const TaskCheck& check)
{
    const std::string separator = QLocale().decimalPoint().toStdString();
    const TaskVerdict verdict = JudgeTask(task, check);
    DisplayedVerdict shown;
    shown.line = QString::fromStdString(VerdictLine(verdict, task, task.MetricUnits, separator));
    switch (verdict.verdict) {
    case Verdict::Nominal:
    case Verdict::BelowAl:
        shown.severity = FindingSeverity::Info;
        break;
    case Verdict::Above1:
    case Verdict::AlToMpl:
        shown.severity = FindingSeverity::Warning;
        break;
    // Takes every verdict not named above, NotAssessable among them, so a value added to the enum
    // shows as a limit until it gets a case of its own.
    default:
        shown.severity = FindingSeverity::Limit;
        break;
    }
    return shown;
}

// Needs at least one check, since front() is read without a test. The end judged is the one the
// verdict names, or the governing end where it names none.
DisplayedVerdict VerdictForDisplay(const ComputedEnds& ends)
{
    const std::string separator = QLocale().decimalPoint().toStdString();
    const bool metric = ends.Origin.MetricUnits;
    const std::vector<EndCheck> checks = CheckEnds(ends, metric, separator);
    const TaskVerdict verdict = JudgeEnds(ends, checks);
    const LiftEnd end = verdict.end.value_or(ends.Governing);
    // A starting value from the first check, so there is a result even if no check carries `end`;
    // the loop replaces it with the pairing of task and check for the same end.
    DisplayedVerdict shown = VerdictForDisplay(ends.at(end), checks.front().check);
    for (const EndCheck& c : checks)
        if (c.end == end)
            shown = VerdictForDisplay(ends.at(end), c.check);
    // The title goes in front only when the verdict itself names an end; a fallback to the
    // governing end leaves the line bare. Passing both strings to one arg() call fills them in a
    // single pass, so a percent sign with a digit in the line is not taken for a placeholder.
    if (verdict.end)
        shown.line = QCoreApplication::translate("TaskStatusBar", "%1: %2", "an end and its verdict")
                         .arg(QString::fromStdString(LiftEndTitle(*verdict.end)), shown.line);
    return shown;
}

QColor SeverityColor(FindingSeverity severity, const QPalette& palette)
{
    // Amber and red dark enough to read on a light window, light enough on a dark one.
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    // Lightness runs from 0 to 255, so a white window (255) gets the dark amber 160, 90, 0 and a
    // window of grey 32 the light one 255, 190, 80. Information keeps the palette's own text
    // colour.
    switch (severity) {
    case FindingSeverity::Warning:
        return dark ? QColor(255, 190, 80) : QColor(160, 90, 0);
    case FindingSeverity::Limit:
        return dark ? QColor(255, 110, 110) : QColor(200, 0, 0);
    default:
        return palette.color(QPalette::WindowText);
    }
}

QString LimitingText(const TaskCheck& check)
{
    // A multiplier of 1 leaves the limit as it is, so naming it as limiting would mislead. At 0.88
    // the check's own text is returned instead.
    if (check.limiting.value >= 1.0f)
        return QCoreApplication::translate("TaskStatusBar", "No multiplier lowers the limit: each is 1");
    return ToQString(check.limiting.text);
}

QString FindingsSummary(const TaskCheck& check)
{
    // Null when there are no findings, so this test must stay ahead of the lines that read the
    // severity and message.
    const TaskFinding* most = check.mostSevere();
    if (!most)
        return QCoreApplication::translate("TaskStatusBar", "No findings");
    const QString severity = QString::fromStdString(SeverityTitle(most->severity));
    const QString sentence = QString::fromStdString(most->message);
    if (check.findings.size() == 1)
        return QCoreApplication::translate("TaskStatusBar", "1 finding (%1): %2").arg(severity, sentence);
    return QCoreApplication::translate("TaskStatusBar", "%1 findings, most severe (%2): %3")
        .arg(QString::number(check.findings.size()), severity, sentence);
}

ElidedLabel::ElidedLabel(QWidget* parent)
    : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // An explicit minimum overrides the label's minimum size hint, which follows its text; 0 would
    // count as unset and let a long text hold the window wide.
    setMinimumWidth(1);
    // Sentences may hold signs such as "<=", which must be shown as they are and not be tried as
    // rich text.
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setFullText(const QString& text)
{
    // Every repaint shows the check again; the same text needs no new layout or announcement.
    if (text == m_fullText && !text.isEmpty())
        return;
    m_fullText = text;
    setToolTip(text);
    setAccessibleName(text);
    // The size hint follows the whole text, so the layout must hear of a change even when the
    // shortened text on screen stays the same. If the layout then changes the width, resizeEvent
    // shortens again.
    updateGeometry();
    elide();
}

// Measures the whole text and not the one shown; otherwise a label once shortened would ask only
// for its shortened width and never grow back.
QSize ElidedLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    // The width at which elidedText keeps the whole text, a few pixels past its advance.
    int width = fontMetrics().horizontalAdvance(m_fullText);
    // Widens a pixel at a time until nothing is cut, at most 8 times so it always ends. With an
    // advance of 200 and a text that first survives at 202, two rounds give 202.
    for (int more = 0; more < 8 && fontMetrics().elidedText(m_fullText, Qt::ElideRight, width) != m_fullText; ++more)
        ++width;
    return QSize(width + m.left() + m.right() + 2 * margin(),
        QLabel::sizeHint().height());
}

// Setting the text from here does not start a cycle of layouts over the width, because the width
// asked for depends on the whole text alone.
void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

// Three outcomes: the whole text if it fits, else the short text, itself cut if need be, else the
// whole text cut where there is no short one.
void ElidedLabel::elide()
{
    // Margins wider than the label would make the width negative.
    const int room = std::max(0, contentsRect().width());
    // Whole where it fits as elidedText measures it (the last glyph's overhang counts there).
    const QString whole = fontMetrics().elidedText(m_fullText, Qt::ElideRight, room);
    setText(whole == m_fullText || m_shortText.isEmpty()
            ? whole
            : fontMetrics().elidedText(m_shortText, Qt::ElideRight, room));
}

TaskStatusBar::TaskStatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    setObjectName(QStringLiteral("TaskStatus"));
    Limiting = new ElidedLabel(this);
    Limiting->setObjectName(QStringLiteral("TaskStatusLimiting"));
    Findings = new ElidedLabel(this);
    Findings->setObjectName(QStringLiteral("TaskStatusFindings"));
    // The limiting factor keeps its whole text where it can; the findings take the rest.
    Findings->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    VerdictLabel = new ElidedLabel(this);
    VerdictLabel->setObjectName(QStringLiteral("TaskStatusVerdict"));
    auto* verdictSeparator = new QFrame(this);
    verdictSeparator->setFrameShape(QFrame::VLine);
    verdictSeparator->setFrameShadow(QFrame::Sunken);
    // The order of these calls is the order from left to right. Only the findings get a stretch
    // factor, so spare width goes to them.
    addWidget(VerdictLabel);
    addWidget(verdictSeparator);
    addWidget(Limiting);
    addWidget(separator);
    addWidget(Findings, 1);
}

void TaskStatusBar::showTask(const TLiftTask& task)
{
    // The record compares by its bytes: equal bytes are equal fields, to the bit (a padding
    // byte that differs only checks the record again).
    static_assert(std::is_trivially_copyable_v<TLiftTask>);
    // The path for both ends makes its own comparison, because its labels also depend on the
    // document's other end and on which end the views show.
    if (m_document && m_document->ends().Destination) {
        showEnds(task);
        return;
    }
    const uint64_t style = DisplayNumberStyle();
    const qint64 colours = palette().cacheKey();
    // The number style and palette count as well as the bytes: the same record needs new texts
    // after a change of separator and new colours after a change of theme.
    if (m_shown && std::memcmp(m_shownTask.data(), &task, sizeof task) == 0
        && style == m_shownStyle && colours == m_shownPalette)
        return;
    const TLiftTask computed = ComputedCopy(task);
    const TaskCheck check = CheckForDisplay(computed);
    showCheck(check);
    showVerdict(computed, check);
    // Keeps the bytes of the record as handed in, not of the computed copy, since the next call
    // compares its own argument with them. This must follow showCheck, which clears m_shown.
    std::memcpy(m_shownTask.data(), &task, sizeof task);
    m_shownStyle = style;
    m_shownPalette = colours;
    m_shown = true;
}

void TaskStatusBar::showEndsVerdict(const ComputedEnds& ends)
{
    if (!ends.destinationUsed())
        return;
    const DisplayedVerdict verdict = VerdictForDisplay(ends);
    VerdictLabel->setShortText(ShortEndsVerdictText(ends));
    VerdictLabel->setFullText(verdict.line);
    QPalette palette = VerdictLabel->palette();
    // The colour is picked from the bar's palette, not the label's. The label's text colour is the
    // last severity set on it, so a red label asked for the information colour would stay red.
    palette.setColor(QPalette::WindowText, SeverityColor(verdict.severity, this->palette()));
    VerdictLabel->setPalette(palette);
    m_shown = false; // the record's own verdict is no longer shown
}

// `task` is the computed record and `check` its check. The long and short forms are both judged
// from this pair, so they agree at any width.
void TaskStatusBar::showVerdict(const TLiftTask& task, const TaskCheck& check)
{
    const DisplayedVerdict verdict = VerdictForDisplay(task, check);
    VerdictLabel->setShortText(ShortVerdictText(task, check));
    VerdictLabel->setFullText(verdict.line);
    QPalette palette = VerdictLabel->palette();
    palette.setColor(QPalette::WindowText, SeverityColor(verdict.severity, this->palette()));
    VerdictLabel->setPalette(palette);
}

// Leaves the verdict label alone; a caller that wants the verdict to match sets it afterwards.
void TaskStatusBar::showCheck(const TaskCheck& check)
{
    m_shown = false; // what showTask() showed last is no longer shown
    m_endsShown = false;
    Limiting->setShortText(ShortLimitingText(check));
    Limiting->setFullText(QCoreApplication::translate("TaskStatusBar", "Limiting: %1").arg(LimitingText(check)));
    Findings->setShortText(ShortFindingsText(check));
    Findings->setFullText(FindingsSummary(check));
    const TaskFinding* most = check.mostSevere();
    QPalette palette = Findings->palette();
    palette.setColor(QPalette::WindowText,
        SeverityColor(most ? most->severity : FindingSeverity::Info, this->palette()));
    Findings->setPalette(palette);
}

// The views' record is the origin unless the views show the destination. If they do, with H 50 in
// the record and 30 in the kept origin, the result has 30 at the origin and 50 at the destination,
// while the record's other fields, edits included, go to the origin.
ComputedEnds EndsWithRecord(const AssessmentDocument& document, const TLiftTask& record)
{
    TaskEnds ends = document.ends();
    TLiftTask origin = record;
    if (document.viewsShow() == LiftEnd::Destination && ends.Destination) {
        // The record holds the destination: its H, V and A are the destination's.
        const TLiftTask kept = document.originTask();
        origin.H = kept.H;
        origin.V = kept.V;
        origin.A = kept.A;
        ends.Destination = LiftDestination { record.H, record.V, record.A };
    }
    return ComputeEnds(origin, ends);
}

std::vector<EndCheck> CheckEndsForDisplay(const ComputedEnds& ends)
{
    return CheckEnds(ends, ends.Origin.MetricUnits, QLocale().decimalPoint().toStdString());
}

DisplayedEndsVerdict EndsVerdictForDisplay(
    const ComputedEnds& ends, const std::vector<EndCheck>& checks)
{
    // The one rule of JudgeEnds, in the status bar's words.
    DisplayedEndsVerdict result;
    // `checks` feeds only this judgement; the displayed line comes from checks made afresh from
    // `ends`. Pass the checks of the same ends, or the two may disagree.
    result.judged = JudgeEnds(ends, checks);
    result.end = result.judged.end.value_or(ends.Governing);
    result.shown = VerdictForDisplay(ends);
    return result;
}

QString EndsRuleSentence(const ComputedEnds& ends)
{
    // Tested first, so the switch for significant control has a say only where the destination is
    // used.
    if (!ends.destinationUsed())
        return QCoreApplication::translate("TaskStatusBar",
            "The 1981 guideline does not use the destination: the origin's "
            "figures are the task's.");
    if (ends.SignificantControl)
        return ends.Governing == LiftEnd::Destination
            ? QCoreApplication::translate("TaskStatusBar",
                "With significant control at the destination, the end with the "
                "greater LI governs: the destination.")
            : QCoreApplication::translate("TaskStatusBar",
                "With significant control at the destination, the end with the "
                "greater LI governs: the origin.");
    return QCoreApplication::translate("TaskStatusBar",
        "Without significant control at the destination, the origin governs; "
        "the destination is shown for information.");
}

QString EndsFindingsSummary(const std::vector<EndCheck>& checks, FindingSeverity* mostSeverity)
{
    int count = 0;
    const TaskFinding* most = nullptr;
    LiftEnd mostEnd = LiftEnd::Origin;
    // If the origin lists two findings and the destination two, and each list includes the travel
    // between the ends, the count is 3: the second check's copy is skipped.
    for (const EndCheck& c : checks) {
        for (const TaskFinding& f : c.check.findings) {
            // The travel between the ends is one finding, listed with each end.
            if (f.code == "D_ENDS_MISMATCH" && &c != &checks.front())
                continue;
            ++count;
            // Strictly greater, so on a tie the earlier finding stays. With the governing end
            // first in `checks`, its finding is the one quoted.
            if (!most || f.severity > most->severity) {
                most = &f;
                mostEnd = c.end;
            }
        }
    }
    // The caller may pass null if it needs only the sentence; without findings it gets Info.
    if (mostSeverity)
        *mostSeverity = most ? most->severity : FindingSeverity::Info;
    if (!most)
        return QCoreApplication::translate("TaskStatusBar", "No findings at either end");
    // The travel finding belongs to neither end, so its code is tested before the end it was met
    // at.
    const QString where = most->code == "D_ENDS_MISMATCH"
        ? QCoreApplication::translate("TaskStatusBar", "between the ends")
        : mostEnd == LiftEnd::Destination
        ? QCoreApplication::translate("TaskStatusBar", "at the destination")
        : QCoreApplication::translate("TaskStatusBar", "at the origin");
    const QString severity = QString::fromStdString(SeverityTitle(most->severity));
    const QString sentence = QString::fromStdString(most->message);
    if (count == 1)
        return QCoreApplication::translate("TaskStatusBar", "1 finding (%1) %2: %3")
            .arg(severity, where, sentence);
    return QCoreApplication::translate(
        "TaskStatusBar", "%1 findings at the two ends, most severe (%2) %3: %4")
        .arg(QString::number(count), severity, where, sentence);
}

void TaskStatusBar::showEnds(const TLiftTask& task)
{
    const uint64_t style = DisplayNumberStyle();
    const qint64 colours = palette().cacheKey();
    const TaskEnds ends = m_document->ends();
    // The ends and the view are compared too: the same record bytes can stand for the other end,
    // or sit beside a changed one.
    if (m_endsShown && std::memcmp(m_shownTask.data(), &task, sizeof task) == 0
        && ends == m_shownEnds && m_document->viewsShow() == m_shownView && style == m_shownStyle
        && colours == m_shownPalette)
        return;
    const ComputedEnds both = EndsWithRecord(*m_document, task);
    const std::vector<EndCheck> checks = CheckEndsForDisplay(both);
    const EndCheck& governing = checks.front();
    // Fills the labels for the governing end alone and clears both flags. The lines below replace
    // those texts when the destination is used, so this call must come first.
    showCheck(governing.check);
    if (both.destinationUsed()) {
        Limiting->setShortText(ShortLimitingText(governing.check, governing.end));
        // The short form of one end's findings would leave the other end's out.
        Findings->setShortText(QString());
        Limiting->setFullText(
            (governing.end == LiftEnd::Destination
                    ? QCoreApplication::translate("TaskStatusBar", "Limiting at the destination: %1")
                    : QCoreApplication::translate("TaskStatusBar", "Limiting at the origin: %1"))
                .arg(LimitingText(governing.check)));
        FindingSeverity most = FindingSeverity::Info;
        Findings->setFullText(EndsFindingsSummary(checks, &most));
        QPalette findingsPalette = Findings->palette();
        findingsPalette.setColor(QPalette::WindowText, SeverityColor(most, this->palette()));
        Findings->setPalette(findingsPalette);
        showEndsVerdict(both);
    } else {
        // With the destination unused, the texts from showCheck stand and the origin's verdict
        // completes them.
        showVerdict(both.Origin, governing.check);
    }
    std::memcpy(m_shownTask.data(), &task, sizeof task);
    m_shownEnds = ends;
    m_shownView = m_document->viewsShow();
    m_shownStyle = style;
    m_shownPalette = colours;
    // Raised last, since showCheck cleared it above; set any earlier, it would be lost and each
    // repaint would check both ends again.
    m_endsShown = true;
}

// No new layout is asked for here, as the size hint and tooltip depend on the whole text only.
void ElidedLabel::setShortText(const QString& text)
{
    if (text == m_shortText)
        return;
    m_shortText = text;
    elide();
}

QString ShortVerdictText(const TLiftTask& computed, const TaskCheck& check)
{
    const TaskVerdict v = JudgeTask(computed, check);
    // Must precede the switch, whose default would otherwise call a task that can't be assessed
    // high risk.
    if (v.verdict == Verdict::NotAssessable)
        return QCoreApplication::translate("TaskStatusBar", "Not assessable");
    if (!v.model1991)
        return QCoreApplication::translate("TaskStatusBar", "Load %1").arg(QString::fromStdString(VerdictLabel(v)));
    // The index is optional and is read only when set. An index of 0.49 with a nominal verdict
    // gives "LI 0.49, nominal".
    const QString index = v.index ? DisplayNumber(*v.index, 0, 2) : QString();
    switch (v.verdict) {
    case Verdict::Nominal:
        return QCoreApplication::translate("TaskStatusBar", "LI %1, nominal").arg(index);
    case Verdict::Above1:
        return QCoreApplication::translate("TaskStatusBar", "LI %1, increased risk").arg(index);
    default:
        return QCoreApplication::translate("TaskStatusBar", "LI %1, high risk").arg(index);
    }
}

QString ShortLimitingText(const TaskCheck& check)
{
    // The same threshold as in LimitingText, so the short and the long form never disagree on
    // whether a multiplier limits.
    if (check.limiting.value >= 1.0f)
        return QCoreApplication::translate("TaskStatusBar", "No multiplier lowers the limit");
    return QCoreApplication::translate("TaskStatusBar", "Limiting: %1 = %2")
        .arg(ToQString(check.limiting.multiplier), DisplayNumber(check.limiting.value, 0, 2));
}

QString ShortLimitingText(const TaskCheck& check, LiftEnd end)
{
    if (check.limiting.value >= 1.0f)
        return QCoreApplication::translate("TaskStatusBar", "No multiplier lowers the limit");
    return (end == LiftEnd::Destination
            ? QCoreApplication::translate("TaskStatusBar", "Limiting at the destination: %1 = %2")
            : QCoreApplication::translate("TaskStatusBar", "Limiting at the origin: %1 = %2"))
        .arg(ToQString(check.limiting.multiplier), DisplayNumber(check.limiting.value, 0, 2));
}

QString ShortEndsVerdictText(const ComputedEnds& ends)
{
    // The end and the verdict VerdictForDisplay(ends) speaks for, in the short form.
    const std::vector<EndCheck> checks = CheckEndsForDisplay(ends);
    const TaskVerdict verdict = JudgeEnds(ends, checks);
    const LiftEnd end = verdict.end.value_or(ends.Governing);
    // Starts at the first check, so the pointer is never null even if no check matches `end`;
    // `checks` must not be empty.
    const TaskCheck* check = &checks.front().check;
    for (const EndCheck& c : checks)
        if (c.end == end)
            check = &c.check;
    const QString words = ShortVerdictText(ends.at(end), *check);
    if (!verdict.end)
        return words;
    return QCoreApplication::translate("TaskStatusBar", "%1: %2", "an end and its verdict")
        .arg(QString::fromStdString(LiftEndTitle(*verdict.end)), words);
}

// Leaves out the message and keeps the count and severity, as in "3 findings, most severe: limit".
QString ShortFindingsText(const TaskCheck& check)
{
    const TaskFinding* most = check.mostSevere();
    if (!most)
        return QCoreApplication::translate("TaskStatusBar", "No findings");
    const QString severity = QString::fromStdString(SeverityTitle(most->severity));
    if (check.findings.size() == 1)
        return QCoreApplication::translate("TaskStatusBar", "1 finding (%1)").arg(severity);
    return QCoreApplication::translate("TaskStatusBar", "%1 findings, most severe: %2")
        .arg(QString::number(check.findings.size()), severity);
}
