#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

struct Assessment;
struct AssessmentTask;
class CsvReader;
class JsonWriter;

// Computes each file named: an assessment file ("-" for standard input) gives one JSON line,
// a .csv table of tasks gives CSV. Results go to out, faults to err, one line each; the other
// files and rows are still computed. The exit status is 1 if anything failed, else 0.
int RunCompute(const QStringList& files, FILE* out, FILE* err);

// The results of one task as members of the object being written: the guideline, the task as
// in the file, the multipliers, the limit, the lifting index, under 1981 the MPL, and the task
// check (findings, limiting factor, what reaches the limit) told in the units given.
void WriteTaskResults(JsonWriter& writer, const AssessmentTask& task, bool model1991,
    bool metricUnits = true, bool cutOffs = false);

// One assessment's result line, without the line break.
std::string AssessmentResultLine(const QString& file, const Assessment& assessment);

// Takes one line of output, its line break included.
using TableSink = std::function<void(std::string_view line)>;

// Computes a CSV table of tasks row by row, as it is read: each row's line goes to out before
// the next row is read (the input columns followed by the multipliers, the limit and the
// lifting index), so a table of any length takes no more memory than one row. A bad row is
// left out and reported to err ("file: line N, column M (h_cm): ..."); false if any row or the
// header failed.
bool ComputeTaskTable(
    const QString& file, CsvReader& reader, const TableSink& out, const TableSink& err);
// The same over a whole text, gathering the lines.
bool ComputeTaskTable(
    const QString& file, std::string_view text, std::string& out, std::string& err);
