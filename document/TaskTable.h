#pragma once

#include "Assessment.h"

#include <optional>
#include <string>
#include <vector>

// A table of tasks, one per row, under a header row naming its columns among TaskColumnNames.
// A column left out takes the default task's value (guideline 1991).
// The destination's columns are optional: a row whose destination cells are all empty (or a table
// without them) has no destination, and a destination value not given is the origin's.
enum class TaskColumn {
    Name,
    Guideline,
    LoadKg,
    H,
    V,
    D,
    A,
    Frequency,
    Duration,
    Coupling,
    HDestination,
    VDestination,
    ADestination,
    SignificantControl,
};

inline constexpr std::array<std::string_view, 14> TaskColumnNames = { "name", "guideline",
    "load_kg", "h_cm", "v_cm", "d_cm", "a_deg", "frequency", "duration", "coupling", "h_dest_cm",
    "v_dest_cm", "a_dest_deg", "significant_control" };

// "no", "yes": the significant_control column.
inline constexpr std::array<std::string_view, 2> ControlChoices = { "no", "yes" };

struct TaskRow {
    std::string name;
    bool model1991 = true;
    AssessmentTask task;
};

// The table names a column of the destination: its results then carry the destination's too.
bool HasDestinationColumns(const std::vector<TaskColumn>& columns);

// The columns of a header row; nothing, with the reason, for an unknown or repeated name.
std::optional<std::vector<TaskColumn>> ReadTaskHeader(
    const std::vector<std::string>& cells, std::string* error);

// One row under that header; nothing, with the reason naming the column ("column 3 (h_cm):
// ..."), for a cell that is not a value of its column or a row of the wrong length.
std::optional<TaskRow> ReadTaskRow(const std::vector<TaskColumn>& columns,
    const std::vector<std::string>& cells, std::string* error);
