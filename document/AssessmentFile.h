#pragma once

#include "Assessment.h"

#include <QByteArray>
#include <QString>

#include <optional>

class JsonFieldReader;
class JsonWriter;
class QIODevice;

inline constexpr int AssessmentFormatVersion = 1;
// Larger files are refused before they are parsed.
inline constexpr qint64 MaxAssessmentFileSize = 1024 * 1024;

// What reading gave: the assessment, or nothing and a message that names the file, the field
// and the reason.
struct AssessmentRead {
    std::optional<Assessment> assessment;
    QString error;
};

// The file's text: UTF-8 JSON, members in a fixed order, two-space indent.
QByteArray AssessmentToJson(const Assessment& assessment);

// Strict and all-or-nothing: anything missing, mistyped or outside its domain refuses the whole
// file. Unknown members are ignored. fileName only names the source in messages.
AssessmentRead AssessmentFromJson(const QByteArray& data, const QString& fileName);
AssessmentRead ReadAssessmentFile(const QString& path);
// Reads to the end of an open device (standard input), refusing more than the size limit.
AssessmentRead ReadAssessmentDevice(QIODevice& device, const QString& name);

// Atomic: the file is replaced only once everything is written. On failure the old file is
// untouched and error says why.
bool SaveAssessmentFile(const QString& path, const Assessment& assessment, QString* error);

// The members of the parts, for the writers and readers of later parts of the file.
void WriteTaskMembers(JsonWriter& writer, const AssessmentTask& task);
// "destination" {h_cm, v_cm, a_deg} and "significant_control", both optional.
void WriteEndsMembers(JsonWriter& writer, const std::optional<LiftDestination>& destination,
    bool significantControl);
TaskEnds ReadEndsMembers(const JsonFieldReader& reader);
AssessmentTask ReadTaskMembers(const JsonFieldReader& reader);
