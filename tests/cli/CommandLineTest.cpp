/*
 * Runs the built arven program as a child process and judges it as a script would, by exit status,
 * standard output and standard error. RunArven cleans the environment, feeds the input, waits and
 * returns an Outcome; the fixture writes assessments and tables into a temporary directory and
 * parses the JSON lines that come back. Status 0 stands for success, 1 for input that could not be
 * used, even if other files or rows were computed, and 2 for wrong usage or a refused report
 * target. Memory and processor time are taken from the system's accounting of the child, not from
 * its output.
 */
#include "ArvenVersion.h"
#include "document/AssessmentFile.h"
#include "document/TaskResult.h"

#include <cmath>
#include <iterator>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// exitCode stays -1 when the program did not start, crashed or had to be killed, a value that none
// of the tests expects.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// The program as a script runs it: no X server, no platform chosen, and, as under su or in a
// container, no XDG_RUNTIME_DIR; in English whatever the developer's locale, unless `lang`
// names another.
Outcome RunArven(const QStringList& arguments, const QByteArray& input = {},
    const QString& lang = QStringLiteral("C.UTF-8"))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so a developer's value left in
    // place would win over lang.
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR",
             "LANGUAGE", "LC_ALL", "LC_MESSAGES" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ARVEN_EXE), arguments);
    // A program that cannot be started gives the default Outcome, whose -1 fails the caller's
    // check of the status.
    if (!process.waitForStarted(10000))
        return {};
    // This only fills QProcess's buffer; the bytes go out during the wait below, and the channel
    // closes once they are written.
    process.write(input);
    // Gives the child its end of file; a program that reads standard input to the end would
    // otherwise wait for ever.
    process.closeWriteChannel();
    // The sanitizers make a run of many rows some thirty times slower.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int Patience = 180000;
#else
    constexpr int Patience = 30000;
#endif
    // The wait also drains both output pipes into QProcess's buffers, so a table of 100 000 rows
    // cannot fill a pipe and stall the child.
    if (!process.waitForFinished(Patience)) {
        process.kill();
        // Waits for the killed child to be gone, so that exitStatus() below reports a crash and
        // the result is -1.
        process.waitForFinished();
        ADD_FAILURE() << "arven did not finish";
    }
    Outcome run;
    // After a crash exitCode() has no meaning, so -1 takes its place.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The largest resident size, in KiB, of the program run on the arguments with its output
// thrown away. Spawned, not forked, so that the test's own memory is not counted.
long PeakKilobytes(const QStringList& arguments)
{
    // argv will hold pointers into these texts, so they are all gathered first and left alone
    // until the child is spawned.
    std::vector<QByteArray> texts { QByteArray(ARVEN_EXE) };
    for (const QString& argument : arguments)
        texts.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& text : texts)
        argv.push_back(text.data());
    // The argument list of a new program ends with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 of the child goes to /dev/null; a pipe would have to be emptied here while the
    // program runs.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno; 0 means there is a child to
    // wait for.
    const int spawned = posix_spawn(&pid, ARVEN_EXE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage {};
    // wait4 reports on this one child. getrusage for all children would give the largest of them
    // so far, and an earlier, bigger run would hide this one. A run that failed gives -1, since
    // the peak of a program that stopped early says nothing about its table.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    // Linux counts this field in KiB.
    return usage.ru_maxrss;
}

// Adds up user and system time of the children already waited for. The sum only grows, so a caller
// takes it before and after one run and subtracts.
double ChildrenCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    // A timeval holds whole seconds and microseconds: 1 s and 500000 µs make 1.5.
    const auto seconds
        = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

class ComputeCommand : public testing::Test {
protected:
    QString save(const char* name, const Assessment& assessment)
    {
        const QString file = m_dir.filePath(QString::fromLatin1(name));
        QString error;
        EXPECT_TRUE(SaveAssessmentFile(file, assessment, &error)) << error.toStdString();
        return file;
    }
    // Writes the bytes as given, line ends and zero bytes included. The file is flushed and closed
    // when f goes out of scope, before a caller can hand the path to the program.
    QString write(const char* name, const QByteArray& text)
    {
        const QString file = m_dir.filePath(QString::fromLatin1(name));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return file;
    }
    // Text that is not JSON is recorded as a failure and gives an empty object, so the lookups
    // that follow yield defaults instead of stopping the test.
    static QJsonObject Line(const QString& line)
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        return document.object();
    }
    QTemporaryDir m_dir;
};

