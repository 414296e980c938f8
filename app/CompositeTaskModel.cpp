/*
 * Serves a job's tasks as an editable table and keeps the computed results in step with them. The
 * job belongs to the caller and is edited in place, while the results are a cached copy that
 * data() reads by the same row number. An accepted edit changes the job first, then recompute()
 * refreshes the cache, tells the views and calls onResultChanged. Edits that add, drop or move
 * rows also refresh the cache before their end call, since views may read cells as soon as that
 * call signals them.
 */
#include "CompositeTaskModel.h"

#include "model/CompositeJobText.h"
#include "model/FloatConv.h"
#include "model/LiftTask.h"
#include "platform/Colors.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>
#include <QStyle>

#include <algorithm>
#include <optional>

namespace {

// Columns below the first result column are inputs and may be edited; from it on they are computed
// and read-only.
bool IsInputColumn(int column) { return column < FirstTaskResultColumn; }

bool IsNumberColumn(int column) { return column != TaskName && column != TaskCoupling; }

// Null for a column that holds no plain number. setData() dereferences the pointer unchecked once
// name and coupling are handled, so a new numeric input column needs a case here.
double* NumberField(CompositeTask& task, int column)
{
    switch (column) {
    case TaskLoad:
        return &task.LoadKg;
    case TaskH:
        return &task.H;
    case TaskV:
        return &task.V;
    case TaskD:
        return &task.D;
    case TaskA:
        return &task.A;
    case TaskFrequency:
        return &task.Frequency;
    default:
        return nullptr;
    }
}

// Accepts either the index, as data() hands it out for editing, or a typed name in either letter
// case; anything else gives no value.
std::optional<int> CouplingIndexOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::Int) {
        const int index = value.toInt();
        if (index >= 0 && index < int(CouplingDisplayNames.size()))
            return index;
        return std::nullopt;
    }
    const QString text = value.toString().trimmed();
    for (int i = 0; i < int(CouplingDisplayNames.size()); ++i) {
        // The name shown in the language in force, or the English one.
        if (text.compare(QString::fromStdString(CompositeJobWord(CouplingDisplayNames[i])), Qt::CaseInsensitive) == 0
            || text.compare(ToQString(CouplingDisplayNames[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

std::string DisplaySeparator() { return QLocale().decimalPoint().toStdString(); }

} // namespace

// The cutOffs callback cannot be set yet, so this first result is computed without asking it; a
// later recomputation does.
CompositeTaskModel::CompositeTaskModel(CompositeJob& job, QObject* parent)
    : QAbstractTableModel(parent)
    , m_job(job)
    , m_result(ComputeComposite(m_job))
{
}

int CompositeTaskModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_job.Tasks.size());
}

int CompositeTaskModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : CompositeTaskColumnCount;
}

QVariant CompositeTaskModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = std::size_t(index.row());
    const int column = index.column();
    const CompositeTaskResult& r = m_result.Tasks[row];
    // Either index above 1 marks the task. If only FILI exceeds 1, the name gets the icon, the
    // FILI cell turns red, and the name, FILI and STLI cells all carry the tooltip.
    const bool marked = r.FILI.exceedsOne() || r.STLI.exceedsOne();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        // An editor gets the coupling as an int, which CouplingIndexOf() takes back without
        // matching words.
        if (role == Qt::EditRole && column == TaskCoupling)
            return m_job.Tasks[row].CouplingIndex;
        // Inputs are read back, so they keep the point; results follow the user's locale.
        const std::string separator = IsInputColumn(column) ? std::string(".") : DisplaySeparator();
        return QString::fromStdString(
            CompositeTaskCell(m_job, m_result, row, column, separator));
    }
    case Qt::TextAlignmentRole:
        return IsNumberColumn(column) ? int(Qt::AlignRight | Qt::AlignVCenter)
                                      : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        if ((column == TaskFILI && r.FILI.exceedsOne())
            || (column == TaskSTLI && r.STLI.exceedsOne()))
            return clRed;
        return {};
    case Qt::BackgroundRole:
        if (!IsInputColumn(column))
            return QApplication::palette().brush(QPalette::Window);
        return {};
    case Qt::DecorationRole:
        if (column == TaskName && marked)
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // Screen readers get in words what the icon and the colour show.
        if (marked && (column == TaskName || column == TaskFILI || column == TaskSTLI))
            return tr("An index of this task alone exceeds 1");
        return {};
    default:
        return {};
    }
}

QVariant CompositeTaskModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section >= 0 && section < CompositeTaskColumnCount)
        return QString::fromStdString(CompositeJobWord(CompositeTaskHeaders[section]));
    return {};
}

