#include "VerdictJson.h"

#include "JsonWriter.h"
#include "model/TaskCheck.h"
#include "model/Verdict.h"

#include <algorithm>

namespace {

struct Judged {
    std::vector<EndCheck> checks;
    TaskVerdict verdict;
};

// The rule every surface follows: the governing end's verdict, never within the limit while a
// finding of severity "limit" holds at an end the guideline uses.
Judged Judge(const TLiftTask& computed, const TaskEnds& ends)
{
    const ComputedEnds both = ComputeEnds(computed, ends);
    Judged judged { CheckEnds(both, true), {} };
    judged.verdict = JudgeEnds(both, judged.checks);
    return judged;
}

} // namespace

void WriteVerdict(JsonWriter& w, const TLiftTask& computed, const TaskEnds& ends)
{
    const TaskVerdict verdict = Judge(computed, ends).verdict;
    w.member("verdict", VerdictCode(verdict.verdict));
    w.member("not_sustainable", verdict.notSustainable);
}

void AppendVerdictCells(std::string& out, const TLiftTask& computed, const TaskEnds& ends)
{
    const Judged judged = Judge(computed, ends);
    out += ',';
    out += VerdictCode(judged.verdict.verdict);
    out += ',';
    bool first = true;
    std::vector<EndCheck> checks = judged.checks;
    // The origin's first, whichever end governs, so that the column reads the same way in every
    // row.
    std::stable_sort(checks.begin(), checks.end(),
        [](const EndCheck& a, const EndCheck& b) { return a.end == LiftEnd::Origin && b.end != LiftEnd::Origin; });
    for (const EndCheck& end : checks) {
        for (const TaskFinding& finding : end.check.findings) {
            // The travel finding concerns both ends and is given once, with the origin's.
            if (end.end == LiftEnd::Destination && finding.code == "D_ENDS_MISMATCH")
                continue;
            if (!first)
                out += ';';
            first = false;
            if (end.end == LiftEnd::Destination)
                out += "destination:";
            out += finding.code;
        }
    }
}
