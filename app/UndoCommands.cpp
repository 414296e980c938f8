/*
 * Turns changes to the assessment into steps on an undo stack. When the document signals a change,
 * record() takes a snapshot and compares it with m_last; a difference is named, given a merge key
 * and pushed as a command that holds the states on both sides. Undo and redo lead to apply(),
 * which writes a whole state back and raises the document's signals itself; m_applying, and then
 * an m_last already brought up to date, keep those from becoming new steps. m_last has to follow
 * the document on each of these paths, as the next edit is measured against it.
 */
#include "UndoCommands.h"

#include "Sdimain.h"
#include "forms/Indlg.h"
#include "graphics/Viewer.h"

#include <QCoreApplication>
#include <QAction>
#include <QUndoCommand>
#include <QUndoStack>

namespace {

// QUndoStack offers a merge only between commands of equal id, so keyed steps share this one and
// mergeWith() compares the keys.
constexpr int MergeableId = 1;

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString Length(float cm, bool metric)
{
    // The value comes in centimetres and is converted for display only: 40 reads "40.0 cm" or, as
    // 40 / 2.54 = 15.748, "15.7 in".
    return metric ? Number(cm, 1) + QStringLiteral(" cm") : Number(cm / 2.54, 1) + QStringLiteral(" in");
}

// The length is passed along because a string_view need not end in a null character.
QString Label(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

// One step: the states before and after an edit.
class EditCommand : public QUndoCommand {
public:
    EditCommand(AssessmentHistory& history, DocumentState before, DocumentState after,
        const QString& name, QString mergeKey)
        : QUndoCommand(name)
        , m_history(history)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_mergeKey(std::move(mergeKey))
    {
    }
    void undo() override { m_history.apply(m_before); }
    // The first redo comes as the step is pushed: the edit is in place already.
    void redo() override
    {
        if (m_done)
            m_history.apply(m_after);
        m_done = true;
    }
    // With -1 the stack never tries to merge, so an edit without a key stays a step of its own.
    int id() const override { return m_mergeKey.isEmpty() ? -1 : MergeableId; }
    bool mergeWith(const QUndoCommand* other) override
    {
        // The stack asks only when both ids match and are not -1, and record() pushes no other
        // class, so the cast holds.
        const auto* next = static_cast<const EditCommand*>(other);
        if (next->m_mergeKey != m_mergeKey)
            return false;
        // m_before stays and only the later end moves: after typing 7, 70 and 705 in one field, a
        // single undo returns to the text before the 7.
        m_after = next->m_after;
        // Typing back to the starting text leaves nothing to undo; the stack drops a merged step
        // that is marked obsolete.
        setObsolete(m_after.record() == m_before.record());
        return true;
    }

private:
    AssessmentHistory& m_history;
    DocumentState m_before;
    DocumentState m_after;
    QString m_mergeKey;
    bool m_done = false;
};

// A model or unit switch names the whole edit, whatever inputs changed with it. Otherwise each
// changed input adds to names and overwrites single, so single is the right phrase only when names
// holds exactly one entry: H alone going from 35 to 40 on a curve gives "Move H to 40.0 cm".
QString DescribeTaskEdit(const TLiftTask& b, const TLiftTask& a, bool onCurve)
{
    if (a.Model1991 != b.Model1991)
        return a.Model1991 ? QCoreApplication::translate("UndoCommands", "Switch to the 1991 Equation")
                           : QCoreApplication::translate("UndoCommands", "Switch to the 1981 Guideline");
    if (a.MetricUnits != b.MetricUnits)
        return a.MetricUnits ? QCoreApplication::translate("UndoCommands", "Switch to Metric Units")
                             : QCoreApplication::translate("UndoCommands", "Switch to Imperial Units");
    const QString verb = onCurve ? QCoreApplication::translate("UndoCommands", "Move") : QCoreApplication::translate("UndoCommands", "Set");
    QStringList names;
    QString single;
    const auto input = [&](bool changed, const QString& name, const QString& value) {
        if (!changed)
            return;
        names.append(name);
        single = QStringLiteral("%1 %2 to %3").arg(verb, name, value);
    };
    input(a.H != b.H, QStringLiteral("H"), Length(a.H, a.MetricUnits));
    input(a.V != b.V, QStringLiteral("V"), Length(a.V, a.MetricUnits));
    input(a.D != b.D, QStringLiteral("D"), Length(a.D, a.MetricUnits));
    input(a.A != b.A, QStringLiteral("A"), Number(a.A, 0) + QCoreApplication::translate("UndoCommands", " degrees"));
    const QString set = QCoreApplication::translate("UndoCommands", "Set");
    // The curves cover H, V, D and A only, so the inputs below say "Set" whatever onCurve is.
    const auto field = [&](bool changed, const QString& name, const QString& value) {
        if (!changed)
            return;
        names.append(name);
        single = QStringLiteral("%1 %2 to %3").arg(set, name, value);
    };
    field(a.LoadKg != b.LoadKg, QCoreApplication::translate("UndoCommands", "the Load"),
        a.MetricUnits ? Number(a.LoadKg, 1) + QStringLiteral(" kg")
                      : Number(a.LoadKg * 2.2, 1) + QStringLiteral(" lb"));
    // The text is built before the lambda looks at changed, so the frequency and duration indexes
    // must be in range even when another input was edited.
    field(a.FrequencyIndex != b.FrequencyIndex, QCoreApplication::translate("UndoCommands", "the Frequency"),
        Label(FrequencyLabels[std::size_t(a.FrequencyIndex)]) + QCoreApplication::translate("UndoCommands", " lifts/min"));
    field(a.DurationIndex != b.DurationIndex, QCoreApplication::translate("UndoCommands", "the Duration"),
        Label(DurationLabels[std::size_t(a.DurationIndex)]) + QCoreApplication::translate("UndoCommands", " hours"));
    static const char* const couplings[] = { "Good", "Fair", "Poor" };
    field(a.CouplingIndex != b.CouplingIndex, QCoreApplication::translate("UndoCommands", "the Coupling"),
        QString::fromLatin1(couplings[std::clamp(a.CouplingIndex, 0, 2)]));
    if (names.size() == 1)
        return single;
    return QCoreApplication::translate("UndoCommands", "Edit the Task");
}

QString DescribeJobEdit(const CompositeJob& b, const CompositeJob& a)
{
    // One is added to the smaller side rather than subtracting the sizes, which are unsigned and
    // would wrap below zero.
    if (a.Tasks.size() == b.Tasks.size() + 1)
        return QCoreApplication::translate("UndoCommands", "Add a Task to the Job");
    if (a.Tasks.size() + 1 == b.Tasks.size())
        return QCoreApplication::translate("UndoCommands", "Remove a Task from the Job");
    if (a.Tasks.size() == b.Tasks.size() && a.DurationIndex == b.DurationIndex) {
        std::size_t changed = 0;
        std::size_t at = 0;
        for (std::size_t k = 0; k < a.Tasks.size(); ++k)
            if (!(a.Tasks[k] == b.Tasks[k])) {
                ++changed;
                at = k;
            }
        if (changed == 1)
            return QCoreApplication::translate("UndoCommands", "Edit \"%1\" in the Job").arg(QString::fromStdString(a.Tasks[at].Name));
        // Swapping two neighbours changes two positions but keeps the same set of tasks. A single
        // changed position can't be a reordering, so that case is settled first.
        if (changed > 1 && std::is_permutation(a.Tasks.begin(), a.Tasks.end(), b.Tasks.begin()))
            return QCoreApplication::translate("UndoCommands", "Reorder the Job");
    }
    return QCoreApplication::translate("UndoCommands", "Edit the Job");
}

} // namespace

Assessment DocumentState::record() const
{
    Assessment a;
    a.details = details;
    a.model1991 = task.Model1991;
    a.metricUnits = task.MetricUnits;
    a.task = TaskFromLiftTask(task);
    a.energy = energy;
    // The job enters the record only when it has tasks, so two states with empty jobs compare
    // equal here even if their DurationIndex differs.
    if (!job.Tasks.empty())
        a.job = job;
    return a;
}

QString DescribeEdit(const DocumentState& before, const DocumentState& after, bool onCurve)
{
    const Assessment b = before.record();
    const Assessment a = after.record();
    // Model and units count with the task as one part, so a guideline switch that also alters
    // inputs still reaches DescribeTaskEdit() and gets its own name.
    const int parts = int(!(a.task == b.task && a.model1991 == b.model1991
                          && a.metricUnits == b.metricUnits))
        + int(!(after.job == before.job)) + int(!(a.energy == b.energy))
        + int(!(a.details == b.details));
    if (parts > 1)
        return QCoreApplication::translate("UndoCommands", "Edit the Assessment");
    if (!(after.job == before.job))
        return DescribeJobEdit(before.job, after.job);
    if (!(a.energy == b.energy))
        return QCoreApplication::translate("UndoCommands", "Edit the Energy Inputs");
    if (!(a.details == b.details))
        return QCoreApplication::translate("UndoCommands", "Edit the Details");
    return DescribeTaskEdit(before.task, after.task, onCurve);
}

// Gives a key only when the difference is one text field of the energy inputs. The tasks are
// compared through record(), so recomputed derived fields don't prevent a merge.
QString MergeKey(const DocumentState& before, const DocumentState& after)
{
    const AssessmentEnergy& b = before.energy;
    const AssessmentEnergy& a = after.energy;
    if (!(before.record().task == after.record().task) || !(before.job == after.job)
        || !(before.details == after.details) || a.male != b.male || a.stoop != b.stoop
        || a.activity != b.activity)
        return {};
    // The position in this table becomes the key: a change to liftLoad alone gives "energy.1".
    const std::pair<const QString*, const QString*> texts[] = { { &a.bodyMass, &b.bodyMass },
        { &a.liftLoad, &b.liftLoad }, { &a.liftLowerHeight, &b.liftLowerHeight },
        { &a.liftUpperHeight, &b.liftUpperHeight }, { &a.pushDistance, &b.pushDistance },
        { &a.pushForce, &b.pushForce }, { &a.walkSpeed, &b.walkSpeed },
        { &a.walkGrade, &b.walkGrade }, { &a.walkTime, &b.walkTime } };
    QString key;
    for (std::size_t k = 0; k < std::size(texts); ++k) {
        if (*texts[k].first == *texts[k].second)
            continue;
        // A second differing field means this was not typing in one place, so the edit must not
        // merge.
        if (!key.isEmpty())
            return {};
        key = QStringLiteral("energy.%1").arg(k);
    }
    return key;
}

AssessmentHistory::AssessmentHistory(TForm1& form)
    : QObject(&form)
    , m_form(form)
{
    Stack = new QUndoStack(this);
    Undo1 = Stack->createUndoAction(&form, tr("&Undo"));
    Undo1->setObjectName(QStringLiteral("Undo1"));
    Undo1->setShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_Z) });
    Redo1 = Stack->createRedoAction(&form, tr("Re&do"));
    Redo1->setObjectName(QStringLiteral("Redo1"));
    Redo1->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) });

    // A curve stores its cursor's value, then has the window repaint, which records the step.
    for (TFactorView* view :
        { form.HorizontalView, form.VerticalView, form.DistanceView, form.AsymmetryView }) {
        // The former handler is moved into the new one before the assignment replaces it, so the
        // views and their handlers must exist by now. It runs with m_onCurve set, which makes a
        // step recorded during the repaint a "Move"; the closing record() picks up a difference
        // still left.
        view->ViewTab->OnValueChanged = [this, repaint = std::move(view->ViewTab->OnValueChanged)] {
            m_onCurve = true;
            if (repaint)
                repaint();
            m_onCurve = false;
            record();
        };
    }
    m_form.Document.Changed.connect([this] { record(); });
    m_form.Document.ResultsChanged.connect([this] { record(); });
    // Without this first m_last, the first signal would turn the opening values into a step.
    restart();
}

