#pragma once

#include "Assessment.h"

#include <optional>
#include <string>
#include <vector>

// A table of tasks, one per row, under a header row naming its columns among TaskColumnNames.
// A column left out takes the default task's value (guideline 1991).
enum class TaskColumn { Name, Guideline, LoadKg, H, V, D, A, Frequency, Duration, Coupling };

inline constexpr std::array<std::string_view, 10> TaskColumnNames = { "name", "guideline",
    "load_kg", "h_cm", "v_cm", "d_cm", "a_deg", "frequency", "duration", "coupling" };

struct TaskRow {
    std::string name;
    bool model1991 = true;
    AssessmentTask task;
};

// The columns of a header row; nothing, with the reason, for an unknown or repeated name.
std::optional<std::vector<TaskColumn>> ReadTaskHeader(
    const std::vector<std::string>& cells, std::string* error);

// One row under that header; nothing, with the reason naming the column ("column 3 (h_cm):
// ..."), for a cell that is not a value of its column or a row of the wrong length.
std::optional<TaskRow> ReadTaskRow(const std::vector<TaskColumn>& columns,
    const std::vector<std::string>& cells, std::string* error);
