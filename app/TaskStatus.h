#pragma once

#include "model/TaskCheck.h"
#include "model/Verdict.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class AssessmentDocument;

// The task check of a record in the user's units and the user's decimal separator.
TaskCheck CheckForDisplay(const TLiftTask& task);

// The verdict of a record for display: the line the status bar shows, its severity (info while
// within the limit, warning at the first limit, limit beyond it or where the task is not
// assessable; never a colour of its own that says "within").
struct DisplayedVerdict {
    QString line;
    FindingSeverity severity = FindingSeverity::Info;
};
DisplayedVerdict VerdictForDisplay(const TLiftTask& task, const TaskCheck& check);
// The same for a task with both ends, by the one rule of JudgeEnds.
DisplayedVerdict VerdictForDisplay(const ComputedEnds& ends);

// The text colour of a severity: the palette's own for information, amber and red beyond.
QColor SeverityColor(FindingSeverity severity, const QPalette& palette);

// "FM = 0.88 at 1 lift/min for <= 2 hours", or a note that no multiplier lowers the limit.
QString LimitingText(const TaskCheck& check);

// "No findings", "1 finding (info): ...", "3 findings, most severe (limit): ...".
QString FindingsSummary(const TaskCheck& check);

// The short forms the status bar shows where the whole sentence does not fit: "LI 0.49,
// nominal", "Limiting: FM = 0.88", "3 findings, most severe: limit".
QString ShortVerdictText(const TLiftTask& computed, const TaskCheck& check);
QString ShortLimitingText(const TaskCheck& check);
QString ShortFindingsText(const TaskCheck& check);
// "Limiting at the destination: HM = 0.50"; "Destination: LI 1.54, increased risk".
QString ShortLimitingText(const TaskCheck& check, LiftEnd end);
QString ShortEndsVerdictText(const ComputedEnds& ends);
// The document's two ends with `record` (the views' record, perhaps being edited) as the end the
// views show: the other end and the switch as the document holds them.
ComputedEnds EndsWithRecord(const AssessmentDocument& document, const TLiftTask& record);

// The check of each used end in the user's units and separator, the governing end first.
std::vector<EndCheck> CheckEndsForDisplay(const ComputedEnds& ends);

// The verdict of a task with both ends (JudgeEnds), the end it speaks for and its line, which
// names that end: "Destination: RWL 5.88 kg, LI 1.54: ...".
struct DisplayedEndsVerdict {
    DisplayedVerdict shown;
    LiftEnd end = LiftEnd::Origin;
    TaskVerdict judged;
};
DisplayedEndsVerdict EndsVerdictForDisplay(
    const ComputedEnds& ends, const std::vector<EndCheck>& checks);

// "With significant control at the destination, the end with the greater LI governs: ...".
QString EndsRuleSentence(const ComputedEnds& ends);

// The findings of both ends, the travel finding once: "No findings at either end", "1 finding
// (warning) at the destination: ...", "3 findings at the two ends, most severe (limit) at the
// origin: ...". `most` gets the most severe finding's severity.
QString EndsFindingsSummary(const std::vector<EndCheck>& checks, FindingSeverity* most = nullptr);

// A one-line label that shortens its text with an ellipsis to the width it is given, so a long
// sentence never widens the window; the whole text stays in the tooltip.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }
    // Shown in place of the whole text where that does not fit (elided in turn if need be).
    void setShortText(const QString& text);
    // As wide as the whole text, while the layout may give less.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();
    QString m_fullText;
    QString m_shortText;
};

// The status bar under the client area: the limiting factor, and the number of findings with
// the most severe one's sentence, coloured by its severity.
class TaskStatusBar : public QStatusBar {
    Q_DECLARE_TR_FUNCTIONS(TaskStatusBar)

public:
    explicit TaskStatusBar(QWidget* parent = nullptr);

    void showCheck(const TaskCheck& check);
    // Shows both ends of the document's task while it has a destination.
    void followEnds(const AssessmentDocument& document) { m_document = &document; }
    // The check of the record for display. Every repaint shows it again: a record the bar
    // showed last, in the same decimal separator and palette, is not checked again.
    void showTask(const TLiftTask& task);
    // With a destination the equation uses, the verdict of both ends (JudgeEnds) in place of the
    // shown record's; nothing otherwise.
    void showEndsVerdict(const ComputedEnds& ends);

    ElidedLabel* Limiting = nullptr;
    ElidedLabel* Findings = nullptr;
    // The verdict, first: what the task's result means.
    ElidedLabel* VerdictLabel = nullptr;

private:
    void showVerdict(const TLiftTask& task, const TaskCheck& check);
    void showEnds(const TLiftTask& task);

    const AssessmentDocument* m_document = nullptr;
    bool m_endsShown = false;
    TaskEnds m_shownEnds;
    LiftEnd m_shownView = LiftEnd::Origin;

    bool m_shown = false;
    std::array<std::byte, sizeof(TLiftTask)> m_shownTask {};
    uint64_t m_shownStyle = 0;
    qint64 m_shownPalette = 0;
};
