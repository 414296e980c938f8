/*
 * Turns a composite job and its computed result into text, one cell at a time, and lays those
 * cells out as tables for copying or export. CompositeJobTables asks the cell functions for each
 * row and yields a grid of strings, which TabSeparatedText or CsvText then joins into a single
 * text. The cell functions find tasks and steps by position, so the result must have been computed
 * from the very job passed with it. Headers and coupling names are stored untranslated and pass
 * through CompositeJobWord when shown.
 */
#include "CompositeJobText.h"

#include "Decimal.h"
#include "LiftTask.h"
#include "Translate.h"

// Entries follow the order of CompositeTaskColumn, whose values index this array. A missing entry
// still compiles and leaves an empty header at the end. QT_TRANSLATE_NOOP only marks a literal for
// translation, so its context must stay the one CompositeJobWord looks up.
const std::array<std::string_view, CompositeTaskColumnCount> CompositeTaskHeaders
    = { QT_TRANSLATE_NOOP("CompositeJob", "Task"), QT_TRANSLATE_NOOP("CompositeJob", "Load (kg)"), QT_TRANSLATE_NOOP("CompositeJob", "H (cm)"), QT_TRANSLATE_NOOP("CompositeJob", "V (cm)"), QT_TRANSLATE_NOOP("CompositeJob", "D (cm)"), QT_TRANSLATE_NOOP("CompositeJob", "A (deg)"), QT_TRANSLATE_NOOP("CompositeJob", "Frequency (/min)"),
          QT_TRANSLATE_NOOP("CompositeJob", "Coupling"), QT_TRANSLATE_NOOP("CompositeJob", "FIRWL (kg)"), QT_TRANSLATE_NOOP("CompositeJob", "FM"), QT_TRANSLATE_NOOP("CompositeJob", "STRWL (kg)"), QT_TRANSLATE_NOOP("CompositeJob", "FILI"), QT_TRANSLATE_NOOP("CompositeJob", "STLI"), QT_TRANSLATE_NOOP("CompositeJob", "Rank"), QT_TRANSLATE_NOOP("CompositeJob", "Governs") };

const std::array<std::string_view, CompositeStepColumnCount> CompositeStepHeaders
    = { QT_TRANSLATE_NOOP("CompositeJob", "Rank"), QT_TRANSLATE_NOOP("CompositeJob", "Task"), QT_TRANSLATE_NOOP("CompositeJob", "Frequency sum (/min)"), QT_TRANSLATE_NOOP("CompositeJob", "FM of sum"), QT_TRANSLATE_NOOP("CompositeJob", "Increment") };

const std::array<std::string_view, 3> CouplingDisplayNames = { QT_TRANSLATE_NOOP("CompositeJob", "Good"), QT_TRANSLATE_NOOP("CompositeJob", "Fair"), QT_TRANSLATE_NOOP("CompositeJob", "Poor") };

// The copy into a std::string supplies the terminating null that c_str() needs, which a
// string_view does not promise.
std::string CompositeJobWord(std::string_view text)
{
    return Tr("CompositeJob", std::string(text).c_str());
}

namespace {

constexpr int Decimals = 2;

std::string CouplingName(int index)
{
    return index >= 0 && index < int(CouplingDisplayNames.size())
        ? CompositeJobWord(CouplingDisplayNames[index])
        : std::string(UndefinedNumberText);
}

} // namespace

// A task index outside either list throws std::out_of_range through at(), while an unknown column
// gives an empty cell.
std::string CompositeTaskCell(const CompositeJob& job, const CompositeResult& result,
    std::size_t task, int column, std::string_view decimalSeparator)
{
    const CompositeTask& t = job.Tasks.at(task);
    const CompositeTaskResult& r = result.Tasks.at(task);
    // Inputs keep all their digits, so 12.345 stays 12.345, whereas a limit is rounded to two
    // decimals; width 0 means no padding.
    const auto input = [&](double value) { return FormatShortest(value, decimalSeparator); };
    const auto limit
        = [&](double value) { return FormatFixed(value, 0, Decimals, decimalSeparator); };
    switch (column) {
    case TaskName:
        return t.Name;
    case TaskLoad:
        return input(t.LoadKg);
    case TaskH:
        return input(t.H);
    case TaskV:
        return input(t.V);
    case TaskD:
        return input(t.D);
    case TaskA:
        return input(t.A);
    case TaskFrequency:
        return input(t.Frequency);
    case TaskCoupling:
        return CouplingName(t.CouplingIndex);
    case TaskFIRWL:
        return limit(r.FIRWL);
    case TaskFM:
        return limit(r.FM);
    case TaskSTRWL:
        return limit(r.STRWL);
    case TaskFILI:
        return FormatJobIndex(r.FILI, Decimals, decimalSeparator);
    case TaskSTLI:
        return FormatJobIndex(r.STLI, Decimals, decimalSeparator);
    case TaskRank:
        return std::to_string(r.Rank);
    case TaskGoverning:
        // Governing holds Origin even for a task without a destination, so the destination is
        // tested first to leave that cell empty.
        return t.Destination ? LiftEndTitle(r.Governing) : std::string();
    default:
        return {};
    }
}

