#pragma once

#include "model/LiftTask.h"

class JsonWriter;
struct TaskCheck;

// The task check of a computed task as members of the object being written: "findings" (code,
// severity, message), "limiting" (multiplier, value, input) and "to_reach_limit" (h_cm, v_cm,
// d_cm, a_deg, load_kg, each null where that input alone cannot do it; null as a whole while
// the load is within the limit). Messages are in cm or inches as the user works, with ".".
void WriteTaskCheck(JsonWriter& writer, const TLiftTask& computed, bool metricUnits);
// The same members for a check already made (an end's, with the findings about both ends).
void WriteTaskCheck(JsonWriter& writer, const TaskCheck& check);
