#include "TaskCheckWindow.h"

#include "Sdimain.h"
#include "TaskStatus.h"
#include "forms/Indlg.h"
#include "graphics/Viewer.h"
#include "model/FloatConv.h"
#include "platform/Numbers.h"
#include "platform/RadioGroup.h"
#include "platform/Text.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

namespace {

QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString Row(const QString& left, const QString& right, const QColor& color)
{
    return QStringLiteral("<tr><td style=\"color:%1; padding-right:12px\"><b>%2</b></td>"
                          "<td style=\"color:%1\">%3</td></tr>")
        .arg(color.name(), left, right);
}

QString Heading(const QString& text)
{
    return QStringLiteral("<h3 style=\"margin-top:10px; margin-bottom:4px\">%1</h3>").arg(text);
}

QString Table(const QString& rows)
{
    return QStringLiteral("<table cellspacing=\"2\">%1</table>").arg(rows);
}

QString ReachRow(const char* input, const ReachValue& reach, const QColor& color)
{
    return Row(reach.value
            ? Escaped(reach.text)
            : QStringLiteral("%1: %2").arg(QLatin1String(input), Escaped(reach.text)),
        Escaped(reach.explanation), color);
}

QString ReportHtml(const TaskCheck& check, const TLiftTask& task, const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Text);
    const QString limitName = task.Model1991 ? QStringLiteral("RWL") : QStringLiteral("AL");
    QString html;

    html += Heading(QObject::tr("Findings (%1)").arg(check.findings.size()));
    if (check.findings.empty()) {
        html += QStringLiteral("<p>%1</p>")
                    .arg(QObject::tr("None: every input lies within the range the %1 was made "
                                     "for, and the load is within the %2.")
                             .arg(task.Model1991 ? QObject::tr("equation")
                                                 : QObject::tr("guideline"),
                                 limitName));
    } else {
        QString rows;
        for (const TaskFinding& finding : check.findings)
            rows += Row(QStringLiteral("%1 %2").arg(
                            ToQString(SeverityName(finding.severity)), ToQString(finding.code)),
                Escaped(finding.message), SeverityColor(finding.severity, palette));
        html += Table(rows);
    }

    html += Heading(QObject::tr("Limiting factor"));
    const QString limiting = check.limiting.value >= 1.0f
        ? QObject::tr("Every multiplier is 1: no factor lowers the %1.").arg(limitName)
        : QObject::tr("The smallest multiplier, the one that lowers the %1 most.").arg(limitName);
    html += Table(Row(Escaped(check.limiting.text), limiting, text));

    html += Heading(QObject::tr("To reach the limit"));
    if (!check.toReachLimit) {
        html += QStringLiteral("<p>%1</p>")
                    .arg(QObject::tr("The load is within the %1: nothing needs to change.")
                             .arg(limitName));
    } else {
        const ReachLimit& reach = *check.toReachLimit;
        html += Table(ReachRow("H", reach.h, text) + ReachRow("V", reach.v, text)
            + ReachRow("D", reach.d, text) + ReachRow("A", reach.a, text)
            + ReachRow("Load", reach.load, text));
    }
    return html;
}

// The value under a curve's drag line, as the release will store it.
std::optional<float> DragValue(const TViewTab& tab)
{
    const TPlotGeometry& g = tab.plotGeometry();
    if (!tab.dragging() || !IsFactorKind(tab.FactorKind) || g.PlotRight <= g.PlotLeft)
        return std::nullopt;
    return RoundToFloat(double(g.CursorX - g.PlotLeft) * AxisMaximum[size_t(tab.FactorKind)]
        / double(g.PlotRight - g.PlotLeft));
}

} // namespace

