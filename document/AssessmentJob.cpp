/*
 * Turns a composite job into JSON and back, and writes its computed results. WriteJob and ReadJob
 * mirror each other: they share the member names and the label tables, so a change to one side
 * needs the same change in the other. ReadJob leaves faults in the reader and returns a job
 * regardless, so its caller has to ask failed() before using it. WriteJobResults computes limits,
 * checks and verdict from the job first and then writes them, matching results to tasks by their
 * position in job.Tasks.
 */
#include "AssessmentJob.h"

#include "Assessment.h"
#include "JsonFields.h"
#include "JsonWriter.h"
#include "TaskCheckJson.h"
#include "model/FloatConv.h"
#include "model/LiftTask.h"
#include "model/TaskCheck.h"
#include "model/Verdict.h"

#include <algorithm>
#include <initializer_list>

namespace {

// An index outside the table gives the nearest label instead of reading past the array: -1 gives
// the first, DurationCount the last.
std::string_view DurationName(int index)
{
    return DurationLabels[size_t(std::clamp(index, 0, DurationCount - 1))];
}

std::string_view CouplingName(int index)
{
    // The size is cast to int before 1 is subtracted, so that the clamp compares signed values and
    // a negative index lands on 0.
    return CouplingNames[size_t(std::clamp(index, 0, int(CouplingNames.size()) - 1))];
}

// Results are written as the rest of the line writes them: the shortest decimal of the float.
void WriteResult(JsonWriter& w, std::string_view key, double value)
{
    w.member(key, RoundToFloat(value));
}

void WriteIndex(JsonWriter& w, std::string_view key, const JobIndex& index)
{
    w.key(key);
    // The key is written in either case, so a reader finds the member and sees null where the
    // index has no number.
    if (index.isNumber())
        w.value(RoundToFloat(index.value));
    else
        w.null();
}

void WriteNotSustainable(JsonWriter& w, std::initializer_list<JobIndex> indices)
{
    w.member("not_sustainable", std::any_of(indices.begin(), indices.end(), [](const JobIndex& i) {
        return i.kind == JobIndex::Kind::NotSustainable;
    }));
}

// A task's destination and control switch, as the assessment's task writes them; the
// destination's values kept as the doubles the job holds.
void WriteTaskEnds(JsonWriter& w, const CompositeTask& t)
{
    if (t.Destination) {
        w.key("destination");
        w.beginObject();
        w.member("h_cm", t.Destination->H);
        w.member("v_cm", t.Destination->V);
        w.member("a_deg", t.Destination->A);
        w.endObject();
    }
    // With a destination the switch is written even when false; without one it appears only when
    // true. A task with neither gets no extra members.
    if (t.Destination || t.SignificantControl)
        w.member("significant_control", t.SignificantControl);
}

// Both members may be absent, which leaves the task's own defaults. A destination that is present
// must be an object with all three numbers; null counts as present and is refused.
void ReadTaskEnds(const JsonFieldReader& t, CompositeTask& task)
{
    if (t.has("destination")) {
        const JsonFieldReader d = t.object("destination");
        task.Destination = CompositeDestination { d.real("h_cm"), d.real("v_cm"), d.real("a_deg") };
    }
    if (t.has("significant_control"))
        task.SignificantControl = t.boolean("significant_control");
}

} // namespace

void WriteJob(JsonWriter& w, const CompositeJob& job)
{
    w.key("job");
    w.beginObject();
    w.member("duration", DurationName(job.DurationIndex));
    w.key("tasks");
    w.beginArray();
    for (const CompositeTask& t : job.Tasks) {
        w.beginObject();
        w.member("name", std::string_view(t.Name));
        // Entered values skip the RoundToFloat that results go through, because real() gives them
        // back as doubles.
        w.member("load_kg", t.LoadKg);
        w.member("h_cm", t.H);
        w.member("v_cm", t.V);
        w.member("d_cm", t.D);
        w.member("a_deg", t.A);
        w.member("frequency_per_min", t.Frequency);
        w.member("coupling", CouplingName(t.CouplingIndex));
        WriteTaskEnds(w, t);
        w.endObject();
    }
    w.endArray();
    w.endObject();
}

