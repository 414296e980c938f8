/*
 * Reads a table of tasks, one row of already split cells at a time. ReadTaskHeader turns the first
 * row into a list of columns, which the caller then passes to ReadTaskRow with each further row;
 * cells are matched to columns by position, so the columns may come in any order. Helpers return
 * the reason for a fault as text, empty on success, and the public readers put the column number
 * before it. Reading stops at the first fault, with no partial result.
 */
#include "TaskTable.h"

#include "model/Decimal.h"
#include "model/FloatConv.h"
#include "model/LiftTask.h"

#include <QCoreApplication>

#include <span>

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A value is what stands between its separators, as in the assessment file: a space or tab
// around it is part of it, so " 20" is not a number and "h_cm " not a column name.
bool Padded(std::string_view text)
{
    // The empty test must come first, as front() and back() need a character. Only the two ends
    // are looked at; a space inside the text is left to the later checks.
    return !text.empty()
        && (text.front() == ' ' || text.front() == '\t' || text.back() == ' '
            || text.back() == '\t');
}

// A cell as a message quotes it: on one line, whatever line breaks or control characters a
// quoted CSV field holds, since each message is one line.
std::string Quoted(std::string_view cell)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : cell) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are kept and not taken for control
        // characters. Byte 0x1b becomes \x1b.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else if (c == '\t')
            quoted += "\\t";
        else if (byte < 0x20 || byte == 0x7f)
            quoted += std::string("\\x") + Hex[byte >> 4] + Hex[byte & 15];
        else
            quoted += c;
    }
    return quoted + "\"";
}

std::string ChoiceList(std::span<const std::string_view> choices)
{
    std::string list;
    for (std::string_view choice : choices) {
        if (!list.empty())
            list += ", ";
        list += choice;
    }
    return list;
}

// The match is exact, including case. The index is stored in the task or cast to a TaskColumn, so
// the order of each choice list carries meaning and must not be changed alone.
int FindChoice(std::string_view text, std::span<const std::string_view> choices)
{
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == text)
            return int(i);
    }
    return -1;
}

constexpr std::array<std::string_view, 2> GuidelineChoices = { "1981", "1991" };

// A number cell as the record stores it: the reason it is not one, or empty when it is.
std::string ReadStoredNumber(std::string_view cell, float& target)
{
    // Two steps with two reasons: text that is no number, and a number that a float cannot hold.
    // The target is written only when both succeed.
    const std::optional<double> value = ParseDecimal(cell);
    if (!value)
        return QCoreApplication::translate("TaskTable", "%1 is not a number").arg(Q(Quoted(cell))).toStdString();
    const std::optional<float> stored = FiniteFloat(*value);
    if (!stored)
        return QCoreApplication::translate("TaskTable", "%1 is beyond the range of a 32-bit float").arg(Q(Quoted(cell))).toStdString();
    target = *stored;
    return {};
}

// The destination's cells as the row gives them, before the origin fills in the rest.
struct DestinationCells {
    // Each is empty until its cell gives a value, which keeps an omitted one apart from a given 0.
    std::optional<float> h, v, a;
};

bool IsDestinationColumn(TaskColumn column)
{
    return column == TaskColumn::HDestination || column == TaskColumn::VDestination
        || column == TaskColumn::ADestination;
}

// An empty destination cell is no value; any other must be a number.
std::string ReadDestinationCell(TaskColumn column, std::string_view cell, DestinationCells& d)
{
    if (cell.empty())
        return {};
    if (Padded(cell))
        return QCoreApplication::translate("TaskTable", "%1 has spaces around its value").arg(Q(Quoted(cell))).toStdString();
    float stored = 0;
    if (std::string error = ReadStoredNumber(cell, stored); !error.empty())
        return error;
    (column == TaskColumn::HDestination ? d.h : column == TaskColumn::VDestination ? d.v : d.a)
        = stored;
    return {};
}

void PutDestination(const DestinationCells& d, AssessmentTask& task)
{
    // With no destination value at all the task keeps a single end, even if the table has the
    // columns.
    if (!d.h && !d.v && !d.a)
        return;
    // What the row leaves out is taken from the origin: with h 40, v 75, a 0 and only a
    // destination v of 120, the destination becomes 40, 120, 0.
    task.ends.Destination = LiftDestination {
        d.h.value_or(task.hCm), d.v.value_or(task.vCm), d.a.value_or(task.aDeg) };
}

