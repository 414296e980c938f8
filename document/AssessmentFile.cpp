/*
 * Turns an assessment into JSON text and back, and moves that text to and from files. Reading goes
 * through checks of size, emptiness, strict syntax and format before the fields are taken, and the
 * field reader gathers faults that are examined once at the end. A refusal carries no assessment,
 * just a message that begins with the file's name. Saving builds the whole text first and replaces
 * the old file only after every byte was written. The task and ends functions are shared with
 * other writers and readers of the same members.
 */
#include "AssessmentFile.h"

#include "AssessmentJob.h"
#include "FileChecks.h"
#include "JsonFields.h"
#include "JsonWriter.h"
#include "StrictJson.h"
#include "model/LiftTask.h"

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace {

constexpr std::string_view FormatName = "arven-assessment";
// Position carries the meaning in these lists, for writing and reading alike: index 1 is the 1991
// guideline, male and stoop, while metric units are index 0. Reordering a list would silently swap
// the meaning.
constexpr std::array<std::string_view, 2> GuidelineNames = { "1981", "1991" };
constexpr std::array<std::string_view, 2> UnitNames = { "metric", "imperial" };
constexpr std::array<std::string_view, 2> GenderNames = { "female", "male" };
constexpr std::array<std::string_view, 2> LiftStyleNames = { "squat", "stoop" };

void WriteDetails(JsonWriter& w, const AssessmentDetails& details)
{
    w.key("details");
    w.beginObject();
    w.member("title", details.title);
    w.member("analyst", details.analyst);
    w.member("date", details.date);
    w.member("notes", details.notes);
    w.endObject();
}

void WriteEnergy(JsonWriter& w, const AssessmentEnergy& e)
{
    w.key("energy");
    w.beginObject();
    w.member("body_mass", e.bodyMass);
    w.member("gender", GenderNames[e.male ? 1 : 0]);
    w.member("lift_load", e.liftLoad);
    w.member("lift_lower_height", e.liftLowerHeight);
    w.member("lift_upper_height", e.liftUpperHeight);
    w.member("lift_style", LiftStyleNames[e.stoop ? 1 : 0]);
    w.member("push_distance", e.pushDistance);
    w.member("push_force", e.pushForce);
    w.member("walk_speed", e.walkSpeed);
    w.member("walk_grade", e.walkGrade);
    w.member("walk_time", e.walkTime);
    w.key("activity");
    // The activity is stored by name, not by number. An index outside the list, such as -1 for
    // none, is written as null.
    if (e.activity >= 0 && e.activity < int(EnergyActivityNames.size()))
        w.value(EnergyActivityNames[size_t(e.activity)]);
    else
        w.null();
    w.endObject();
}

AssessmentDetails ReadDetails(const JsonFieldReader& r)
{
    AssessmentDetails details;
    details.title = r.string("title");
    details.analyst = r.string("analyst");
    details.date = r.string("date");
    details.notes = r.string("notes");
    // An empty date is allowed. The length test refuses text that merely begins with a date, such
    // as one followed by a time, and isValid refuses days that do not exist, such as "2026-02-30".
    if (!details.date.isEmpty()
        && (details.date.size() != 10 || !QDate::fromString(details.date, Qt::ISODate).isValid()))
        r.fail("date",
            QStringLiteral("is \"%1\", not a date such as \"2026-12-22\"").arg(details.date));
    return details;
}

AssessmentEnergy ReadEnergy(const JsonFieldReader& r)
{
    AssessmentEnergy e;
    e.bodyMass = r.string("body_mass");
    e.male = r.choice("gender", GenderNames) == 1;
    e.liftLoad = r.string("lift_load");
    e.liftLowerHeight = r.string("lift_lower_height");
    e.liftUpperHeight = r.string("lift_upper_height");
    e.stoop = r.choice("lift_style", LiftStyleNames) == 1;
    e.pushDistance = r.string("push_distance");
    e.pushForce = r.string("push_force");
    e.walkSpeed = r.string("walk_speed");
    e.walkGrade = r.string("walk_grade");
    e.walkTime = r.string("walk_time");
    e.activity = r.choiceOrNull("activity", EnergyActivityNames);
    return e;
}

// Reasons are worded to follow the name and a colon, as in "lift.arven: is empty".
AssessmentRead Refused(const QString& fileName, const QString& reason)
{
    return { std::nullopt, QStringLiteral("%1: %2").arg(fileName, reason) };
}

QString TooLarge(qint64 size)
{
    return QStringLiteral("is larger than 1 MiB (%1 bytes) and was not read").arg(size);
}

} // namespace

