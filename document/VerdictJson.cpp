#include "VerdictJson.h"

#include "JsonWriter.h"
#include "model/TaskCheck.h"
#include "model/Verdict.h"

void WriteVerdict(JsonWriter& w, const TLiftTask& computed)
{
    const TaskVerdict verdict = JudgeTask(computed, CheckTask(computed, true));
    w.member("verdict", VerdictCode(verdict.verdict));
    w.member("not_sustainable", verdict.notSustainable);
}

void AppendVerdictCells(std::string& out, const TLiftTask& computed)
{
    const TaskCheck check = CheckTask(computed, true);
    out += ',';
    out += VerdictCode(JudgeTask(computed, check).verdict);
    out += ',';
    for (size_t i = 0; i < check.findings.size(); ++i) {
        if (i > 0)
            out += ';';
        out += check.findings[i].code;
    }
}