TEST(CommandLine, PrintsItsVersionAndHelpWithoutADisplay)
{
    const Outcome version = RunArven({ QStringLiteral("--version") });
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    // ARVEN_VERSION is a string literal joined in by the preprocessor, so a new version needs no
    // change here.
    EXPECT_EQ(version.out, QStringLiteral("ARVEN " ARVEN_VERSION "\n"));
    EXPECT_EQ(version.err, QString());

    const Outcome help = RunArven({ QStringLiteral("--help") });
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--compute")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--help-all")));

    // --help-all, which --help offers, adds the options the window's application takes.
    const Outcome all = RunArven({ QStringLiteral("--help-all") });
    EXPECT_EQ(all.exitCode, 0) << all.err.toStdString();
    EXPECT_TRUE(all.out.contains(QStringLiteral("--compute")));
    EXPECT_TRUE(all.out.contains(QStringLiteral("--platform"))) << all.out.toStdString();
    // The short form has to print the very same text as --help.
    EXPECT_EQ(RunArven({ QStringLiteral("-?") }).out, help.out);

    const Outcome wrong = RunArven({ QStringLiteral("--frobnicate") });
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.startsWith(QStringLiteral("arven: Unknown option 'frobnicate'.")))
        << wrong.err.toStdString();

    // An option without its files counts as wrong usage, like an unknown option, and not as faulty
    // input.
    const Outcome nothing = RunArven({ QStringLiteral("--compute") });
    EXPECT_EQ(nothing.exitCode, 2);
    EXPECT_TRUE(nothing.err.contains(QStringLiteral("needs at least one file")));
}

TEST(CommandLine, SpeaksTheEnvironmentsLanguageOrTheOneAskedFor)
{
    // Qt's own words of the help come from its translations, the program's from its own.
    const Outcome german = RunArven({ QStringLiteral("--help") }, {}, QStringLiteral("de_DE.UTF-8"));
    EXPECT_EQ(german.exitCode, 0) << german.err.toStdString();
    EXPECT_TRUE(german.out.contains(QStringLiteral("Optionen:"))) << german.out.toStdString();
    // Run under C.UTF-8, so the German can come only from the option; the text must equal that of
    // the German environment.
    const Outcome asked = RunArven({ QStringLiteral("--language"), QStringLiteral("de"),
        QStringLiteral("--help") });
    EXPECT_EQ(asked.out, german.out);
    // The other way round: the option has to win over a German environment.
    const Outcome english = RunArven({ QStringLiteral("--language"), QStringLiteral("en"),
                                         QStringLiteral("--help") },
        {}, QStringLiteral("de_DE.UTF-8"));
    EXPECT_TRUE(english.out.contains(QStringLiteral("Options:"))) << english.out.toStdString();

    const Outcome unknown = RunArven({ QStringLiteral("--language"), QStringLiteral("xx"),
        QStringLiteral("--help") });
    // An unknown language is wrong usage, even though --help alone would succeed.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("\"xx\""))) << unknown.err.toStdString();
}

TEST_F(ComputeCommand, PrintsOneJsonLinePerAssessmentAndGoesOnPastAFault)
{
    Assessment revised;
    revised.task.loadKg = 23;
    revised.task.hCm = 50;
    Assessment old;
    old.model1991 = false;
    old.task.loadKg = 10;
    const QString first = save("revised.arven", revised);
    // Valid JSON that names the format but lacks the version. It stands between two good files to
    // show that the run goes on past it.
    const QString broken = write("broken.arven", "{\"format\": \"arven-assessment\"}");
    const QString second = save("old.arven", old);

    const Outcome run = RunArven({ QStringLiteral("--compute"), first, broken, second });
    // One bad file is enough for status 1, although the other two were computed.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, broken + QStringLiteral(": field \"version\" is missing\n"));
    // The output ends with a line break; without SkipEmptyParts the empty piece after it would
    // count as a third line.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);

    // H = 50 halves HM: 23 * 0.5 * 0.88 kg.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("{\"file\": \"%1\", \"guideline\": \"1991\", "
                                                   "\"task\": {\"load_kg\": 23, \"h_cm\": 50,")
                                        .arg(first)))
        << lines[0].toStdString();
    // Compared as text, not parsed, so that the order of the keys and the short form of the
    // numbers count too: 10.12 and not a long float tail.
    EXPECT_TRUE(lines[0].contains(
        QStringLiteral("\"multipliers\": {\"HM\": 0.5, \"VM\": 1, \"DM\": 1, "
                       "\"AM\": 1, \"FM\": 0.88, \"CM\": 1}, \"limit_kg\": 10.12, ")))
        << lines[0].toStdString();
    const QJsonObject r = Line(lines[0]);
    // 23 / 10.12 is 2.27. The tolerance leaves room for the program's rounding of the printed
    // figure.
    EXPECT_NEAR(r[QStringLiteral("lifting_index")].toDouble(), 23 / 10.12, 1e-6);
    // The MPL belongs to the 1981 guideline, so its key is left out here altogether.
    EXPECT_FALSE(r.contains(QStringLiteral("mpl_kg")));

    const QJsonObject o = Line(lines[1]);
    EXPECT_EQ(o[QStringLiteral("guideline")].toString(), QStringLiteral("1981"));
    // H = 25 is beyond the 1981 guideline's 15 cm: HM = 0.6, AL = 24 kg, MPL = 72 kg.
    EXPECT_EQ(float(o[QStringLiteral("multipliers")][QStringLiteral("HM")].toDouble()), 0.6f);
    EXPECT_EQ(o[QStringLiteral("limit_kg")].toDouble(), 24.0);
    EXPECT_EQ(o[QStringLiteral("mpl_kg")].toDouble(), 72.0);
    // 10 kg over the AL of 24 kg, about 0.417.
    EXPECT_EQ(float(o[QStringLiteral("lifting_index")].toDouble()), 10.0f / 24.0f);
}

