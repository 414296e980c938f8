#pragma once

#include "model/TaskCheck.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

#include <array>
#include <cstddef>
#include <cstdint>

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
    // The check of the record for display. Every repaint shows it again: a record the bar
    // showed last, in the same decimal separator and palette, is not checked again.
    void showTask(const TLiftTask& task);

    ElidedLabel* Limiting = nullptr;
    ElidedLabel* Findings = nullptr;
    // The verdict, first: what the task's result means.
    ElidedLabel* VerdictLabel = nullptr;

private:
    void showVerdict(const TLiftTask& task, const TaskCheck& check);

    bool m_shown = false;
    std::array<std::byte, sizeof(TLiftTask)> m_shownTask {};
    uint64_t m_shownStyle = 0;
    qint64 m_shownPalette = 0;
};
