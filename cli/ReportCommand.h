#pragma once

#include <QString>

#include <cstdio>
#include <optional>

// arven --report FILE.arven OUT.pdf: the file read as Open reads it, the report written as
// Export Report... writes it, to exactly the path given. Faults go to err; the exit status is
// 0, 1 when the file cannot be read or the report not written, or 2 when OUT may not be
// replaced (it is the assessment itself, or an existing file that is not a PDF).
int RunReportCommand(const QString& assessmentFile, const QString& pdfFile, FILE* err);

// The modes without a window, decided before any application object exists: --help,
// --version and --compute on a core application, --report on Qt's offscreen platform. The exit
// status, or nothing when the arguments ask for the window.
std::optional<int> RunWithoutWindow(int argc, char** argv);
