/*
 * Judges a lifting task and shows the verdict, findings, limiting factor and ways to reach the
 * limit as HTML in a window that stays open beside the main one. The task comes from the last
 * computation, from a curve line being dragged, or from text being typed; each path sets the
 * source line and ends in showCheck(), which turns to the report on both ends when the document
 * has a destination. Previews work on copies and store nothing, so the next showComputed()
 * replaces them. Drag and typing events are answered one turn of the event loop later, with a
 * pending flag that folds a burst into one rebuild.
 */
#include "TaskCheckWindow.h"

#include "TaskStatus.h"
#include "document/AssessmentDocument.h"
#include "forms/Indlg.h"
#include "graphics/Viewer.h"
#include "model/FloatConv.h"
#include "model/Verdict.h"
#include "platform/Numbers.h"
#include "platform/RadioGroup.h"
#include "platform/Text.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Messages may hold characters such as "<", which the text browser would take for markup. Plain
// text passes through here or through toHtmlEscaped() before it is put into a row.
QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// Rows are paragraphs, not table cells: a table reaches screen readers with its cells joined
// by the document's frame marks (U+FDD0, U+FDD1).
QString Row(const QString& left, const QString& right, const QColor& color)
{
    // left and right go in as they are, so callers must escape them first. The three strings are
    // handed to one arg() call on purpose: it fills all places in a single pass, so a "%1" inside
    // a message is not replaced in turn.
    return QStringLiteral("<p style=\"color:%1; margin-top:2px; margin-bottom:2px\"><b>%2</b>"
                          " %3</p>")
        .arg(color.name(), left, right);
}

QString Heading(const QString& text)
{
    return QStringLiteral("<h3 style=\"margin-top:10px; margin-bottom:4px\">%1</h3>").arg(text);
}

QString Table(const QString& rows) { return QStringLiteral("<div>%1</div>").arg(rows); }

QString ReachRow(const char* input, const ReachValue& reach, const QColor& color)
{
    // With a value, the text stands alone. Without one, the input's name is put in front, so that
    // the row still tells which input it is about.
    return Row(reach.value
            ? Escaped(reach.text)
            : QStringLiteral("%1: %2").arg(QLatin1String(input), Escaped(reach.text)),
        Escaped(reach.explanation), color);
}

QString CheckHtml(const TaskCheck& check, const TLiftTask& task, const TaskVerdict& judged,
    const QPalette& palette);

QString ReportHtml(const TaskCheck& check, const TLiftTask& task, const QPalette& palette)
{
    QString html;
    // Two results are needed: the displayed verdict gives the headline and its colour, the judged
    // one gives the sentence below and decides in CheckHtml() what is said about reaching the
    // limit.
    const DisplayedVerdict verdict = VerdictForDisplay(task, check);
    const TaskVerdict judged = JudgeTask(task, check);
    // The sentence is built as a std::string outside Qt's number formatting, so the decimal mark
    // of the current locale is passed along.
    const std::string separator = QLocale().decimalPoint().toStdString();
    html += Heading(QCoreApplication::translate("TaskCheckWindow", "Verdict"));
    html += QStringLiteral("<p style=\"color:%1\"><b>%2</b><br>%3</p>")
                .arg(SeverityColor(verdict.severity, palette).name(), verdict.line.toHtmlEscaped(),
                    Escaped(VerdictSentence(judged, task, task.MetricUnits, separator) + " "
                        + CutOffsSentence(task)));
    return html + CheckHtml(check, task, judged, palette);
}

