// One assessment gives the same figures wherever it is shown: the window's views, the report's
// text and the command line's results.
#include "TestSupport.h"

#include "app/CompositeJobWindow.h"
#include "app/Sdimain.h"
#include "app/SdimainFile.h"
#include "cli/ComputeCommand.h"
#include "document/AssessmentFile.h"
#include "platform/Numbers.h"
#include "platform/Panel.h"
#include "report/Report.h"

#include <QAccessible>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The four texts are filled in by one arg() call, so a percent sign inside one of them is not
// taken for a placeholder. The job goes in just before the closing brace and must therefore be
// empty or begin with its own comma.
QString AssessmentText(const char* guideline, const char* units, const char* task, const char* job)
{
    return QStringLiteral(R"({"format": "arven-assessment", "version": 1,
        "details": {"title": "", "analyst": "", "date": "", "notes": ""},
        "guideline": "%1", "units": "%2", "task": {%3},
        "energy": {"body_mass": "0", "gender": "female", "lift_load": "0",
            "lift_lower_height": "0", "lift_upper_height": "0", "lift_style": "squat",
            "push_distance": "0", "push_force": "0", "walk_speed": "0", "walk_grade": "0",
            "walk_time": "0", "activity": null}%4})")
        .arg(QLatin1String(guideline), QLatin1String(units), QLatin1String(task),
            QLatin1String(job));
}

// Load, lengths and angle are JSON numbers, while frequency, duration and coupling are strings,
// the frequency included.
const char* const Task1991 = R"("load_kg": 12, "h_cm": 40, "v_cm": 30, "d_cm": 60, "a_deg": 30,
    "frequency": "2", "duration": "<= 2", "coupling": "fair")";
const char* const Task1981 = R"("load_kg": 20, "h_cm": 30, "v_cm": 60, "d_cm": 50, "a_deg": 0,
    "frequency": "3", "duration": "<= 8", "coupling": "good")";
// The file keeps kilograms and centimetres even when its units are imperial. These values are
// round in the other system: 50.8, 111.76 and 93.98 cm are 20, 44 and 37 inches, and 9.0909 kg is
// 20 lb at 2.2 lb to the kilogram.
const char* const TaskImperial = R"("load_kg": 9.0909, "h_cm": 50.8, "v_cm": 111.76,
    "d_cm": 93.98, "a_deg": 30, "frequency": "5", "duration": "<= 1", "coupling": "good")";
// Begins with a comma because it follows the energy object. Unlike the single task, a job's tasks
// give the frequency as a number, and the duration stands once for the whole job.
const char* const Job = R"(, "job": {"duration": "<= 8", "tasks": [
    {"name": "floor", "load_kg": 10, "h_cm": 40, "v_cm": 30, "d_cm": 60, "a_deg": 0,
     "frequency_per_min": 2, "coupling": "fair"},
    {"name": "table", "load_kg": 8, "h_cm": 30, "v_cm": 80, "d_cm": 50, "a_deg": 30,
     "frequency_per_min": 1.5, "coupling": "good"}]})";

// The name serves both as the file's base name and as the trace in a failure, so it must be unique
// among the cases.
struct Case {
    const char* name;
    QString file;
};

QString Fixed(double value, int decimals) { return DisplayNumber(value, 0, decimals); }

} // namespace

// Each case is written to a file and then takes two ways: the window opens the file, and a
// separate read of it feeds the command line's result and the report. Neither of those two gets
// anything from the window, so equal figures mean equal calculations.
TEST(SameFigures, WindowReportAndCommandLineAgree)
{
    const Case cases[] = {
        { "1991", AssessmentText("1991", "metric", Task1991, "") },
        { "1981", AssessmentText("1981", "metric", Task1981, "") },
        { "job", AssessmentText("1991", "metric", Task1991, Job) },
        { "imperial", AssessmentText("1991", "imperial", TaskImperial, "") },
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QLatin1String(c.name) + QStringLiteral(".arven"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.file.toUtf8());
        // Closed by hand because the QFile lives until the end of the pass; the bytes must be on
        // disk before the file is read.
        file.close();

        // Read before the window opens it, so that a rejected file shows the reader's own error.
        const AssessmentRead check = ReadAssessmentFile(path);
        ASSERT_TRUE(check.assessment) << check.error.toStdString();
        auto form = StartMainWindow();
        ASSERT_TRUE(form->Files->openFile(path)) << ShownMessages().join(u'\n').toStdString();
        // A reference into the form, so it shows the state after openFile and is valid as long as
        // the form lives.
        const TLiftTask& shown = form->LiftTask;

        const AssessmentRead read = ReadAssessmentFile(path);
        ASSERT_TRUE(read.assessment);
        // Text that is not valid JSON gives an empty object, which the next assertion catches.
        const QJsonObject json = QJsonDocument::fromJson(
            QByteArray::fromStdString(AssessmentResultLine(path, *read.assessment)))
                                     .object();
        ASSERT_FALSE(json.isEmpty());

        // The command line's figures are the window's own record, to the bit of a float.
        EXPECT_EQ(float(json[QStringLiteral("limit_kg")].toDouble()), shown.Limit);
        // A missing key reads as 0 and so differs from any multiplier that is not zero.
        const QJsonObject m = json[QStringLiteral("multipliers")].toObject();
        EXPECT_EQ(float(m[QStringLiteral("HM")].toDouble()), shown.HM);
        EXPECT_EQ(float(m[QStringLiteral("VM")].toDouble()), shown.VM);
        EXPECT_EQ(float(m[QStringLiteral("DM")].toDouble()), shown.DM);
        EXPECT_EQ(float(m[QStringLiteral("FM")].toDouble()), shown.FM);
        const double index = json[QStringLiteral("lifting_index")].toDouble();
        // The quotient is taken here from floats widened to double, so a small tolerance absorbs
        // the rounding.
        EXPECT_NEAR(index, double(shown.LoadKg) / double(shown.Limit), 1e-6);

        // The limit chart says it as the screen reader reads it, and the report prints it.
        const QString chart = QAccessible::queryAccessibleInterface(form->pHist)
                                  ->text(QAccessible::Description);
        // The chart gives the limit with one decimal and the report with two, both in kilograms,
        // for the imperial case too.
        EXPECT_TRUE(chart.contains(Fixed(shown.Limit, 1) + QStringLiteral(" kg"))) << chart.toStdString();
        const QString report = ReportPlainText(BuildReport(*read.assessment, QString()));
        EXPECT_TRUE(report.contains(Fixed(shown.Limit, 2) + QStringLiteral(" kg"))) << report.toStdString();
        // The 1981 case has its index checked in the JSON above, but no index is looked for in its
        // texts.
        if (shown.Model1991) {
            EXPECT_TRUE(chart.contains(QStringLiteral("LI ") + Fixed(index, 2))) << chart.toStdString();
            EXPECT_TRUE(report.contains(QStringLiteral("= ") + Fixed(index, 2))) << report.toStdString();
        }

        // A job's composite index: the window, the report and the command line.
        if (json.contains(QStringLiteral("job"))) {
            const double cli = json[QStringLiteral("job")][QStringLiteral("cli")].toDouble();
            // The window's label must match as a whole, while in the report it is enough that the
            // number occurs.
            const QString text = QStringLiteral("CLI = ") + Fixed(cli, 2);
            EXPECT_EQ(form->JobWindow().lCli->text(), text);
            EXPECT_TRUE(report.contains(Fixed(cli, 2))) << report.toStdString();
        }
    }
}
