#pragma once

#include "CompositeJob.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The composite job as texts: the cells of its task and step tables, shared by the window, the
// copied text and the exported CSV.

enum CompositeTaskColumn {
    TaskName,
    TaskLoad,
    TaskH,
    TaskV,
    TaskD,
    TaskA,
    TaskFrequency,
    TaskCoupling,
    TaskFIRWL,
    TaskFM,
    TaskSTRWL,
    TaskFILI,
    TaskSTLI,
    TaskRank,
    TaskGoverning, // "Origin" or "Destination" for a task with a destination, empty otherwise
    CompositeTaskColumnCount
};
inline constexpr int FirstTaskResultColumn = TaskFIRWL;

enum CompositeStepColumn {
    StepRank,
    StepTask,
    StepFrequencySum,
    StepFMSum,
    StepIncrement,
    CompositeStepColumnCount
};

extern const std::array<std::string_view, CompositeTaskColumnCount> CompositeTaskHeaders;

// The task columns a table of this job shows: "Governs" only where a task has a destination, so
// that a job without one keeps the tables it always had.
int CompositeTaskColumnsShown(const CompositeJob& job);
extern const std::array<std::string_view, CompositeStepColumnCount> CompositeStepHeaders;
extern const std::array<std::string_view, 3> CouplingDisplayNames; // "Good", "Fair", "Poor"
// A header or a coupling name above in the language in force.
std::string CompositeJobWord(std::string_view text);

// One cell, numbers with the given decimal separator: inputs as the shortest text that reads
// back exactly, limits and indices with two decimals.
std::string CompositeTaskCell(const CompositeJob& job, const CompositeResult& result,
    std::size_t task, int column, std::string_view decimalSeparator);
std::string CompositeStepCell(const CompositeJob& job, const CompositeResult& result,
    std::size_t step, int column, std::string_view decimalSeparator);

using TextTable = std::vector<std::vector<std::string>>;

// The duration, the task table, the step table and the CLI, one block after the other. Task
// names are made safe for a spreadsheet (see SpreadsheetSafeText).
TextTable CompositeJobTables(
    const CompositeJob& job, const CompositeResult& result, std::string_view decimalSeparator);

// A spreadsheet reads a cell that begins with =, +, - or @ as a formula: such a text gets a
// leading apostrophe, which spreadsheets take as "this is text". Tabs and line breaks become
// spaces, so the cell stays one cell.
std::string SpreadsheetSafeText(std::string_view text);

// Tab-separated lines ending in "\n".
std::string TabSeparatedText(const TextTable& table);
// Comma-separated values: a cell holding a comma, a quote, a line break or leading or trailing
// spaces is quoted, its quotes doubled; lines end in CRLF.
std::string CsvText(const TextTable& table);
