#include "TaskStatus.h"

#include "model/Verdict.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <QFrame>
#include <QLocale>
#include <QPalette>

#include <cstring>
#include <type_traits>

TaskCheck CheckForDisplay(const TLiftTask& task)
{
    const std::string separator = QLocale().decimalPoint().toStdString();
    return CheckTask(task, task.MetricUnits, separator);
}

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
    default:
        shown.severity = FindingSeverity::Limit;
        break;
    }
    return shown;
}

QColor SeverityColor(FindingSeverity severity, const QPalette& palette)
{
    // Amber and red dark enough to read on a light window, light enough on a dark one.
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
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
    if (check.limiting.value >= 1.0f)
        return QCoreApplication::translate("TaskStatusBar", "No multiplier lowers the limit: each is 1");
    return ToQString(check.limiting.text);
}

QString FindingsSummary(const TaskCheck& check)
{
    const TaskFinding* most = check.mostSevere();
    if (!most)
        return QCoreApplication::translate("TaskStatusBar", "No findings");
    const QString severity = ToQString(SeverityName(most->severity));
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
    setMinimumWidth(1);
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
    updateGeometry();
    elide();
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    // The width at which elidedText keeps the whole text, a few pixels past its advance.
    int width = fontMetrics().horizontalAdvance(m_fullText);
    for (int more = 0; more < 8 && fontMetrics().elidedText(m_fullText, Qt::ElideRight, width) != m_fullText; ++more)
        ++width;
    return QSize(width + m.left() + m.right() + 2 * margin(),
        QLabel::sizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide()
{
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
    const uint64_t style = DisplayNumberStyle();
    const qint64 colours = palette().cacheKey();
    if (m_shown && std::memcmp(m_shownTask.data(), &task, sizeof task) == 0
        && style == m_shownStyle && colours == m_shownPalette)
        return;
    const TLiftTask computed = ComputedCopy(task);
    const TaskCheck check = CheckForDisplay(computed);
    showCheck(check);
    showVerdict(computed, check);
    std::memcpy(m_shownTask.data(), &task, sizeof task);
    m_shownStyle = style;
    m_shownPalette = colours;
    m_shown = true;
}

void TaskStatusBar::showVerdict(const TLiftTask& task, const TaskCheck& check)
{
    const DisplayedVerdict verdict = VerdictForDisplay(task, check);
    VerdictLabel->setShortText(ShortVerdictText(task, check));
    VerdictLabel->setFullText(verdict.line);
    QPalette palette = VerdictLabel->palette();
    palette.setColor(QPalette::WindowText, SeverityColor(verdict.severity, this->palette()));
    VerdictLabel->setPalette(palette);
}

void TaskStatusBar::showCheck(const TaskCheck& check)
{
    m_shown = false; // what showTask() showed last is no longer shown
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
    const auto tr = [](const char* text) { return QCoreApplication::translate("TaskStatusBar", text); };
    if (v.verdict == Verdict::NotAssessable)
        return tr("Not assessable");
    if (!v.model1991)
        return tr("Load %1").arg(QString::fromStdString(VerdictLabel(v)));
    const QString index = v.index ? DisplayNumber(*v.index, 0, 2) : QString();
    switch (v.verdict) {
    case Verdict::Nominal:
        return tr("LI %1, nominal").arg(index);
    case Verdict::Above1:
        return tr("LI %1, increased risk").arg(index);
    default:
        return tr("LI %1, high risk").arg(index);
    }
}

QString ShortLimitingText(const TaskCheck& check)
{
    if (check.limiting.value >= 1.0f)
        return QCoreApplication::translate("TaskStatusBar", "No multiplier lowers the limit");
    return QCoreApplication::translate("TaskStatusBar", "Limiting: %1 = %2")
        .arg(ToQString(check.limiting.multiplier), DisplayNumber(check.limiting.value, 0, 2));
}

QString ShortFindingsText(const TaskCheck& check)
{
    const TaskFinding* most = check.mostSevere();
    if (!most)
        return QCoreApplication::translate("TaskStatusBar", "No findings");
    const QString severity = ToQString(SeverityName(most->severity));
    if (check.findings.size() == 1)
        return QCoreApplication::translate("TaskStatusBar", "1 finding (%1)").arg(severity);
    return QCoreApplication::translate("TaskStatusBar", "%1 findings, most severe: %2")
        .arg(QString::number(check.findings.size()), severity);
}
