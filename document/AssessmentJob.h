#pragma once

#include "model/CompositeJob.h"

class JsonFieldReader;
class JsonWriter;

// The "job" member of the assessment file: the job's duration and its tasks as entered.
void WriteJob(JsonWriter& writer, const CompositeJob& job);
// Strict as the rest of the file: a fault is recorded in the reader, naming the field.
CompositeJob ReadJob(const JsonFieldReader& reader);

// The "job" member of a --compute line: each task's limits, indices and rank, the steps of the
// composite lifting index and the index itself. An index that does not exist is null, and the
// object holding it says "not_sustainable": true when it is infinite (false when undefined).
// Each task carries its findings as a single task does (messages in the user's units, with
// "."), and the job its verdict ("verdict", "governing_task", "limit_findings_in").
void WriteJobResults(
    JsonWriter& writer, const CompositeJob& job, bool cutOffs = false, bool metricUnits = true);
