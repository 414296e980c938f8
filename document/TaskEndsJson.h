#pragma once

#include "model/LiftEnds.h"

class JsonWriter;

// The task check of a computed task, and its destination where it has one, as members of the
// --compute object: the origin's "findings", "limiting" and "to_reach_limit" as for any task
// (with the finding about both ends), then "destination" {"multipliers", "limit_kg",
// "lifting_index", "used", "findings", "limiting", "to_reach_limit"}, "governing" ("origin" or
// "destination") and "governing_lifting_index". Messages in cm or inches as the user works.
void WriteTaskEndsResults(
    JsonWriter& writer, const TLiftTask& computed, const TaskEnds& ends, bool metricUnits);