// Reading goes on after a fault, with zeros and empty texts in place of what could not be read.
// The readers of the tasks share the error of r, so a fault inside a task also makes r fail.
CompositeJob ReadJob(const JsonFieldReader& r)
{
    CompositeJob job;
    job.DurationIndex = r.choice("duration", DurationLabels);
    for (const JsonFieldReader& t : r.objects("tasks")) {
        // A fresh task on each pass keeps one task's destination from carrying over to the next,
        // since ReadTaskEnds sets only what is present.
        CompositeTask task;
        task.Name = t.string("name").toStdString();
        task.LoadKg = t.real("load_kg");
        task.H = t.real("h_cm");
        task.V = t.real("v_cm");
        task.D = t.real("d_cm");
        task.A = t.real("a_deg");
        task.Frequency = t.real("frequency_per_min");
        // Zero is allowed. A frequency of -0.5 is refused with "is -0.5, not a number of lifts per
        // minute (0 or more)".
        if (!t.failed() && !(task.Frequency >= 0))
            t.fail("frequency_per_min",
                QStringLiteral("is %1, not a number of lifts per minute (0 or more)")
                    .arg(NumberText(task.Frequency)));
        task.CouplingIndex = t.choice("coupling", CouplingNames);
        ReadTaskEnds(t, task);
        job.Tasks.push_back(std::move(task));
    }
    return job;
}

namespace {

// The job's verdict as a script reads it: its code, the task of rank 1 and the tasks that keep
// it from being called below the limit.
void WriteJobVerdict(JsonWriter& w, const CompositeJob& job, const JobVerdict& verdict)
{
    w.member("verdict", verdict.code());
    // The member is null when no task governs, while the list below is then still written, empty
    // if it has no entries.
    w.key("governing_task");
    if (verdict.governing)
        w.value(std::string_view(job.Tasks[*verdict.governing].Name));
    else
        w.null();
    w.key("limit_findings_in");
    w.beginArray();
    for (std::size_t i : verdict.limited)
        w.value(std::string_view(job.Tasks[i].Name));
    w.endArray();
}

} // namespace

void WriteJobResults(JsonWriter& w, const CompositeJob& job, bool cutOffs, bool metricUnits)
{
    // The same cutOffs goes to the computation and to the checks, so limits and findings rest on
    // one setting. The checks are gathered before any writing because JudgeJob takes the whole
    // list.
    const CompositeResult result = ComputeComposite(job, cutOffs);
    std::vector<TaskCheck> checks;
    for (const CompositeTask& task : job.Tasks)
        checks.push_back(CheckJobTask(task, job.DurationIndex, cutOffs, metricUnits, "."));
    const JobVerdict verdict = JudgeJob(result, checks);
    w.key("job");
    w.beginObject();
    w.member("duration", DurationName(job.DurationIndex));
    w.key("tasks");
    w.beginArray();
    for (size_t i = 0; i < job.Tasks.size(); ++i) {
        const CompositeTaskResult& r = result.Tasks[i];
        w.beginObject();
        w.member("name", std::string_view(job.Tasks[i].Name));
        WriteResult(w, "firwl_kg", r.FIRWL);
        WriteResult(w, "fm", r.FM);
        WriteResult(w, "strwl_kg", r.STRWL);
        WriteIndex(w, "fili", r.FILI);
        WriteIndex(w, "stli", r.STLI);
        w.member("rank", r.Rank);
        // Left out, not null, for a task without a destination.
        if (job.Tasks[i].Destination)
            w.member("governing", LiftEndName(r.Governing));
        // One infinite index of the two is enough for true.
        WriteNotSustainable(w, { r.FILI, r.STLI });
        WriteTaskCheck(w, checks[i]);
        w.endObject();
    }
    w.endArray();
    w.key("steps");
    w.beginArray();
    for (const CompositeStep& s : result.Steps) {
        w.beginObject();
        w.member("rank", s.Rank);
        // A step refers to its task by position in job.Tasks, not by its own place in the list: a
        // step whose Task is 2 takes the name of the third task entered.
        w.member("name", std::string_view(job.Tasks[s.Task].Name));
        WriteResult(w, "frequency_sum", s.FrequencySum);
        WriteResult(w, "fm_sum", s.FMSum);
        WriteIndex(w, "increment", s.Increment);
        WriteNotSustainable(w, { s.Increment });
        w.endObject();
    }
    w.endArray();
    WriteIndex(w, "cli", result.CLI);
    WriteNotSustainable(w, { result.CLI });
    WriteJobVerdict(w, job, verdict);
    w.endObject();
}