std::string CompositeStepCell(const CompositeJob& job, const CompositeResult& result,
    std::size_t step, int column, std::string_view decimalSeparator)
{
    const CompositeStep& s = result.Steps.at(step);
    switch (column) {
    case StepRank:
        return std::to_string(s.Rank);
    case StepTask:
        // The step stores the task's position in the job, not its rank: if the third task ranks
        // first, step 0 has Rank 1 and Task 2.
        return job.Tasks.at(s.Task).Name;
    case StepFrequencySum:
        return FormatFixed(s.FrequencySum, 0, Decimals, decimalSeparator);
    case StepFMSum:
        return FormatFixed(s.FMSum, 0, Decimals, decimalSeparator);
    case StepIncrement:
        return FormatJobIndex(s.Increment, Decimals, decimalSeparator);
    default:
        return {};
    }
}

int CompositeTaskColumnsShown(const CompositeJob& job)
{
    for (const CompositeTask& task : job.Tasks)
        if (task.Destination)
            return CompositeTaskColumnCount;
    // The enum counts from 0 and TaskGoverning is its last column, so its value, 14, is also the
    // number of columns before it.
    return TaskGoverning;
}

TextTable CompositeJobTables(
    const CompositeJob& job, const CompositeResult& result, std::string_view decimalSeparator)
{
    TextTable table;
    // Checked before the label is read, so an index outside the list shows the undefined marker
    // instead of reading past the array.
    const bool knownDuration = job.DurationIndex >= 0 && job.DurationIndex < DurationCount;
    table.push_back({ Tr("CompositeJob", "Duration (hours)"),
        std::string(knownDuration ? DurationLabels[job.DurationIndex] : UndefinedNumberText) });
    // An empty row becomes a blank line in both output formats and separates the blocks.
    table.emplace_back();

    const int columns = CompositeTaskColumnsShown(job);
    // This reference is valid only until the table gets its next row, which may move the rows in
    // memory; fill the row before adding another.
    std::vector<std::string>& taskHeaders = table.emplace_back();
    for (int column = 0; column < columns; ++column)
        taskHeaders.push_back(CompositeJobWord(CompositeTaskHeaders[size_t(column)]));
    for (std::size_t i = 0; i < job.Tasks.size(); ++i) {
        std::vector<std::string>& row = table.emplace_back();
        for (int column = 0; column < columns; ++column)
            row.push_back(CompositeTaskCell(job, result, i, column, decimalSeparator));
        // Applied to the name alone: a negative number such as -5 also begins with a listed
        // character and would gain an apostrophe. CompositeTaskCell itself still returns the name
        // unchanged.
        row[TaskName] = SpreadsheetSafeText(row[TaskName]);
    }
    table.emplace_back();

    std::vector<std::string>& stepHeaders = table.emplace_back();
    for (const std::string_view header : CompositeStepHeaders)
        stepHeaders.push_back(CompositeJobWord(header));
    for (std::size_t k = 0; k < result.Steps.size(); ++k) {
        std::vector<std::string>& row = table.emplace_back();
        for (int column = 0; column < CompositeStepColumnCount; ++column)
            row.push_back(CompositeStepCell(job, result, k, column, decimalSeparator));
        row[StepTask] = SpreadsheetSafeText(row[StepTask]);
    }
    table.emplace_back();

    table.push_back({ Tr("CompositeJob", "CLI"), FormatJobIndex(result.CLI, Decimals, decimalSeparator) });
    return table;
}

std::string SpreadsheetSafeText(std::string_view text)
{
    std::string safe;
    // The emptiness test must come first, since front() on an empty view is undefined. For
    // example, "=A1", a tab and "B" become "'=A1 B".
    if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
        safe += '\'';
    for (const char c : text)
        safe += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    return safe;
}

// Cells are written as they are, so a tab or line break inside one would split it;
// CompositeJobTables has already replaced those in task names.
std::string TabSeparatedText(const TextTable& table)
{
    std::string text;
    for (const auto& row : table) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += '\t';
            text += row[i];
        }
        text += '\n';
    }
    return text;
}

std::string CsvText(const TextTable& table)
{
    std::string text;
    for (const auto& row : table) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += ',';
            const std::string& cell = row[i];
            // With a decimal comma, 12,50 contains the field separator and is therefore quoted,
            // which keeps it in one column.
            const bool quoted = cell.find_first_of(",\"\r\n") != std::string::npos
                || (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
            if (!quoted) {
                text += cell;
                continue;
            }
            text += '"';
            for (const char c : cell) {
                // Writes an extra quote ahead of the cell's own, so a"b comes out as "a""b" with
                // the enclosing quotes.
                if (c == '"')
                    text += '"';
                text += c;
            }
            text += '"';
        }
        text += "\r\n";
    }
    return text;
}