// The findings, the limiting factor and what reaches the limit, of one task or one end.
QString CheckHtml(const TaskCheck& check, const TLiftTask& task, const TaskVerdict& judged,
    const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Text);
    // The limit is named by the guideline of the task passed in, and the same name is used in
    // every sentence below.
    const QString limitName = task.Model1991 ? QCoreApplication::translate("TaskCheck", "RWL") : QCoreApplication::translate("TaskCheck", "AL");
    QString html;
    html += Heading(QCoreApplication::translate("TaskCheckWindow", "Findings (%1)").arg(check.findings.size()));
    if (check.findings.empty()) {
        html += QStringLiteral("<p>%1</p>")
                    .arg(QCoreApplication::translate("TaskCheckWindow", "None: every input lies within the range the %1 was made "
                                     "for, and the load is below the %2.")
                             .arg(task.Model1991 ? QCoreApplication::translate("TaskCheckWindow", "equation")
                                                 : QCoreApplication::translate("TaskCheckWindow", "guideline"),
                                 limitName));
    } else {
        QString rows;
        for (const TaskFinding& finding : check.findings)
            // The sentence says what the code means; the code stays for --compute's readers.
            rows += Row(ToQString(SeverityName(finding.severity)) + QLatin1Char(':'),
                Escaped(finding.message), SeverityColor(finding.severity, palette));
        html += Table(rows);
    }

    html += Heading(QCoreApplication::translate("TaskCheckWindow", "Limiting factor"));
    // check.limiting is the smallest multiplier, so testing it alone covers the others: at 1.0 no
    // factor lowers the limit, at 0.85 its factor is named as the one that lowers it most.
    const QString limiting = check.limiting.value >= 1.0f
        ? QCoreApplication::translate("TaskCheckWindow", "Every multiplier is 1: no factor lowers the %1.").arg(limitName)
        : QCoreApplication::translate("TaskCheckWindow", "The smallest multiplier, the one that lowers the %1 most.").arg(limitName);
    html += Table(Row(Escaped(check.limiting.text), limiting, text));

    html += Heading(QCoreApplication::translate("TaskCheckWindow", "To reach the limit"));
    // An empty toReachLimit has two meanings, so the task that cannot be assessed is tested first.
    // Otherwise it would fall into the next branch and be told that nothing needs to change.
    if (!check.toReachLimit && judged.verdict == Verdict::NotAssessable) {
        html += QStringLiteral("<p>%1</p>")
                    .arg(QCoreApplication::translate("TaskCheckWindow", "The %1 does not assess this task: bring the inputs it "
                                     "names within its ranges first.")
                             .arg(task.Model1991 ? QCoreApplication::translate("TaskCheckWindow", "equation")
                                                 : QCoreApplication::translate("TaskCheckWindow", "guideline")));
    } else if (!check.toReachLimit) {
        html += QStringLiteral("<p>%1</p>")
                    .arg(QCoreApplication::translate("TaskCheckWindow", "The load is below the %1: nothing needs to change.")
                             .arg(limitName));
    } else {
        const ReachLimit& reach = *check.toReachLimit;
        html += Table(ReachRow("H", reach.h, text) + ReachRow("V", reach.v, text)
            + ReachRow("D", reach.d, text) + ReachRow("A", reach.a, text)
            + ReachRow("Load", reach.load, text));
    }
    return html;
}