TEST_F(ComputeCommand, ReadsAnAssessmentFromStandardInputAndGivesNullForAnUndefinedIndex)
{
    Assessment a;
    a.task.frequency = 17; // ">15": FM and the limit are 0
    a.task.loadKg = 5;
    // A single dash in place of a file name makes the program read standard input.
    const Outcome run
        = RunArven({ QStringLiteral("--compute"), QStringLiteral("-") }, AssessmentToJson(a));
    // An index without a value is a result, not a fault, so the status stays 0.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject r = Line(run.out.trimmed());
    EXPECT_EQ(r[QStringLiteral("file")].toString(), QStringLiteral("-"));
    EXPECT_EQ(r[QStringLiteral("limit_kg")].toDouble(), 0.0);
    // 5 kg over a limit of 0 has no finite index, and JSON has no infinity. isNull() is false for
    // an absent key, so the key itself has to be there.
    EXPECT_TRUE(r[QStringLiteral("lifting_index")].isNull());

    const Outcome bad = RunArven({ QStringLiteral("--compute"), QStringLiteral("-") }, "not json");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("-: is not JSON ("))) << bad.err.toStdString();
    EXPECT_EQ(bad.out, QString());
}

// The worked example of a job of three lifts: CLI 1.86, each step shown.
TEST_F(ComputeCommand, AddsTheCompositeJobWithItsSteps)
{
    Assessment a;
    // After the name come the load, H, V, D, the angle, lifts a minute and the coupling. The
    // leading 0 is the duration printed below as "<= 8".
    a.job = CompositeJob { 0,
        { { "A", 10, 40, 30, 60, 0, 2, 1, std::nullopt, false },
            { "B", 8, 50, 110, 40, 30, 1, 0, std::nullopt, false },
            { "C", 12, 30, 75, 25, 45, 0.5, 2, std::nullopt, false } } };
    Assessment beyond;
    // 10 and 6 lifts a minute: bearable one by one, but 16 together, beyond the 15 at which FM
    // falls to 0.
    beyond.job = CompositeJob { 2,
        { { "often", 5, 25, 75, 25, 0, 10, 0, std::nullopt, false },
            { "heavy", 15, 25, 75, 25, 0, 6, 0, std::nullopt, false } } };
    const Outcome run = RunArven({ QStringLiteral("--compute"), save("job.arven", a),
        save("beyond.arven", beyond), save("none.arven", Assessment {}) });
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);

    const QJsonObject job = Line(lines[0])[QStringLiteral("job")].toObject();
    EXPECT_EQ(job[QStringLiteral("duration")].toString(), QStringLiteral("<= 8"));
    // The index of the worst task plus an increment for each further one: 1.455 for A, 0.258 for B
    // and 0.148 for C make 1.86.
    EXPECT_NEAR(job[QStringLiteral("cli")].toDouble(), 1.86, 0.005);
    // The default of true makes a missing key fail; toBool() alone would read it as the false
    // expected here.
    EXPECT_FALSE(job[QStringLiteral("not_sustainable")].toBool(true));
    const QJsonArray tasks = job[QStringLiteral("tasks")].toArray();
    ASSERT_EQ(tasks.size(), 3);
    const QJsonObject b = tasks[1].toObject();
    EXPECT_EQ(b[QStringLiteral("name")].toString(), QStringLiteral("B"));
    // 23 * 0.5 * 0.895 * 0.9325 * 0.904 is 8.68 kg, the limit of B before its frequency is
    // counted.
    EXPECT_NEAR(b[QStringLiteral("firwl_kg")].toDouble(), 8.68, 0.005);
    EXPECT_NEAR(b[QStringLiteral("fm")].toDouble(), 0.75, 1e-6);
    // 8 kg over 8.68 * 0.75 = 6.51 kg.
    EXPECT_NEAR(b[QStringLiteral("stli")].toDouble(), 1.23, 0.005);
    // Ranked by single-task index, largest first: A has 1.46, B 1.23 and C 1.00.
    EXPECT_EQ(b[QStringLiteral("rank")].toInt(), 2);
    const QJsonArray steps = job[QStringLiteral("steps")].toArray();
    ASSERT_EQ(steps.size(), 3);
    const QJsonObject c = steps[2].toObject();
    EXPECT_EQ(c[QStringLiteral("rank")].toInt(), 3);
    EXPECT_EQ(c[QStringLiteral("name")].toString(), QStringLiteral("C"));
    // The lifts of A, B and C together: 2 + 1 + 0.5.
    EXPECT_EQ(c[QStringLiteral("frequency_sum")].toDouble(), 3.5);
    EXPECT_NEAR(c[QStringLiteral("fm_sum")].toDouble(), 0.50, 1e-6);
    // C's load over its limit without frequency, 12 / 14.77 = 0.81, times the rise of 1 / FM from
    // 3 to 3.5 lifts a minute, 1 / 0.50 - 1 / 0.55 = 0.18.
    EXPECT_NEAR(c[QStringLiteral("increment")].toDouble(), 0.15, 0.005);

    // 16 lifts a minute in all: the second step and the job are not sustainable.
    const QJsonObject over = Line(lines[1])[QStringLiteral("job")].toObject();
    EXPECT_TRUE(over[QStringLiteral("cli")].isNull());
    EXPECT_TRUE(over[QStringLiteral("not_sustainable")].toBool());
    const QJsonObject second = over[QStringLiteral("steps")].toArray()[1].toObject();
    // The increment divides by the FM of the summed frequency, which is 0 at 16 lifts a minute, so
    // it has no value.
    EXPECT_TRUE(second[QStringLiteral("increment")].isNull());
    EXPECT_TRUE(second[QStringLiteral("not_sustainable")].toBool());
    const QJsonObject first = over[QStringLiteral("tasks")].toArray()[0].toObject();
    // Taken alone, at 10 lifts a minute, the first task still has an FM above 0. The verdict falls
    // on the sum, not on the task.
    EXPECT_FALSE(first[QStringLiteral("not_sustainable")].toBool(true));

    // Without a job the key is absent, not null.
    EXPECT_FALSE(Line(lines[2]).contains(QStringLiteral("job")));
}