TaskCheckWindow::TaskCheckWindow(TForm1* form)
    : QDialog(form)
    , m_form(form)
{
    setObjectName(QStringLiteral("TaskCheckWindow"));
    setWindowTitle(tr("Task Check"));
    setModal(false);
    resize(440, 460);

    Source = new QLabel(this);
    Source->setObjectName(QStringLiteral("TaskCheckSource"));
    Source->setWordWrap(true);
    Report = new QTextBrowser(this);
    Report->setObjectName(QStringLiteral("TaskCheckReport"));
    Report->setOpenLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Source);
    layout->addWidget(Report, 1);
    layout->addWidget(buttons);

    watchDrags();
    watchTyping();
    showComputed();
}

void TaskCheckWindow::showComputed()
{
    Source->setText(tr("The task as last computed."));
    showCheck(LiftTask);
}

void TaskCheckWindow::showPreview(const TLiftTask& task, const QString& source)
{
    Source->setText(source);
    showCheck(task);
}

void TaskCheckWindow::showCheck(const TLiftTask& task)
{
    const TaskCheck check = CheckForDisplay(task);
    // Rewriting the text would jump back to the top; a live view keeps its place.
    const int scrolled = Report->verticalScrollBar()->value();
    Report->setHtml(ReportHtml(check, task, Report->palette()));
    Report->verticalScrollBar()->setValue(scrolled);
}

void TaskCheckWindow::watchDrags()
{
    for (TFactorView* view : { m_form->HorizontalView, m_form->VerticalView, m_form->DistanceView,
             m_form->AsymmetryView })
        view->ViewTab->installEventFilter(this);
}

bool TaskCheckWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The move is seen before the curve handles it: look once it has.
    if (event->type() == QEvent::MouseMove && isVisible() && !m_dragPending) {
        if (auto* tab = dynamic_cast<TViewTab*>(watched); tab && tab->dragging()) {
            m_dragPending = true;
            QTimer::singleShot(0, this, [this, tab] {
                m_dragPending = false;
                previewDrag(tab);
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TaskCheckWindow::previewDrag(TViewTab* tab)
{
    const std::optional<float> value = DragValue(*tab);
    if (!value)
        return;
    TLiftTask task = LiftTask;
    const char* name = "H";
    switch (tab->FactorKind) {
    case 1:
        task.H = *value;
        break;
    case 2:
        task.V = *value;
        name = "V";
        break;
    case 3:
        task.D = *value;
        name = "D";
        break;
    default:
        task.A = *value;
        name = "A";
        break;
    }
    const QString unit = tab->FactorKind == 4 ? QStringLiteral("deg") : QStringLiteral("cm");
    showPreview(task,
        tr("While dragging: %1 = %2 %3, applied when the mouse is released.")
            .arg(QLatin1String(name), DisplayNumber(*value, 0, 1), unit));
}

void TaskCheckWindow::watchTyping()
{
    TDataDlg* form = m_form->DataDlg;
    const auto schedule = [this] {
        if (!isVisible() || !m_form->DataDlg->isVisible() || m_typingPending)
            return;
        m_typingPending = true;
        // After the form's own handlers, so a guideline or unit switch is in force.
        QTimer::singleShot(0, this, [this] {
            m_typingPending = false;
            previewTyping();
        });
    };
    for (QLineEdit* edit : { form->eH, form->eV, form->eD, form->eA, form->eL })
        connect(edit, &QLineEdit::textEdited, this, schedule);
    for (QComboBox* list : { form->cbFreq, form->cbDur, form->cbCF }) {
        connect(list, &QComboBox::currentIndexChanged, this, schedule);
        connect(list, &QComboBox::editTextChanged, this, schedule);
    }
    for (RadioGroup* group : { form->rgYear, form->rgUnits })
        for (int i = 0; i < group->count(); ++i)
            connect(group->button(i), &QRadioButton::clicked, this, schedule);
}

void TaskCheckWindow::previewTyping()
{
    QStringList unreadable;
    const TLiftTask task = m_form->DataDlg->TypedValues(&unreadable);
    QString source = tr("As typed in the Dialog View, before Compute.");
    if (!unreadable.isEmpty())
        source += QLatin1Char(' ')
            + tr("Not a number yet, so taken as last applied: %1.")
                  .arg(unreadable.join(QStringLiteral(", ")));
    showPreview(task, source);
}