Qt::ItemFlags CompositeTaskModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (IsInputColumn(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// Rows are counted from 1 for the reader: row 0 without a name gives "Task 1". Both values go into
// one arg() call, so a "%1" inside a typed name stays as it is.
QString CompositeTaskModel::taskTitle(int row) const
{
    const QString name = QString::fromStdString(m_job.Tasks[std::size_t(row)].Name);
    return name.isEmpty() ? tr("Task %1").arg(row + 1)
                          : tr("Task %1 (%2)").arg(QString::number(row + 1), name);
}

bool CompositeTaskModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()
        || !IsInputColumn(index.column()))
        return false;
    CompositeTask& task = m_job.Tasks[std::size_t(index.row())];
    // The patterns are only marked for translation where they are written; tr() looks them up
    // here, at the time of the refusal. The false returned means the task was left unchanged.
    const int column = index.column();
    // The task and the column put into the whole sentence, as a language orders them.
    const auto refuse = [&](const char* pattern) {
        if (onRefused)
            onRefused(tr(pattern).arg(taskTitle(index.row()),
                QString::fromStdString(CompositeJobWord(CompositeTaskHeaders[column]))));
        return false;
    };

    if (column == TaskName) {
        task.Name = value.toString().toStdString();
    } else if (column == TaskCoupling) {
        const std::optional<int> coupling = CouplingIndexOf(value);
        if (!coupling)
            return refuse(QT_TR_NOOP("%1: %2 not valid: Good, Fair or Poor"));
        task.CouplingIndex = *coupling;
    } else {
        // A value must also fit the main window's task, which holds floats.
        const std::optional<double> typed = ReadNumber(value.toString());
        if (!typed || !FiniteFloat(*typed))
            return refuse(QT_TR_NOOP("%1: %2 not valid"));
        // Zero is accepted, -1 is refused; the other number columns have no sign check here.
        if (column == TaskFrequency && *typed < 0)
            return refuse(QT_TR_NOOP("%1: %2 not valid: lifts per minute cannot be negative"));
        *NumberField(task, column) = *typed;
    }
    emit dataChanged(index, index);
    recompute();
    return true;
}

// With no cutOffs callback set, the cut-offs count as not applied.
CompositeResult CompositeTaskModel::computed() const
{
    return ComputeComposite(m_job, cutOffs && cutOffs());
}

// One input can change results in other rows and columns, so the whole table is announced. An
// empty job has no cells to announce, but onResultChanged still runs.
void CompositeTaskModel::recompute()
{
    m_result = computed();
    if (rowCount() > 0)
        emit dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
    if (onResultChanged)
        onResultChanged();
}

void CompositeTaskModel::setDurationIndex(int index)
{
    if (index < 0 || index >= DurationCount)
        return;
    m_job.DurationIndex = index;
    recompute();
}

void CompositeTaskModel::insertTask(int row, const CompositeTask& task)
{
    // A row past the end appends and a negative one goes first: with three tasks, 9 becomes 3 and
    // -1 becomes 0.
    row = std::clamp(row, 0, rowCount());
    beginInsertRows({}, row, row);
    m_job.Tasks.insert(m_job.Tasks.begin() + row, task);
    m_result = computed();
    endInsertRows();
    recompute();
}

void CompositeTaskModel::removeTask(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_job.Tasks.erase(m_job.Tasks.begin() + row);
    // The cache must shrink along with the tasks before the views are told, or its rows would no
    // longer match theirs.
    m_result = computed();
    endRemoveRows();
    recompute();
}

void CompositeTaskModel::moveTask(int from, int to)
{
    if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount() || from == to)
        return;
    // Qt names the destination as the row before which the moved row lands.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // After the erase, "to" is already the final index. Moving row 1 to 3 announces destination 4
    // but inserts at 3; moving row 3 to 1 uses 1 for both.
    const CompositeTask task = m_job.Tasks[std::size_t(from)];
    m_job.Tasks.erase(m_job.Tasks.begin() + from);
    m_job.Tasks.insert(m_job.Tasks.begin() + to, task);
    m_result = computed();
    endMoveRows();
    recompute();
}

void CompositeTaskModel::replaceTask(int row, const CompositeTask& task)
{
    if (row < 0 || row >= rowCount())
        return;
    m_job.Tasks[std::size_t(row)] = task;
    recompute();
}

// Only the wording changes, so the views are asked to read again and nothing is recomputed.
void CompositeTaskModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, CompositeTaskColumnCount - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, CompositeTaskColumnCount - 1));
}

void CompositeTaskModel::reload()
{
    beginResetModel();
    m_result = computed();
    endResetModel();
    // The reset has already refreshed the views; this call is what reaches onResultChanged.
    recompute();
}