void WriteEndsMembers(JsonWriter& w, const std::optional<LiftDestination>& destination,
    bool significantControl)
{
    // Written only where there is something to say, so that a task without a destination
    // keeps the text it always had.
    if (destination) {
        w.key("destination");
        w.beginObject();
        w.member("h_cm", destination->H);
        w.member("v_cm", destination->V);
        w.member("a_deg", destination->A);
        w.endObject();
    }
    // With a destination the switch is written even when false; without one it appears only when
    // true.
    if (destination || significantControl)
        w.member("significant_control", significantControl);
}

TaskEnds ReadEndsMembers(const JsonFieldReader& r)
{
    TaskEnds ends;
    // Both members may be absent, which leaves the defaults of no destination and no control.
    // Faults are left in the reader for the caller to examine.
    if (r.has("destination")) {
        const JsonFieldReader d = r.object("destination");
        ends.Destination = LiftDestination { d.number("h_cm"), d.number("v_cm"), d.number("a_deg") };
    }
    if (r.has("significant_control"))
        ends.SignificantControl = r.boolean("significant_control");
    return ends;
}

void WriteTaskMembers(JsonWriter& w, const AssessmentTask& task)
{
    w.member("load_kg", task.loadKg);
    w.member("h_cm", task.hCm);
    w.member("v_cm", task.vCm);
    w.member("d_cm", task.dCm);
    w.member("a_deg", task.aDeg);
    // Labels are written instead of indices, and at() throws for an index outside its list; a
    // negative one becomes a huge size_t and throws too.
    w.member("frequency", FrequencyLabels.at(size_t(task.frequency)));
    w.member("duration", DurationLabels.at(size_t(task.duration)));
    w.member("coupling", CouplingNames.at(size_t(task.coupling)));
    WriteEndsMembers(w, task.ends.Destination, task.ends.SignificantControl);
}

AssessmentTask ReadTaskMembers(const JsonFieldReader& r)
{
    AssessmentTask task;
    task.loadKg = r.number("load_kg");
    task.hCm = r.number("h_cm");
    task.vCm = r.number("v_cm");
    task.dCm = r.number("d_cm");
    task.aDeg = r.number("a_deg");
    // Looked up in the same lists that WriteTaskMembers writes from, so a label read back gives
    // the index it came from.
    task.frequency = r.choice("frequency", FrequencyLabels);
    task.duration = r.choice("duration", DurationLabels);
    task.coupling = r.choice("coupling", CouplingNames);
    task.ends = ReadEndsMembers(r);
    return task;
}

QByteArray AssessmentToJson(const Assessment& a)
{
    JsonWriter w(JsonWriter::Style::Indented);
    w.beginObject();
    w.member("format", FormatName);
    w.member("version", AssessmentFormatVersion);
    WriteDetails(w, a.details);
    w.member("guideline", GuidelineName(a.model1991));
    w.member("units", UnitNames[a.metricUnits ? 0 : 1]);
    // Written only where it is on, so that a file without the setting reads as it always did.
    if (a.cutOffs)
        w.member("cutoffs", true);
    w.key("task");
    w.beginObject();
    WriteTaskMembers(w, a.task);
    w.endObject();
    WriteEnergy(w, a.energy);
    if (a.job)
        WriteJob(w, *a.job);
    w.endObject();
    return QByteArray::fromStdString(w.text());
}