TEST_F(ComputeCommand, AddsTheFindingsTheLimitingFactorAndWhatReachesTheLimit)
{
    Assessment far;
    far.task.hCm = 70;
    far.task.loadKg = 30;
    Assessment closer;
    closer.task.hCm = 50;
    closer.task.loadKg = 15;
    closer.metricUnits = false;
    const Outcome run = RunArven({ QStringLiteral("--compute"), save("far.arven", far),
        save("closer.arven", closer), save("within.arven", Assessment {}) });
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);

    const QJsonObject f = Line(lines[0]);
    const QJsonArray findings = f[QStringLiteral("findings")].toArray();
    // The load of 30 kg over a limit of 23 * 0.357 * 0.88 = 7.23 kg gives an index of 4.15, hence
    // a second finding beside the one on H.
    ASSERT_EQ(findings.size(), 2);
    const QJsonObject h = findings[0].toObject();
    EXPECT_EQ(h[QStringLiteral("code")].toString(), QStringLiteral("H_ABOVE_MAX"));
    EXPECT_EQ(h[QStringLiteral("severity")].toString(), QStringLiteral("limit"));
    EXPECT_TRUE(h[QStringLiteral("message")].toString().startsWith(
        QStringLiteral("Beyond 63 cm (H = 70 cm) the equation sets HM to 0")));
    EXPECT_EQ(findings[1].toObject()[QStringLiteral("code")].toString(), QStringLiteral("LI_ABOVE_3"));
    const QJsonObject limiting = f[QStringLiteral("limiting")].toObject();
    EXPECT_EQ(limiting[QStringLiteral("multiplier")].toString(), QStringLiteral("HM"));
    // The factor goes on as 25 / H past 63 cm, here 0.357, so the limit stays above 0 although the
    // message speaks of 0.
    EXPECT_EQ(float(limiting[QStringLiteral("value")].toDouble()), 25.0f / 70.0f);
    EXPECT_EQ(limiting[QStringLiteral("input")].toString(), QStringLiteral("H = 70 cm"));
    const QJsonObject reach = f[QStringLiteral("to_reach_limit")].toObject();
    // No single change of place is enough: even at H = 25 cm the limit is 20.24 kg, less than the
    // 30 kg lifted, and the other distances and the angle already have a factor of 1.
    for (const char* key : { "h_cm", "v_cm", "d_cm", "a_deg" })
        EXPECT_TRUE(reach[QLatin1String(key)].isNull()) << key;
    // The load offered lies a hair below the limit because a load equal to it already has an index
    // of 1, which the verdict counts as above.
    EXPECT_LT(reach[QStringLiteral("load_kg")].toDouble(), f[QStringLiteral("limit_kg")].toDouble());
    EXPECT_NEAR(reach[QStringLiteral("load_kg")].toDouble(), f[QStringLiteral("limit_kg")].toDouble(),
        1e-5);

    // The messages follow the assessment's units; the values stay metric.
    const QJsonObject c = Line(lines[1]);
    EXPECT_TRUE(c[QStringLiteral("findings")].toArray()[0].toObject()[QStringLiteral("message")]
                    .toString()
                    .contains(QStringLiteral("lb")));
    // 50 cm / 2.54 is 19.69 in.
    EXPECT_EQ(c[QStringLiteral("limiting")].toObject()[QStringLiteral("input")].toString(),
        QStringLiteral("H = 19.69 in"));
    // The limit is 20.24 kg at 25 cm and falls as 25 / H, so it equals the load of 15 kg at 20.24
    // * 25 / 15 = 33.73 cm.
    EXPECT_NEAR(c[QStringLiteral("to_reach_limit")].toObject()[QStringLiteral("h_cm")].toDouble(),
        33.73, 0.01);

    const QJsonObject w = Line(lines[2]);
    EXPECT_TRUE(w[QStringLiteral("findings")].toArray().isEmpty());
    // FM is 0.88 in a blank assessment and the other factors are 1, so it limits even where
    // nothing is exceeded.
    EXPECT_EQ(w[QStringLiteral("limiting")].toObject()[QStringLiteral("multiplier")].toString(),
        QStringLiteral("FM"));
    // The key stays in the line with a null value when the task is already within its limit.
    EXPECT_TRUE(w.contains(QStringLiteral("to_reach_limit")));
    EXPECT_TRUE(w[QStringLiteral("to_reach_limit")].isNull());
}