void AssessmentHistory::watchEntryForm(TDataDlg& form)
{
    form.OnSwitched.connect([this] { record(); });
}

DocumentState AssessmentHistory::current() const
{
    const AssessmentDocument& d = m_form.Document;
    // The order must match the members of DocumentState, as the list fills them by position.
    return { d.LiftTask, d.Job, d.Energy, d.Details };
}

void AssessmentHistory::restart()
{
    Stack->clear();
    // If m_last kept the old document, the next signal would record the whole replacement as an
    // edit.
    m_last = current();
}

void AssessmentHistory::record()
{
    if (m_applying)
        return;
    DocumentState now = current();
    if (now.record() == m_last.record()) {
        m_last.task = now.task; // derived fields recomputed: the same edit
        return;
    }
    // Name and key need the old m_last, so both come before the exchange.
    const QString name = DescribeEdit(m_last, now, m_onCurve);
    const QString key = MergeKey(m_last, now);
    // m_last moves on before the push, so that a record() set off by the stack's own signals finds
    // no difference.
    DocumentState before = std::exchange(m_last, now);
    // The stack owns the command from here and may merge and delete it at once, so no pointer to
    // it is kept.
    Stack->push(new EditCommand(*this, std::move(before), std::move(now), name, key));
}

void AssessmentHistory::apply(const DocumentState& state)
{
    m_applying = true;
    AssessmentDocument& d = m_form.Document;
    d.LiftTask = state.task;
    d.Job = state.job;
    d.Energy = state.energy;
    d.Details = state.details;
    // Every view shows the document again, as when one is opened; the task's own record is put
    // back after the views' repaint recomputed it.
    d.Replaced();
    d.LiftTask = state.task;
    // The signal below does reach record(), which finds nothing new because m_last is already this
    // state.
    m_applying = false;
    m_last = state;
    // The modified mark and the status bar learn of the change as after any edit.
    d.ResultsChanged();
}
