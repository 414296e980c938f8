#pragma once

#include "model/LiftTask.h"

#include <string>

class JsonWriter;

// The verdict of a computed task as members of the object being written: "verdict" (its code)
// and "not_sustainable" (a zero limit under a load: the index is infinite).
void WriteVerdict(JsonWriter& writer, const TLiftTask& computed);

// The verdict's code and the findings' codes joined by ';', as two CSV cells after a comma.
void AppendVerdictCells(std::string& out, const TLiftTask& computed);

// The header of those two cells, after a comma.
inline constexpr const char* VerdictColumns = ",verdict,findings";