// The verdict at and beside each boundary: a load equal to the limit is at it; a task outside
// the equation's ranges or with no limit above 0 is not assessable, whatever its index.
TEST_F(ComputeCommand, GivesAVerdictAtEachBoundary)
{
    // Starts from a blank assessment, so that a case states only what differs. The parameter is
    // auto because the lambda passed in has a type of its own in each call.
    const auto with = [](bool model1991, auto change) {
        Assessment a;
        a.model1991 = model1991;
        change(a.task);
        return a;
    };
    // Asks the calculation itself for the limit, so that a load can equal it to the last bit; a
    // typed 20.24 might be the neighbouring float.
    const auto limitOf = [](const Assessment& a) {
        return ComputedLiftTask(a.task, a.model1991).Limit;
    };
    Assessment atLimit = with(true, [](AssessmentTask&) {});
    atLimit.task.loadKg = limitOf(atLimit);
    Assessment belowLimit = atLimit;
    // The next float below the limit, the closest load that must still count as nominal. The file
    // has to carry it through unchanged, or the two cases would become one.
    belowLimit.task.loadKg = std::nextafter(atLimit.task.loadKg, 0.0f);
    Assessment atAl = with(false, [](AssessmentTask&) {});
    atAl.task.loadKg = limitOf(atAl);
    Assessment atMpl = atAl;
    // The MPL is three times the AL. Multiplied in double, the load is rounded to float only once.
    atMpl.task.loadKg = float(3.0 * double(atAl.task.loadKg));
    const struct {
        const char* name;
        Assessment assessment;
        // For example, 70 kg over 20.24 kg gives 3.46 and above_3, while 3 kg at H = 70 cm has an
        // index of only 0.41 and is still not assessable, since H is out of range.
        const char* verdict;
        // True where a load meets a limit of 0; a limit of 0 with nothing to lift is not
        // assessable but stays false.
        bool notSustainable;
    } cases[] = {
        { "nominal", with(true, [](AssessmentTask& t) { t.loadKg = 10; }), "nominal", false },
        { "just below the RWL", belowLimit, "nominal", false },
        { "at the RWL", atLimit, "above_1", false },
        { "LI 3.5", with(true, [](AssessmentTask& t) { t.loadKg = 70; }), "above_3", false },
        { "H 70 cm, 3 kg", with(true, [](AssessmentTask& t) { t.hCm = 70, t.loadKg = 3; }),
            "not_assessable", false },
        { "1981, D 20 cm at V 185 cm",
            with(false, [](AssessmentTask& t) { t.vCm = 185, t.dCm = 20, t.loadKg = 1; }),
            "not_assessable", false },
        { "FM 0 under a load", with(true, [](AssessmentTask& t) { t.frequency = 17, t.loadKg = 5; }),
            "not_assessable", true },
        { "FM 0, no load", with(true, [](AssessmentTask& t) { t.frequency = 17; }),
            "not_assessable", false },
        { "1981 below the AL", with(false, [](AssessmentTask& t) { t.loadKg = 10; }), "below_al",
            false },
        { "1981 at the AL", atAl, "al_to_mpl", false },
        { "1981 at the MPL", atMpl, "above_mpl", false },
        { "1981 AL 0 under a load",
            with(false, [](AssessmentTask& t) { t.frequency = 17, t.duration = 0, t.loadKg = 5; }),
            "not_assessable", true },
    };
    QStringList files;
    int n = 0;
    // The number keeps the file names apart. The list follows the table of cases, so line i of the
    // output belongs to case i.
    for (const auto& c : cases)
        files.append(save(("case" + std::to_string(n++) + ".arven").c_str(), c.assessment));
    const Outcome run = RunArven(QStringList { QStringLiteral("--compute") } + files);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QJsonObject line = Line(lines[qsizetype(i)]);
        EXPECT_EQ(line[QStringLiteral("verdict")].toString(), QString::fromLatin1(cases[i].verdict))
            << cases[i].name;
        // The default is the opposite of what is expected, so a missing key fails in either case.
        EXPECT_EQ(line[QStringLiteral("not_sustainable")].toBool(!cases[i].notSustainable),
            cases[i].notSustainable)
            << cases[i].name;
    }
}

