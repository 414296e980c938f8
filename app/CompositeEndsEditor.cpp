/*
 * Shows and edits the destination end of the task that is current in the table. refresh() fills
 * the widgets from the job whenever the current row or the model changes. In the other direction a
 * click or a finished field copies the task, changes the copy and hands it to the model through
 * replace(), so this code reads the job directly but does not write to it. m_refreshing separates
 * the two directions: while it is set, the handlers ignore what the widgets report.
 */
#include "CompositeEndsEditor.h"

#include "CompositeTaskModel.h"
#include "model/Decimal.h"
#include "model/FloatConv.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

// The table must already have its model, because setModel() gives the view a new selection model
// and the connection below is made to the one it has now.
CompositeEndsEditor::CompositeEndsEditor(
    CompositeTaskModel& model, CompositeJob& job, QTableView& tasks, QWidget* parent)
    : QGroupBox(
        QCoreApplication::translate("CompositeEndsEditor", "Destination of the chosen task"),
        parent)
    , m_model(model)
    , m_job(job)
    , m_tasks(tasks)
{
    setObjectName(QStringLiteral("gbTaskEnds"));
    auto* layout = new QHBoxLayout(this);
    cbDestination
        = new QCheckBox(QCoreApplication::translate("CompositeEndsEditor", "Destination"), this);
    cbDestination->setObjectName(QStringLiteral("cbTaskDestination"));
    cbDestination->setToolTip(QCoreApplication::translate("CompositeEndsEditor",
        "Where the load is set down: its own H, V and A; the load, "
        "frequency, coupling and D are shared."));
    layout->addWidget(cbDestination);
    static constexpr const char* Names[] = { "H", "V", "A" };
    // The index 0, 1, 2 stands for H, V, A here, in eInputs, in refresh() and in InputEdited();
    // the four must keep the same order.
    for (int input = 0; input < 3; ++input) {
        auto* label = new QLabel(QLatin1String(Names[input]), this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("eTaskDestination%1").arg(QLatin1String(Names[input])));
        edit->setAccessibleName(QCoreApplication::translate("CompositeEndsEditor", "Destination %1")
                                    .arg(QLatin1String(Names[input])));
        edit->setPlaceholderText(input < 2
                ? QCoreApplication::translate("CompositeEndsEditor", "cm")
                : QCoreApplication::translate("CompositeEndsEditor", "deg"));
        edit->setMaximumWidth(80);
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
        eInputs[size_t(input)] = edit;
        connect(edit, &QLineEdit::editingFinished, this, [this, input] { InputEdited(input); });
    }
    cbControl = new QCheckBox(QCoreApplication::translate(
                                  "CompositeEndsEditor", "Significant control at the destination"),
        this);
    cbControl->setObjectName(QStringLiteral("cbTaskControl"));
    layout->addWidget(cbControl);
    lGoverns = new QLabel(this);
    lGoverns->setObjectName(QStringLiteral("lTaskGoverns"));
    layout->addWidget(lGoverns, 1);
    // clicked, unlike toggled, is not emitted by setChecked(), so refresh() can set the boxes
    // without starting an edit.
    connect(cbDestination, &QCheckBox::clicked, this, &CompositeEndsEditor::DestinationClick);
    connect(cbControl, &QCheckBox::clicked, this, &CompositeEndsEditor::ControlClick);

    // Follows the chosen row and every recomputation of the job.
    connect(m_tasks.selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this] { refresh(); });
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { refresh(); });
    connect(&m_model, &QAbstractItemModel::dataChanged, this, [this] { refresh(); });
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, [this] { refresh(); });
    connect(&m_model, &QAbstractItemModel::rowsMoved, this, [this] { refresh(); });
    refresh();
}

// Gives -1 when no row is current or the view's row lies past the job's list: row 2 of a job with
// two tasks gives -1.
int CompositeEndsEditor::row() const
{
    const QModelIndex current = m_tasks.currentIndex();
    return current.isValid() && current.row() < int(m_job.Tasks.size()) ? current.row() : -1;
}