// Both ends: one verdict for the task, then each used end's check, the governing end first.
QString EndsReportHtml(const ComputedEnds& ends, const QPalette& palette)
{
    // The checks are made once and used for both the verdict and the sections below, so the two
    // cannot disagree.
    const std::vector<EndCheck> checks = CheckEndsForDisplay(ends);
    const DisplayedEndsVerdict verdict = EndsVerdictForDisplay(ends, checks);
    // The sentence under the verdict needs the task of the end it speaks about, for its units and
    // cut-offs.
    const TLiftTask& judged = ends.at(verdict.end);
    const std::string separator = QLocale().decimalPoint().toStdString();
    QString html = Heading(QCoreApplication::translate("TaskCheckWindow", "Verdict"));
    html += QStringLiteral("<p style=\"color:%1\"><b>%2</b><br>%3</p>")
                .arg(SeverityColor(verdict.shown.severity, palette).name(),
                    verdict.shown.line.toHtmlEscaped(),
                    (EndsRuleSentence(ends) + QLatin1Char(' ')).toHtmlEscaped()
                        + Escaped(
                            VerdictSentence(verdict.judged, judged, judged.MetricUnits, separator)
                            + " " + CutOffsSentence(judged)));
    for (const EndCheck& c : checks) {
        // The end that does not govern is described in two ways: with SignificantControl it is the
        // one with the lower LI, without it the end is shown for information only.
        const QString part = c.end == ends.Governing
            ? QCoreApplication::translate("TaskCheckWindow", "governs")
            : ends.SignificantControl
            ? QCoreApplication::translate("TaskCheckWindow", "the lower LI, does not govern")
            : QCoreApplication::translate("TaskCheckWindow", "for information");
        html += QStringLiteral("<h2 style=\"margin-top:14px; margin-bottom:2px\">%1</h2>")
                    .arg(QCoreApplication::translate("TaskCheckWindow", "%1 (%2)")
                             .arg(ToQString(LiftEndTitle(c.end)), part)
                             .toHtmlEscaped());
        const TLiftTask& end = ends.at(c.end);
        // Each end is judged from its own task and check, not from the overall verdict, so one
        // section may say the limit is kept while the other lists what to change.
        html += CheckHtml(c.check, end, JudgeTask(end, c.check), palette);
    }
    if (!ends.destinationUsed())
        html += QStringLiteral("<h2 style=\"margin-top:14px; margin-bottom:2px\">%1</h2><p>%2</p>")
                    .arg(QCoreApplication::translate("TaskCheckWindow", "Destination (not used)"),
                        QCoreApplication::translate(
                            "TaskCheckWindow", "The 1981 guideline does not use the destination.")
                            .toHtmlEscaped());
    return html;
}

// The value under a curve's drag line, as the release will store it.
std::optional<float> DragValue(const TViewTab& tab)
{
    const TPlotGeometry& g = tab.plotGeometry();
    // Besides a missing drag or curve, a plot without width is turned away here, since the width
    // is the divisor below.
    if (!tab.dragging() || !tab.FactorKind || !HasCurve(*tab.FactorKind)
        || g.PlotRight <= g.PlotLeft)
        return std::nullopt;
    // The cursor's share of the plot width, scaled to the axis. With the plot from 50 to 250, the
    // cursor at 150 and an axis maximum of 70, this gives 100 * 70 / 200 = 35. The arithmetic runs
    // in double and is rounded to float once, at the end.
    return RoundToFloat(double(g.CursorX - g.PlotLeft) * AxisOf(*tab.FactorKind).maximum
        / double(g.PlotRight - g.PlotLeft));
}

} // namespace

