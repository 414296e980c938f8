#include "ComputeCommand.h"

#include "document/AssessmentFile.h"
#include "document/AssessmentJob.h"
#include "document/Csv.h"
#include "document/TaskCheckJson.h"
#include "document/JsonWriter.h"
#include "document/TaskResult.h"
#include "document/TaskTable.h"
#include "document/VerdictJson.h"
#include "model/FloatConv.h"

#include <QFile>

#include <cmath>

namespace {

void WriteFloatOrNull(JsonWriter& w, std::string_view key, std::optional<double> value)
{
    w.key(key);
    if (value && std::isfinite(*value))
        w.value(RoundToFloat(*value));
    else
        w.null();
}

// Said on every line, so that a script sees which multipliers it was given.
void WriteCutOffs(JsonWriter& w, bool cutOffs) { w.member("cutoffs", cutOffs); }

void AppendFloatCell(std::string& out, float value)
{
    // A cell stays empty where the value does not exist.
    if (std::isfinite(value))
        AppendShortestFloat(out, value);
}

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

void Write(FILE* stream, const std::string& text)
{
    if (!text.empty())
        std::fwrite(text.data(), 1, text.size(), stream);
}

bool IsTable(const QString& file)
{
    return file.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

bool ComputeTableFile(const QString& file, FILE* out, FILE* err)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        Write(
            err, Utf8(QStringLiteral("%1: cannot be opened: %2\n").arg(file, input.errorString())));
        return false;
    }
    const QByteArray data = input.readAll();
    std::string results;
    std::string faults;
    const bool ok = ComputeTaskTable(
        file, std::string_view(data.constData(), size_t(data.size())), results, faults);
    Write(out, results);
    Write(err, faults);
    return ok;
}

bool ComputeAssessmentFile(const QString& file, FILE* out, FILE* err)
{
    AssessmentRead read;
    if (file == QLatin1String("-")) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly)) {
            Write(err, "-: standard input cannot be read\n");
            return false;
        }
        read = ReadAssessmentDevice(input, file);
    } else {
        read = ReadAssessmentFile(file);
    }
    if (!read.assessment) {
        Write(err, Utf8(read.error) + '\n');
        return false;
    }
    Write(out, AssessmentResultLine(file, *read.assessment) + '\n');
    return true;
}

} // namespace

void WriteTaskResults(JsonWriter& w, const AssessmentTask& task, bool model1991,
    bool metricUnits, bool cutOffs)
{
    TLiftTask computed = ComputedLiftTask(task, model1991);
    if (cutOffs) {
        computed.CutOffs = true;
        ComputeLimit(computed);
    }
    w.member("guideline", GuidelineName(model1991));
    w.key("task");
    w.beginObject();
    WriteTaskMembers(w, task);
    w.endObject();
    w.key("multipliers");
    w.beginObject();
    w.member("HM", computed.HM);
    w.member("VM", computed.VM);
    w.member("DM", computed.DM);
    w.member("AM", computed.AM);
    w.member("FM", computed.FM);
    w.member("CM", computed.CM);
    w.endObject();
    w.member("limit_kg", computed.Limit);
    WriteFloatOrNull(w, "lifting_index", LiftingIndex(computed));
    if (!model1991)
        WriteFloatOrNull(w, "mpl_kg", 3.0 * double(computed.Limit));
    WriteVerdict(w, computed);
    WriteTaskCheck(w, computed, metricUnits);
}

std::string AssessmentResultLine(const QString& file, const Assessment& assessment)
{
    JsonWriter w(JsonWriter::Style::Compact);
    w.beginObject();
    w.member("file", file);
    WriteTaskResults(w, assessment.task, assessment.model1991, assessment.metricUnits,
        assessment.cutOffs);
    WriteCutOffs(w, assessment.cutOffs);
    if (assessment.job)
        WriteJobResults(w, *assessment.job, assessment.cutOffs);
    w.endObject();
    return w.text();
}

bool ComputeTaskTable(
    const QString& file, std::string_view text, std::string& out, std::string& err)
{
    const std::string name = Utf8(file);
    const auto fault = [&](int line, const std::string& reason) {
        err += name + ": line " + std::to_string(line) + ", " + reason + '\n';
    };

    CsvReader reader(text);
    std::vector<std::string> cells;
    if (!reader.next(cells)) {
        err += name + ": is empty (no header row)\n";
        return false;
    }
    std::string reason;
    if (!reader.error().empty()) {
        fault(reader.line(), reader.error());
        return false;
    }
    const std::optional<std::vector<TaskColumn>> columns = ReadTaskHeader(cells, &reason);
    if (!columns) {
        fault(reader.line(), reason);
        return false;
    }
    for (const std::string& cell : cells) {
        AppendCsvField(out, cell);
        out += ',';
    }
    out += "HM,VM,DM,AM,FM,CM,limit_kg,lifting_index";
    out += VerdictColumns;
    out += '\n';

    bool ok = true;
    while (reader.next(cells)) {
        if (!reader.error().empty()) {
            fault(reader.line(), reader.error());
            ok = false;
            continue;
        }
        const std::optional<TaskRow> row = ReadTaskRow(*columns, cells, &reason);
        if (!row) {
            fault(reader.line(), reason);
            ok = false;
            continue;
        }
        const TLiftTask computed = ComputedLiftTask(row->task, row->model1991);
        for (const std::string& cell : cells) {
            AppendCsvField(out, cell);
            out += ',';
        }
        for (float value : { computed.HM, computed.VM, computed.DM, computed.AM, computed.FM,
                 computed.CM, computed.Limit }) {
            AppendFloatCell(out, value);
            out += ',';
        }
        if (const std::optional<double> index = LiftingIndex(computed))
            AppendFloatCell(out, RoundToFloat(*index));
        AppendVerdictCells(out, computed);
        out += '\n';
    }
    return ok;
}

int RunCompute(const QStringList& files, FILE* out, FILE* err)
{
    bool ok = true;
    for (const QString& file : files) {
        const bool computed = IsTable(file) ? ComputeTableFile(file, out, err)
                                            : ComputeAssessmentFile(file, out, err);
        ok = computed && ok;
        std::fflush(out);
    }
    return ok ? 0 : 1;
}