TEST_F(ComputeCommand, ComputesACsvTableAndReportsBadRowsByLineAndColumn)
{
    // Holds a comma inside quotes, a word where a number belongs, a blank line and a row cut
    // short, with CRLF line ends. Columns left out, such as v_cm, take their defaults.
    const QString table = write("tasks.csv",
        "name,guideline,h_cm,load_kg,frequency\r\n"
        "\"box, small\",1991,50,23,1\r\n"
        "shelf,1991,abc,5,1\r\n"
        "\r\n"
        "floor,1981,25,10,1\r\n"
        "short,1991\r\n");
    const Outcome run = RunArven({ QStringLiteral("--compute"), table });
    // Two bad rows make the status 1, yet the two good ones are printed.
    EXPECT_EQ(run.exitCode, 1);
    // The input columns come back as given with the results behind them, under plain line feeds. A
    // row without findings ends in a comma, as its last field is empty.
    EXPECT_EQ(run.out,
        QStringLiteral(
            "name,guideline,h_cm,load_kg,frequency,HM,VM,DM,AM,FM,CM,limit_kg,lifting_index,"
            "verdict,findings\n"
            "\"box, small\",1991,50,23,1,0.5,1,1,1,0.88,1,10.12,2.2727273,above_1,LI_ABOVE_1\n"
            "floor,1981,25,10,1,0.6,1,1,1,1,1,24,0.41666666,below_al,\n"));
    EXPECT_EQ(run.err,
        table + QStringLiteral(": line 3, column 3 (h_cm): \"abc\" is not a number\n") + table
            + QStringLiteral(": line 6, 2 fields where the header has 5\n"));
}

TEST_F(ComputeCommand, TreatsAnEmptyTableAsAFaultAndAHeaderAloneAsNoRows)
{
    const QString empty = write("empty.csv", "");
    const QString header = write("header.csv", "h_cm,v_cm\n");
    const QString unknown = write("unknown.csv", "h_cm,height\n1,2\n");

    const Outcome emptyRun = RunArven({ QStringLiteral("--compute"), empty });
    EXPECT_EQ(emptyRun.exitCode, 1);
    EXPECT_EQ(emptyRun.out, QString());
    EXPECT_EQ(emptyRun.err, empty + QStringLiteral(": is empty (no header row)\n"));

    // A table with columns and no rows is complete: the extended header is printed and the status
    // is 0, unlike the file with no header.
    const Outcome headerRun = RunArven({ QStringLiteral("--compute"), header });
    EXPECT_EQ(headerRun.exitCode, 0) << headerRun.err.toStdString();
    EXPECT_EQ(
        headerRun.out,
        QStringLiteral("h_cm,v_cm,HM,VM,DM,AM,FM,CM,limit_kg,lifting_index,verdict,findings\n"));

    const Outcome unknownRun = RunArven({ QStringLiteral("--compute"), unknown });
    EXPECT_EQ(unknownRun.exitCode, 1);
    // Only the start of the message is fixed; what follows the faulty name is left open.
    EXPECT_TRUE(unknownRun.err.startsWith(
        unknown + QStringLiteral(": line 1, column 2: \"height\" is not a column name")))
        << unknownRun.err.toStdString();
}