TaskCheckWindow::TaskCheckWindow(const TLiftTask& task, QWidget* parent)
    : QDialog(parent)
    , m_task(task)
{
    setObjectName(QStringLiteral("TaskCheckWindow"));
    setWindowTitle(tr("Task Check"));
    // The main window must stay usable while this one is open, or there would be no dragging or
    // typing to follow.
    setModal(false);
    resize(440, 460);

    Source = new QLabel(this);
    Source->setObjectName(QStringLiteral("TaskCheckSource"));
    Source->setWordWrap(true);
    Report = new QTextBrowser(this);
    Report->setObjectName(QStringLiteral("TaskCheckReport"));
    Report->setOpenLinks(false);
    Report->setAccessibleName(tr("Task Check"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button ends in reject(), which emits finished(); the main
    // window unchecks its Task Check action on that signal.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Source);
    layout->addWidget(Report, 1);
    layout->addWidget(buttons);

    // Comes last because it writes to Source and Report, which must exist by then.
    showComputed();
}

void TaskCheckWindow::showComputed()
{
    Source->setText(tr("The task as last computed."));
    showCheck(m_task);
}

void TaskCheckWindow::showPreview(const TLiftTask& task, const QString& source)
{
    Source->setText(source);
    showCheck(task);
}

void TaskCheckWindow::showCheck(const TLiftTask& task)
{
    // Previews pass through here too, so a drag or typed value is shown against both ends whenever
    // a destination is present.
    if (m_document && m_document->ends().Destination) {
        showEndsCheck(task);
        return;
    }
    // A preview changes inputs only, so the results are computed afresh on a copy and the caller's
    // task stays as it was.
    const TLiftTask computed = ComputedCopy(task);
    const TaskCheck check = CheckForDisplay(computed);
    // Rewriting the text would jump back to the top; a live view keeps its place.
    const int scrolled = Report->verticalScrollBar()->value();
    Report->setHtml(ReportHtml(check, computed, Report->palette()));
    // Setting the value clamps it to the bar's range, so a shorter report simply ends up at its
    // bottom.
    Report->verticalScrollBar()->setValue(scrolled);
}

void TaskCheckWindow::watchDrags(const std::vector<TViewTab*>& tabs)
{
    for (TViewTab* tab : tabs)
        tab->installEventFilter(this);
}

bool TaskCheckWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The move is seen before the curve handles it: look once it has.
    if (event->type() == QEvent::MouseMove && isVisible() && !m_dragPending) {
        // Moves without a pressed drag line are ignored. One preview is queued at a time: further
        // moves before it runs add nothing, since it reads the cursor's latest place itself.
        if (auto* tab = dynamic_cast<TViewTab*>(watched); tab && tab->dragging()) {
            m_dragPending = true;
            QTimer::singleShot(0, this, [this, tab] {
                m_dragPending = false;
                previewDrag(tab);
            });
        }
    }
    // The event is passed on, not consumed; the curve must still get the move for the drag to go
    // on.
    return QDialog::eventFilter(watched, event);
}

void TaskCheckWindow::previewDrag(TViewTab* tab)
{
    // The button may have been released between the move and this call. Then there is no value,
    // and the report is left to the computation that follows the release.
    const std::optional<float> value = DragValue(*tab);
    if (!value)
        return;
    // Indexed by the factor's number, so the order must match LiftFactor. DragValue() has let
    // through only a set factor that has a curve.
    static constexpr const char* Names[] = { "H", "V", "D", "A" };
    const LiftFactor factor = *tab->FactorKind;
    TLiftTask task = m_task;
    // InputField() yields a pointer to member, so this one line sets whichever input the curve
    // belongs to, on the copy.
    task.*InputField(factor) = *value;
    const char* name = Names[size_t(factor)];
    const QString unit = ToQString(AxisOf(factor).unit);
    showPreview(task,
        tr("While dragging: %1 = %2 %3, applied when the mouse is released.")
            .arg(QLatin1String(name), DisplayNumber(*value, 0, 1), unit));
}

void TaskCheckWindow::watchTyping(TDataDlg& form)
{
    // Set before the signals are connected, because the handler reads it. The form must stay alive
    // as long as it can be asked for its values.
    m_typing = &form;
    const auto schedule = [this] {
        // Nothing is rebuilt while either window is hidden. Typing and switching share one flag,
        // so a switch that also reports typing leads to a single preview.
        if (!isVisible() || !m_typing->isVisible() || m_typingPending)
            return;
        m_typingPending = true;
        // After the form's own handlers, so a guideline or unit switch is in force.
        QTimer::singleShot(0, this, [this] {
            m_typingPending = false;
            previewTyping();
        });
    };
    form.OnTyped.connect(schedule);
    form.OnSwitched.connect(schedule);
}

void TaskCheckWindow::previewTyping()
{
    QStringList unreadable;
    // Fields that cannot be read are listed by name rather than stopping the preview, and the
    // source line tells the user which ones they are.
    const TLiftTask task = m_typing->TypedValues(&unreadable);
    QString source = tr("As typed in the Dialog View, before Compute.");
    if (!unreadable.isEmpty())
        source += QLatin1Char(' ')
            + tr("Not a number yet, so taken as last applied: %1.")
                  .arg(unreadable.join(QStringLiteral(", ")));
    showPreview(task, source);
}

void TaskCheckWindow::showEndsCheck(const TLiftTask& task)
{
    // m_document is set here because showCheck() tested it; call this only from there. The ends
    // are built from the task passed in, so a preview is not limited to what the document holds.
    const ComputedEnds ends = EndsWithRecord(*m_document, task);
    const int scrolled = Report->verticalScrollBar()->value();
    Report->setHtml(EndsReportHtml(ends, Report->palette()));
    Report->verticalScrollBar()->setValue(scrolled);
}