// The reason a cell is not a value of its column, or empty when it is.
std::string ReadCell(TaskColumn column, std::string_view cell, TaskRow& row)
{
    // A name is free text and is kept with its spaces.
    if (column != TaskColumn::Name && Padded(cell))
        return QCoreApplication::translate("TaskTable", "%1 has spaces around its value").arg(Q(Quoted(cell))).toStdString();
    const auto choice = [&](std::span<const std::string_view> choices, int& target) {
        const int index = FindChoice(cell, choices);
        // Both texts go into one arg call, so a "%2" typed in the cell is not taken for a
        // placeholder.
        if (index < 0)
            return QCoreApplication::translate("TaskTable", "%1 is not one of %2").arg(Q(Quoted(cell)), Q(ChoiceList(choices))).toStdString();
        target = index;
        return std::string();
    };
    const auto number = [&](float& target) {
        if (cell.empty())
            return QCoreApplication::translate("TaskTable", "a number is missing").toStdString();
        return ReadStoredNumber(cell, target);
    };

    AssessmentTask& task = row.task;
    switch (column) {
    case TaskColumn::Name:
        row.name = cell;
        return {};
    case TaskColumn::Guideline: {
        int index = 1;
        std::string error = choice(GuidelineChoices, index);
        // Index 1 is "1991" in GuidelineChoices. After a fault the value does not matter, as
        // ReadTaskRow drops the row.
        row.model1991 = index == 1;
        return error;
    }
    case TaskColumn::LoadKg:
        return number(task.loadKg);
    case TaskColumn::H:
        return number(task.hCm);
    case TaskColumn::V:
        return number(task.vCm);
    case TaskColumn::D:
        return number(task.dCm);
    case TaskColumn::A:
        return number(task.aDeg);
    case TaskColumn::Frequency:
        return choice(FrequencyLabels, task.frequency);
    case TaskColumn::Duration:
        return choice(DurationLabels, task.duration);
    case TaskColumn::Coupling:
        return choice(CouplingNames, task.coupling);
    case TaskColumn::SignificantControl: {
        int index = 0;
        std::string error = choice(ControlChoices, index);
        task.ends.SignificantControl = index == 1;
        return error;
    }
    case TaskColumn::HDestination:
    case TaskColumn::VDestination:
    case TaskColumn::ADestination:
        return {}; // read by ReadDestinationCell
    }
    return {};
}

} // namespace

// Gives the columns in the order of the cells, or nothing with the reason in error, which must not
// be null. Columns are counted from 1 in messages.
std::optional<std::vector<TaskColumn>> ReadTaskHeader(
    const std::vector<std::string>& cells, std::string* error)
{
    std::vector<TaskColumn> columns;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string_view name = cells[i];
        const int index = FindChoice(name, TaskColumnNames);
        const QString where = QString::number(i + 1);
        // Tested before the unknown name, since a padded name is not found either and would get
        // the less helpful message.
        if (Padded(name)) {
            *error = QCoreApplication::translate("TaskTable", "column %1: %2 has spaces around its name").arg(where, Q(Quoted(name))).toStdString();
            return std::nullopt;
        }
        if (index < 0) {
            *error = QCoreApplication::translate("TaskTable", "column %1: %2 is not a column name (%3)")
                .arg(where, Q(Quoted(cells[i])), Q(ChoiceList(TaskColumnNames))).toStdString();
            return std::nullopt;
        }
        // Relies on TaskColumnNames listing the names in the order of the TaskColumn values.
        const auto column = TaskColumn(index);
        for (TaskColumn seen : columns) {
            if (seen == column) {
                *error = QCoreApplication::translate("TaskTable", "column %1: %2 is named twice").arg(where, Q(Quoted(name))).toStdString();
                return std::nullopt;
            }
        }
        columns.push_back(column);
    }
    return columns;
}

// Expects the columns as ReadTaskHeader gave them. Fields whose column the table lacks keep the
// values a new TaskRow has; error must not be null and is written only on failure.
std::optional<TaskRow> ReadTaskRow(const std::vector<TaskColumn>& columns,
    const std::vector<std::string>& cells, std::string* error)
{
    // Checked first, because the loop uses one index for both lists.
    if (cells.size() != columns.size()) {
        *error = QCoreApplication::translate("TaskTable", "%1 fields where the header has %2")
            .arg(QString::number(cells.size()), QString::number(columns.size())).toStdString();
        return std::nullopt;
    }
    TaskRow row;
    DestinationCells destination;
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::string reason = IsDestinationColumn(columns[i])
            ? ReadDestinationCell(columns[i], cells[i], destination)
            : ReadCell(columns[i], cells[i], row);
        if (!reason.empty()) {
            *error = QCoreApplication::translate("TaskTable", "column %1 (%2): %3")
                .arg(QString::number(i + 1), Q(TaskColumnNames[size_t(columns[i])]), Q(reason)).toStdString();
            return std::nullopt;
        }
    }
    // Only after the loop: a destination column may stand before the origin's, whose values must
    // be read before they can fill the gaps.
    PutDestination(destination, row.task);
    return row;
}

// Tells what the header names, not whether a row gives a destination.
bool HasDestinationColumns(const std::vector<TaskColumn>& columns)
{
    for (TaskColumn column : columns)
        if (IsDestinationColumn(column))
            return true;
    return false;
}
