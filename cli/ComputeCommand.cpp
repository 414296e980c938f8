/*
 * Computes lifting limits for the files named on a command line and prints them as text.
 * RunCompute sends a .csv name through a CsvReader to ComputeTaskTable, which writes row by row;
 * anything else is read as a whole assessment and becomes one compact JSON object. Both paths
 * compute the results afresh from the task's inputs and take nothing derived from the file. The
 * table code writes through two sinks, so it serves streams and strings alike. A failure travels
 * up as false, with its message already written to err, and RunCompute turns it into the exit
 * status.
 */
#include "ComputeCommand.h"

#include "document/AssessmentFile.h"
#include "document/AssessmentJob.h"
#include "document/Csv.h"
#include "document/FileChecks.h"
#include "document/TaskEndsJson.h"
#include "document/JsonWriter.h"
#include "document/TaskCheckJson.h"
#include "document/TaskResult.h"
#include "document/TaskTable.h"
#include "document/VerdictJson.h"
#include "model/FloatConv.h"

#include <QCoreApplication>
#include <QFile>

#include <cmath>

namespace {

// The key is written in either case, so a script finds the member present and sees null where the
// value is missing, NaN or infinite.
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

void Write(FILE* stream, std::string_view text)
{
    // The length comes from the view, which need not end in a zero byte. An empty view may hold a
    // null pointer, so it does not reach fwrite.
    if (!text.empty())
        std::fwrite(text.data(), 1, text.size(), stream);
}

// The destination's results of a row: its limit and index (empty without a destination), and
// the end that governs.
void AppendEndsCells(std::string& out, const TaskRow& row)
{
    // Adds three cells, with the comma in front because the caller leaves its line without one at
    // the end. Without a destination the commas still come, giving ",,," and then the governing
    // end, so the columns stay aligned with the header.
    const ComputedEnds ends = ComputedTaskEnds(row.task, row.model1991);
    out += ',';
    if (ends.Destination) {
        AppendFloatCell(out, ends.Destination->Limit);
        out += ',';
        if (const std::optional<double> index = LiftingIndex(*ends.Destination))
            AppendFloatCell(out, RoundToFloat(*index));
    } else {
        out += ',';
    }
    out += ',';
    out += LiftEndName(ends.Governing);
}

bool IsTable(const QString& file)
{
    // Goes by the name alone, so "TASKS.CSV" is a table, while "-" is not: standard input is read
    // as an assessment.
    return file.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

bool ComputeTableFile(const QString& file, FILE* out, FILE* err)
{
    // Checked ahead of the opening, so a path refused here is not opened at all.
    if (const QString fault = NotRegularFileFault(file); !fault.isEmpty()) {
        Write(err, Utf8(QStringLiteral("%1: %2\n").arg(file, fault)));
        return false;
    }
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        Write(
            err, Utf8(QCoreApplication::translate("ComputeCommand", "%1: cannot be opened: %2\n").arg(file, input.errorString())));
        return false;
    }
    QString readError;
    // The reader pulls its text through this callback. A failed read gives -1, which as a size_t
    // would be a huge count, so it is turned into 0 bytes and the reason is kept in readError to
    // be told after the table.
    CsvReader reader([&](char* buffer, size_t size) -> size_t {
        const qint64 got = input.read(buffer, qint64(size));
        if (got < 0) {
            readError = input.errorString();
            return 0;
        }
        return size_t(got);
    });
    bool ok = ComputeTaskTable(
        file, reader, [out](std::string_view line) { Write(out, line); },
        [err](std::string_view line) { Write(err, line); });
    // Lines computed before the read failed have already gone out and stay there; the message and
    // the false result mark the table as incomplete.
    if (!readError.isEmpty()) {
        Write(err, Utf8(QCoreApplication::translate("ComputeCommand", "%1: cannot be read: %2\n").arg(file, readError)));
        ok = false;
    }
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
    // ComputedLiftTask is not told about the cut-offs, so the flag is set on its result and the
    // limit computed again. This must come before the first member is written, because the
    // multipliers, index and verdict below are all taken from this record.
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
    // Three times the limit, so a limit of 12.5 kg gives 37.5. The product is made in double and
    // rounded to float once, when written.
    if (!model1991)
        WriteFloatOrNull(w, "mpl_kg", 3.0 * double(computed.Limit));
    WriteVerdict(w, computed, task.ends);
    WriteTaskEndsResults(w, computed, task.ends, metricUnits);
}

std::string AssessmentResultLine(const QString& file, const Assessment& assessment)
{
    // Compact style, because the caller ends the text with a line break and a script takes one
    // line as one result.
    JsonWriter w(JsonWriter::Style::Compact);
    w.beginObject();
    w.member("file", file);
    WriteTaskResults(w, assessment.task, assessment.model1991, assessment.metricUnits,
        assessment.cutOffs);
    WriteCutOffs(w, assessment.cutOffs);
    if (assessment.job)
        WriteJobResults(w, *assessment.job, assessment.cutOffs, assessment.metricUnits);
    w.endObject();
    return w.text();
}

bool ComputeTaskTable(
    const QString& file, CsvReader& reader, const TableSink& out, const TableSink& err)
{
    const std::string name = Utf8(file);
    const auto fault = [&](int line, const std::string& reason) {
        err(name + ": line " + std::to_string(line) + ", " + reason + '\n');
    };

    std::vector<std::string> cells;
    // No row at all means there is not even a header, so there is no line number to report.
    if (!reader.next(cells)) {
        err(name + ": is empty (no header row)\n");
        return false;
    }
    std::string reason;
    // next() can return true for a row that is faulty, so the error is looked at before the cells
    // are used.
    if (!reader.error().empty()) {
        fault(reader.line(), reader.error());
        return false;
    }
    const std::optional<std::vector<TaskColumn>> columns = ReadTaskHeader(cells, &reason);
    if (!columns) {
        fault(reader.line(), reason);
        return false;
    }
    std::string line;
    // The given header is repeated with a comma after every cell, so the computed names can follow
    // directly: "load_kg,h_cm" becomes "load_kg,h_cm,HM,VM,...".
    for (const std::string& cell : cells) {
        AppendCsvField(line, cell);
        line += ',';
    }
    line += "HM,VM,DM,AM,FM,CM,limit_kg,lifting_index";
    // Decided once from the header, so every row gets the same number of cells even where a row
    // names no destination.
    const bool destinations = HasDestinationColumns(*columns);
    if (destinations)
        line += ",dest_limit_kg,dest_lifting_index,governing";
    // No comma is added here, so VerdictColumns has to begin with its own.
    line += VerdictColumns;
    line += '\n';
    out(line);

    bool ok = true;
    while (reader.next(cells)) {
        // A faulty row costs that row alone: it is reported, the result becomes false and reading
        // goes on with the next.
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
        line.clear();
        for (const std::string& cell : cells) {
            AppendCsvField(line, cell);
            line += ',';
        }
        // The order must match the names in the header line above. The comma after the last value
        // also opens the lifting index cell, which stays empty when there is no index.
        for (float value : { computed.HM, computed.VM, computed.DM, computed.AM, computed.FM,
                 computed.CM, computed.Limit }) {
            AppendFloatCell(line, value);
            line += ',';
        }
        if (const std::optional<double> index = LiftingIndex(computed))
            AppendFloatCell(line, RoundToFloat(*index));
        if (destinations)
            AppendEndsCells(line, *row);
        AppendVerdictCells(line, computed, row->task.ends);
        line += '\n';
        out(line);
    }
    return ok;
}

bool ComputeTaskTable(
    const QString& file, std::string_view text, std::string& out, std::string& err)
{
    // The sinks append, so whatever out and err held before stays in front of the new lines.
    CsvReader reader(text);
    return ComputeTaskTable(
        file, reader, [&out](std::string_view line) { out += line; },
        [&err](std::string_view line) { err += line; });
}

int RunCompute(const QStringList& files, FILE* out, FILE* err)
{
    bool ok = true;
    for (const QString& file : files) {
        const bool computed = IsTable(file) ? ComputeTableFile(file, out, err)
                                            : ComputeAssessmentFile(file, out, err);
        // The file has been computed by now, so an earlier failure cannot skip it, and one failure
        // keeps ok false to the end.
        ok = computed && ok;
        // Whoever reads the output gets a file's results before the next file is begun.
        std::fflush(out);
    }
    return ok ? 0 : 1;
}
