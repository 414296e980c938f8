/*
 * Writes the outcome of a task check into a JSON object that the caller has opened and will close.
 * One overload makes the check itself and passes it on; the other writes a check already made,
 * going through the findings, the limiting input and the changes that would reach the limit.
 */
#include "TaskCheckJson.h"

#include "JsonWriter.h"
#include "model/TaskCheck.h"

#include <optional>

namespace {

// Writes the key even without a value, so that a reader finds the same members each time.
void WriteOptional(JsonWriter& w, std::string_view key, const std::optional<float>& value)
{
    w.key(key);
    if (value)
        w.value(*value);
    else
        w.null();
}

} // namespace

void WriteTaskCheck(JsonWriter& w, const TLiftTask& computed, bool metricUnits)
{
    WriteTaskCheck(w, CheckTask(computed, metricUnits, "."));
}

void WriteTaskCheck(JsonWriter& w, const TaskCheck& check)
{
    w.key("findings");
    w.beginArray();
    for (const TaskFinding& finding : check.findings) {
        w.beginObject();
        w.member("code", finding.code);
        w.member("severity", SeverityName(finding.severity));
        w.member("message", std::string_view(finding.message));
        w.endObject();
    }
    w.endArray();

    w.key("limiting");
    w.beginObject();
    w.member("multiplier", check.limiting.multiplier);
    w.member("value", check.limiting.value);
    w.member("input", std::string_view(check.limiting.input));
    w.endObject();

    w.key("to_reach_limit");
    // A null must still follow the key just written; this is the last member, so returning here
    // skips nothing else.
    if (!check.toReachLimit) {
        w.null();
        return;
    }
    const ReachLimit& reach = *check.toReachLimit;
    w.beginObject();
    WriteOptional(w, "h_cm", reach.h.value);
    WriteOptional(w, "v_cm", reach.v.value);
    WriteOptional(w, "d_cm", reach.d.value);
    WriteOptional(w, "a_deg", reach.a.value);
    WriteOptional(w, "load_kg", reach.load.value);
    w.endObject();
}
