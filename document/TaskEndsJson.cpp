/*
 * Writes the results of a task that may have a second end, as members of an object the caller has
 * opened. Without a destination only the plain task check is written. Otherwise both ends are
 * computed and checked together, the origin's check goes first, and the destination follows as a
 * nested object, then the governing end and its index.
 */
#include "TaskEndsJson.h"

#include "JsonWriter.h"
#include "TaskCheckJson.h"
#include "TaskResult.h"
#include "model/FloatConv.h"
#include "model/TaskCheck.h"

#include <cmath>

namespace {

void WriteIndex(JsonWriter& w, std::string_view key, const TLiftTask& computed)
{
    const std::optional<double> index = LiftingIndex(computed);
    w.key(key);
    if (index && std::isfinite(*index))
        w.value(RoundToFloat(*index));
    else
        w.null();
}

void WriteMultipliers(JsonWriter& w, const TLiftTask& t)
{
    w.key("multipliers");
    w.beginObject();
    w.member("HM", t.HM);
    w.member("VM", t.VM);
    w.member("DM", t.DM);
    w.member("AM", t.AM);
    w.member("FM", t.FM);
    w.member("CM", t.CM);
    w.endObject();
}

// The result refers into the list, which must outlive it and must not be empty: with no entry for
// the end, the first one is given.
const TaskCheck& CheckOf(const std::vector<EndCheck>& checks, LiftEnd end)
{
    for (const EndCheck& c : checks)
        if (c.end == end)
            return c.check;
    return checks.front().check;
}

} // namespace

void WriteTaskEndsResults(
    JsonWriter& w, const TLiftTask& computed, const TaskEnds& ends, bool metricUnits)
{
    if (!ends.Destination) {
        WriteTaskCheck(w, computed, metricUnits);
        return;
    }
    const ComputedEnds both = ComputeEnds(computed, ends);
    std::vector<EndCheck> checks = CheckEnds(both, metricUnits, ".");
    WriteTaskCheck(w, CheckOf(checks, LiftEnd::Origin));

    // Relies on ComputeEnds filling Destination whenever the ends passed in have one.
    const TLiftTask& destination = *both.Destination;
    w.key("destination");
    w.beginObject();
    WriteMultipliers(w, destination);
    w.member("limit_kg", destination.Limit);
    WriteIndex(w, "lifting_index", destination);
    // The 1981 guideline does not use the destination: it is told, with its own check.
    w.member("used", both.destinationUsed());
    WriteTaskCheck(w,
        both.destinationUsed() ? CheckOf(checks, LiftEnd::Destination)
                               : CheckTask(destination, metricUnits, "."));
    w.endObject();
    w.member("governing", LiftEndName(both.Governing));
    WriteIndex(w, "governing_lifting_index", both.governing());
}