AssessmentRead AssessmentFromJson(const QByteArray& data, const QString& fileName)
{
    // Checked here as well as in ReadAssessmentDevice, because this function can be handed bytes
    // that did not come through it.
    if (data.size() > MaxAssessmentFileSize)
        return Refused(fileName, TooLarge(data.size()));
    if (data.trimmed().isEmpty())
        return Refused(fileName, QStringLiteral("is empty"));
    // Runs on the raw bytes ahead of Qt's parser, so its message is the one given where both would
    // refuse.
    if (const QString fault = StrictJsonFault(data); !fault.isEmpty())
        return Refused(fileName, fault);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Refused(fileName,
            QStringLiteral("is not JSON (%1 at byte %2)")
                .arg(parseError.errorString())
                .arg(parseError.offset));
    if (!document.isObject())
        return Refused(fileName, QStringLiteral("is not an ARVEN assessment (no JSON object)"));

    const JsonFieldReader root(document.object());
    // The format is settled first, so that some other JSON file is called not an assessment
    // instead of being blamed for a missing field. If reading the member already failed, that more
    // exact fault is kept.
    if (root.string("format") != QLatin1String(FormatName.data(), qsizetype(FormatName.size()))
        && !root.failed())
        root.fail("format", QStringLiteral("must be \"arven-assessment\""));
    if (root.failed())
        return Refused(
            fileName, QStringLiteral("is not an ARVEN assessment (%1)").arg(root.error()));
    // The value counts only if reading it did not fail. Versions from 1 up to
    // AssessmentFormatVersion pass; 0 and anything newer are refused.
    const int version = root.integer("version");
    if (!root.failed() && version < 1)
        root.fail("version", QStringLiteral("is %1, not a version of this format").arg(version));
    if (!root.failed() && version > AssessmentFormatVersion)
        root.fail("version",
            QStringLiteral("is %1, newer than this program reads (%2)")
                .arg(version)
                .arg(AssessmentFormatVersion));

    // Reading goes on even after a version fault; whatever was gathered is dropped at the check of
    // root below, which is the one place where faults in the parts are examined.
    Assessment a;
    a.details = ReadDetails(root.object("details"));
    a.model1991 = root.choice("guideline", GuidelineNames) == 1;
    a.metricUnits = root.choice("units", UnitNames) == 0;
    a.cutOffs = root.optionalFlag("cutoffs", false);
    a.task = ReadTaskMembers(root.object("task"));
    a.energy = ReadEnergy(root.object("energy"));
    if (root.has("job"))
        a.job = ReadJob(root.object("job"));
    if (root.failed())
        return Refused(fileName, root.error());
    return { a, QString() };
}

AssessmentRead ReadAssessmentDevice(QIODevice& device, const QString& name)
{
    QByteArray data;
    // Asks for at most one byte beyond the limit, which is enough to tell a full file from one too
    // large: exactly the limit passes, one byte more ends the loop and is refused. Endless input
    // therefore cannot fill the memory.
    while (data.size() <= MaxAssessmentFileSize) {
        const QByteArray chunk = device.read(MaxAssessmentFileSize + 1 - data.size());
        if (chunk.isEmpty()) {
            // An empty chunk from a pipe or socket may mean that nothing has arrived yet, so the
            // device is asked to wait, without a time limit. A plain QFile answers false at once,
            // which ends the loop.
            if (device.waitForReadyRead(-1))
                continue;
            break;
        }
        data += chunk;
    }
    if (data.size() > MaxAssessmentFileSize)
        return Refused(name, QStringLiteral("is larger than 1 MiB and was not read"));
    return AssessmentFromJson(data, name);
}

AssessmentRead ReadAssessmentFile(const QString& path)
{
    if (const QString fault = NotRegularFileFault(path); !fault.isEmpty())
        return Refused(path, fault);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(path, QStringLiteral("cannot be opened: %1").arg(file.errorString()));
    // Refuses a large file before reading it and can name its size; the limit in
    // ReadAssessmentDevice still covers a file that grows or reports no true size.
    if (file.size() > MaxAssessmentFileSize)
        return Refused(path, TooLarge(file.size()));
    return ReadAssessmentDevice(file, path);
}

bool SaveAssessmentFile(const QString& path, const Assessment& assessment, QString* error)
{
    // Built before the file is touched, so an exception from a list index out of range leaves the
    // disk as it was.
    const QByteArray data = AssessmentToJson(assessment);
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a save that fails
    // halfway leaves the earlier file intact.
    QSaveFile file(path);
    // Unbuffered, so that every failed write is seen here: a buffered one fails only in the
    // flush that commit() does, and commit() does not report it.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < data.size();) {
        // A write may take fewer bytes than offered, so the next one continues at done. Zero
        // counts as a failure, since otherwise the loop could spin forever.
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        written = n > 0;
        done += n;
    }
    // commit() is reached only when all bytes were taken. The caller may pass a null error if the
    // reason is not wanted.
    if (!written || !file.commit()) {
        if (error)
            *error = QStringLiteral("%1 cannot be written: %2")
                         .arg(path, SaveFaultReason(path, file.errorString()));
        return false;
    }
    return true;
}