void CompositeEndsEditor::refresh()
{
    // Disabling a field that has the focus takes the focus away, which can emit editingFinished;
    // the flag keeps InputEdited() from reading the field in the middle of the update.
    m_refreshing = true;
    const int r = row();
    const CompositeTask* task = r >= 0 ? &m_job.Tasks[size_t(r)] : nullptr;
    const bool given = task && task->Destination;
    cbDestination->setEnabled(task);
    cbDestination->setChecked(given);
    cbControl->setEnabled(task);
    cbControl->setChecked(task && task->SignificantControl);
    const double values[] = { given ? task->Destination->H : 0, given ? task->Destination->V : 0,
        given ? task->Destination->A : 0 };
    for (int input = 0; input < 3; ++input) {
        QLineEdit* edit = eInputs[size_t(input)];
        edit->setEnabled(given);
        // Read back as typed, so the point whatever the locale, as in the table's inputs.
        const QString text = given ? ToQString(FormatShortest(values[input], ".")) : QString();
        // setText() moves the cursor and clears the undo history, so a field that already has the
        // right text is left alone.
        if (edit->text() != text)
            edit->setText(text);
    }
    QString governs;
    if (!task)
        governs = QCoreApplication::translate("CompositeEndsEditor", "No task chosen.");
    else if (!given)
        governs = QCoreApplication::translate(
            "CompositeEndsEditor", "No destination: the origin governs.");
    else if (size_t(r) < m_model.result().Tasks.size()) {
        // Governing is read only when the result has an entry for this row; with a shorter result
        // the label stays empty. Without significant control the origin is named whatever
        // Governing says.
        const LiftEnd end = m_model.result().Tasks[size_t(r)].Governing;
        governs = task->SignificantControl
            ? QCoreApplication::translate(
                "CompositeEndsEditor", "%1 governs: the end with the lower STRWL.")
                  .arg(ToQString(LiftEndTitle(end)))
            : QCoreApplication::translate("CompositeEndsEditor",
                "Origin governs: without significant control the destination is for "
                "information.");
    }
    lGoverns->setText(governs);
    m_refreshing = false;
}

void CompositeEndsEditor::replace(const CompositeTask& task)
{
    const int r = row();
    if (r >= 0)
        m_model.replaceTask(r, task);
}

void CompositeEndsEditor::DestinationClick(bool given)
{
    const int r = row();
    if (m_refreshing || r < 0)
        return;
    CompositeTask task = m_job.Tasks[size_t(r)];
    // The box already agrees with the job, so the model is not bothered with a replacement.
    if (given == task.Destination.has_value())
        return;
    // An origin at H 40, V 75, A 0 gives a destination of 40, 75, 0. Clearing the box drops the
    // values, and setting it again starts from the origin once more.
    if (given) // starts where the origin is; the user moves it from there
        task.Destination = CompositeDestination { task.H, task.V, task.A };
    else
        task.Destination.reset();
    replace(task);
}

void CompositeEndsEditor::ControlClick(bool on)
{
    const int r = row();
    if (m_refreshing || r < 0 || m_job.Tasks[size_t(r)].SignificantControl == on)
        return;
    CompositeTask task = m_job.Tasks[size_t(r)];
    task.SignificantControl = on;
    replace(task);
}

// Also returns true when there is nothing to read: during a refresh, without a current task or
// without a destination.
bool CompositeEndsEditor::InputEdited(int input)
{
    const int r = row();
    if (m_refreshing || r < 0 || !m_job.Tasks[size_t(r)].Destination)
        return true;
    QLineEdit* edit = eInputs[size_t(input)];
    // A value must also fit the main window's task, which holds floats.
    const std::optional<double> typed = ReadNumber(edit->text());
    // 1e39, for example, is a finite double but lies beyond the largest float, about 3.4e38.
    if (!typed || !FiniteFloat(*typed)) {
        edit->setToolTip(QCoreApplication::translate(
            "CompositeEndsEditor", "Not a number: the value was not taken."));
        // The refused text stays selected for retyping while the job keeps its old value; the next
        // refresh() puts that value back.
        edit->selectAll();
        return false;
    }
    edit->setToolTip(QString());
    CompositeTask task = m_job.Tasks[size_t(r)];
    // Refers into the local copy, whose destination is known to exist from the check at the top.
    double& field = input == 0 ? task.Destination->H
        : input == 1           ? task.Destination->V
                               : task.Destination->A;
    // Leaving a field without changing its value ends here, since editingFinished also comes when
    // the focus is lost.
    if (field == *typed)
        return true;
    field = *typed;
    replace(task);
    return true;
}
