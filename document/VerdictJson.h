#pragma once

#include "model/LiftEnds.h"
#include "model/LiftTask.h"

#include <string>

class JsonWriter;

// The verdict of a computed task as members of the object being written: "verdict" (its code)
// and "not_sustainable" (a zero limit under a load: the index is infinite). With a destination
// the equation uses, the verdict is JudgeEnds': the governing end's, never "nominal" while a
// finding of severity "limit" holds at either end.
void WriteVerdict(JsonWriter& writer, const TLiftTask& computed, const TaskEnds& ends = {});

// The verdict's code and the findings' codes joined by ';', as two CSV cells after a comma; the
// destination's codes follow the origin's as "destination:CODE".
void AppendVerdictCells(std::string& out, const TLiftTask& computed, const TaskEnds& ends = {});

// The header of those two cells, after a comma.
inline constexpr const char* VerdictColumns = ",verdict,findings";