TEST_F(ComputeCommand, RefusesAtOnceWhatIsNotARegularFile)
{
    // Today's reader would block for ever on a FIFO with no writer, and fill memory from
    // /dev/zero.
    const QString fifoTable = m_dir.filePath(QStringLiteral("fifo.csv"));
    const QString fifoAssessment = m_dir.filePath(QStringLiteral("fifo.arven"));
    const QString zeroTable = m_dir.filePath(QStringLiteral("zero.csv"));
    const QString folder = m_dir.filePath(QStringLiteral("folder.csv"));
    // No one opens the pipe for writing, so a program that simply opened it to read would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifoTable).constData(), 0600), 0);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifoAssessment).constData(), 0600), 0);
    // The link has a .csv name, so the test is on what it points to and not on the entry itself.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeroTable));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pdf = m_dir.filePath(QStringLiteral("out.pdf"));
    struct Case {
        QStringList arguments;
        QString file;
        // What stands before the file name in the message: nothing for --compute, the program's
        // name for --report.
        const char* prefix;
    };
    const Case cases[] = {
        { { QStringLiteral("--compute"), fifoTable }, fifoTable, "" },
        { { QStringLiteral("--compute"), fifoAssessment }, fifoAssessment, "" },
        { { QStringLiteral("--compute"), zeroTable }, zeroTable, "" },
        { { QStringLiteral("--compute"), folder }, folder, "" },
        { { QStringLiteral("--compute"), QStringLiteral("/dev/null") }, QStringLiteral("/dev/null"),
            "" },
        { { QStringLiteral("--report"), fifoAssessment, pdf }, fifoAssessment, "arven: " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QElapsedTimer clock;
        clock.start();
        const Outcome run = RunArven(c.arguments);
        // Well under RunArven's own patience, so a refusal that comes only after a long wait fails
        // as well.
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err,
            QLatin1String(c.prefix) + c.file + QStringLiteral(": is not a regular file\n"));
    }
    // The refused report must not leave a file at its target.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ComputeCommand, RefusesALineLongerThan64KiBAndGoesOn)
{
    // A megabyte of zero bytes behind a .csv name: no line break anywhere.
    const QString zeros = write("zeros.csv", QByteArray(1 << 20, '\0'));
    const QString table = write("long.csv",
        "name,h_cm\n" + QByteArray(70000, 'x') + ",50\nshort,50\n\"open," + QByteArray(70000, 'y')
            + "\nlast,25\n");
    struct Case {
        QString file;
        QString out;
        QString err;
    };
    // The zero bytes give no output at all, as not even a header could be read. In the table the
    // skipped lines still count, hence 2 and 4, and with no load column the index is 0.
    const Case cases[] = {
        { zeros, QString(),
            zeros + QStringLiteral(": line 1, longer than 64 KiB (65536 bytes), not read\n") },
        { table,
            QStringLiteral("name,h_cm,HM,VM,DM,AM,FM,CM,limit_kg,lifting_index,verdict,findings\n"
                           "short,50,0.5,1,1,1,0.88,1,10.12,0,nominal,\n"
                           "last,25,1,1,1,1,0.88,1,20.24,0,nominal,\n"),
            table + QStringLiteral(": line 2, longer than 64 KiB (65536 bytes), not read\n") + table
                + QStringLiteral(": line 4, longer than 64 KiB (65536 bytes), not read\n") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QElapsedTimer clock;
        clock.start();
        const Outcome run = RunArven({ QStringLiteral("--compute"), c.file });
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(ComputeCommand, ReadsATableRowByRowInBoundedMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed memory for a while";
#endif
    const QByteArray header = "name,h_cm,v_cm,d_cm,a_deg,load_kg,frequency,duration,coupling\n";
    QByteArray text = header;
    // H runs from 20 to 59 cm and D from 10 to 109 cm, so that the rows are not all alike.
    for (int i = 0; i < 1000000; ++i)
        text += "task" + QByteArray::number(i) + ',' + QByteArray::number(20 + i % 40) + ",60,"
            + QByteArray::number(10 + i % 100) + ",30,12.5,2,<= 8,fair\n";
    const QString many = write("million.csv", text);
    // The text is on disk now and need not be held here while the program runs.
    text.clear();
    const QString one = write("one.csv", header + "task,30,60,40,30,12.5,2,<= 8,fair\n");
    // One row under the same header, so that start-up and libraries drop out of the difference.
    const long base = PeakKilobytes({ QStringLiteral("--compute"), one });
    const long peak = PeakKilobytes({ QStringLiteral("--compute"), many });
    // Both must have run: a -1 from a failed run would make the difference meaningless.
    ASSERT_GT(base, 0);
    ASSERT_GT(peak, 0);
    // 30 MiB is less than the table itself, so a program that kept the whole text in memory would
    // go over it.
    EXPECT_LT(peak - base, 30 * 1024) << "KiB more for 1 000 000 rows (a 40 MB table) than for one";
}

TEST_F(ComputeCommand, ComputesAHundredThousandRowsQuickly)
{
    QByteArray text = "name,h_cm,v_cm,d_cm,a_deg,load_kg,frequency,duration,coupling\n";
    for (int i = 0; i < 100000; ++i)
        text += "task" + QByteArray::number(i) + ',' + QByteArray::number(20 + i % 40) + ",60,"
            + QByteArray::number(10 + i % 100) + ",30,12.5,2,<= 8,fair\n";
    const QString table = write("many.csv", text);
    // Processor time, not wall time: a loaded machine makes the wait longer, not the work.
    // Alone it takes about 0.6 s, each row with its verdict and findings.
    const double before = ChildrenCpuSeconds();
    const Outcome run = RunArven({ QStringLiteral("--compute"), table });
    // Read only where the address sanitizer is off, hence the attribute.
    [[maybe_unused]] const double seconds = ChildrenCpuSeconds() - before;
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // 100 000 rows and the header, each ending in a line feed.
    EXPECT_EQ(run.out.count(QLatin1Char('\n')), 100001);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_GT(seconds, 0.01); // the child was measured at all
    EXPECT_LT(seconds, 2.0) << "s of processor time for 100 000 rows, start-up included";
#endif
}

} // namespace

int main(int argc, char** argv)
{
    // Goes first, so that the test framework takes its own flags out of argv before Qt reads it.
    testing::InitGoogleTest(&argc, argv);
    // A core application without windows, so the tests themselves need no display either.
    QCoreApplication app(argc, argv);
    // Tests defined below this function run too, as they register themselves before main starts.
    return RUN_ALL_TESTS();
}

TEST_F(ComputeCommand, WritesAReportWithoutADisplay)
{
    Assessment assessment = NewAssessment();
    // Out of the equation's range, which must not keep the report from being written.
    assessment.task.hCm = 70;
    const QString input = save("task.arven", assessment);
    // Has no extension on purpose: the checks below show that none is added.
    const QString output = m_dir.filePath(QStringLiteral("task-report"));

    const Outcome run = RunArven({ QStringLiteral("--report"), input, output });
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString()) << "nothing on standard error, with no XDG_RUNTIME_DIR too";
    QFile pdf(output);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << "the path is written as given";
    // A PDF file starts with these four characters.
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(output + QStringLiteral(".pdf")));

    const QString broken = write("broken.arven", "{ not json");
    const Outcome refused = RunArven({ QStringLiteral("--report"), broken, output });
    // The file is faulty but the command is well formed, so the status is 1; the missing target
    // below gives 2.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("broken.arven"))) << refused.err.toStdString();

    EXPECT_EQ(RunArven({ QStringLiteral("--report"), input }).exitCode, 2);
}

// A target the command was not asked to destroy is refused with the usage status, before
// anything is read or written, and left byte for byte as it was; an old PDF is replaced.
TEST_F(ComputeCommand, ReportRefusesToReplaceAFileThatIsNotItsPdf)
{
    const QString input = save("task.arven", NewAssessment());
    // Kept from before the first run and compared once more after the last, since several targets
    // are this same file under other names.
    const QByteArray original = [&] {
        QFile f(input);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QString hardLink = m_dir.filePath(QStringLiteral("hard.pdf"));
    // A second name for the same file, ending in .pdf: neither its path nor its extension shows
    // that it is the input.
    ASSERT_EQ(::link(QFile::encodeName(input).constData(), QFile::encodeName(hardLink).constData()),
        0);
    const QString symLink = m_dir.filePath(QStringLiteral("soft.pdf"));
    ASSERT_TRUE(QFile::link(input, symLink));
    const QString text = write("notes.txt", "keep me\n");
    // The name alone does not make a PDF; without the signature at its start the file counts as
    // foreign.
    const QString empty = write("empty.pdf", "");
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = m_dir.filePath(QStringLiteral("folder.pdf"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // The signature makes it replaceable, and the words behind it show afterwards whether the old
    // contents are gone.
    const QString oldPdf = write("old.pdf", "%PDF-1.4\nstale report\n");

    const struct {
        QString target;
        int status;
        const char* why;
    } cases[] = {
        { input, 2, "the assessment itself" },
        { hardLink, 2, "the assessment through a hard link" },
        { symLink, 2, "the assessment through a symbolic link" },
        { text, 2, "an existing text file" },
        { empty, 2, "an empty file is no PDF" },
        { fifo, 2, "a FIFO, which must not block" },
        { folder, 2, "a folder" },
        { QStringLiteral("/dev/null"), 2, "a device" },
        { oldPdf, 0, "an old PDF is replaced" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const QFileInfo before(c.target);
        // Read only from regular files: opening the FIFO here would block the test itself. The
        // replaced PDF needs no copy, as it is meant to change.
        const QByteArray contents = before.isFile() && c.status != 0 ? [&] {
            QFile f(c.target);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }() : QByteArray();
        const Outcome run = RunArven({ QStringLiteral("--report"), input, c.target });
        EXPECT_EQ(run.exitCode, c.status) << run.err.toStdString();
        if (c.status == 0) {
            QFile f(c.target);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray written = f.readAll();
            EXPECT_TRUE(written.startsWith("%PDF"));
            // Writing over the start of the old file without cutting it could leave the old words
            // behind the new report.
            EXPECT_FALSE(written.contains("stale report"));
            continue;
        }
        EXPECT_TRUE(run.err.contains(c.target)) << run.err.toStdString();
        // A new object, because QFileInfo caches what it has read and the first one could repeat
        // the old answer.
        const QFileInfo after(c.target);
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.isDir(), before.isDir());
        // For the FIFO, the folder and the device there are no contents to compare; that they are
        // still no regular file has been checked above.
        if (before.isFile()) {
            QFile f(c.target);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), contents);
        }
    }
    QFile f(input);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original);
    // Counts task.arven, the two links, notes.txt, empty.pdf, old.pdf and the FIFO, which is
    // listed through QDir::System. The folder is left out. An eighth entry would be something a
    // run left behind, such as a temporary file.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::System).size(), 7)
        << "no file was added beside them";
}
