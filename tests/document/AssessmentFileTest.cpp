/*
 * Checks the assessment file format, first as text and then on disk. The default assessment must
 * be written exactly as DefaultFile, and the refusal tests replace a piece of that same text and
 * compare the error; a refused text gives no assessment at all. The tests on disk cover what
 * ReadAssessmentFile and SaveAssessmentFile add around the format: the size limit, the file type,
 * the state of the folder and a save that fails half way.
 */
#include "document/AssessmentFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cfloat>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Expected output and raw material at once: the refusal tests search it for pieces such as "h_cm":
// 25, spaces included, and swap them. A change of layout or of a default here therefore has to be
// followed in their tables. The line feed at the end belongs to the text. Choices are stored as
// words, so the duration with index 1 appears as "<= 2".
const char* const DefaultFile = R"({
  "format": "arven-assessment",
  "version": 1,
  "details": {
    "title": "",
    "analyst": "",
    "date": "2026-12-22",
    "notes": ""
  },
  "guideline": "1991",
  "units": "metric",
  "task": {
    "load_kg": 0,
    "h_cm": 25,
    "v_cm": 75,
    "d_cm": 25,
    "a_deg": 0,
    "frequency": "1",
    "duration": "<= 2",
    "coupling": "good"
  },
  "energy": {
    "body_mass": "0",
    "gender": "female",
    "lift_load": "0",
    "lift_lower_height": "0",
    "lift_upper_height": "0",
    "lift_style": "squat",
    "push_distance": "0",
    "push_force": "0",
    "walk_speed": "0",
    "walk_grade": "0",
    "walk_time": "0",
    "activity": null
  }
}
)";

Assessment DatedDefault()
{
    Assessment a;
    a.details.date = QStringLiteral("2026-12-22");
    return a;
}

// Every field away from its default, in the other guideline and units, with values a form
// would never produce but the record allows.
Assessment OddAssessment()
{
    Assessment a;
    // The quotes, line feed, tab, backslash and the byte 0x01 must be escaped in JSON, and the
    // name needs UTF-8, so a writer that copied texts as they are would fail.
    a.details = { QStringLiteral("Pallet \"A\", line 2"), QStringLiteral("Zoë Ørsted"),
        QStringLiteral("1999-02-28"), QStringLiteral("two\nlines\tand a \\ and \x01") };
    a.model1991 = false;
    a.metricUnits = false;
    // The frequency 17, duration 0 and coupling 2 are positions in lists, not amounts: duration 0
    // is "<= 8" and coupling 2 is "poor".
    a.task = { -12.5f, 20.24f, 0.1f, 1e-30f, -45.0f, 17, 0, 2, {} };
    a.energy.bodyMass = QStringLiteral("72.5");
    a.energy.male = true;
    // The energy values are kept as texts, not numbers, so "abc", an empty text, a leading space
    // and a decimal comma must come back unchanged.
    a.energy.liftLoad = QStringLiteral("abc");
    a.energy.liftLowerHeight = QStringLiteral("");
    a.energy.liftUpperHeight = QStringLiteral(" 1e3");
    a.energy.stoop = true;
    a.energy.pushDistance = QStringLiteral("-1");
    a.energy.pushForce = QStringLiteral("2,5");
    a.energy.walkSpeed = QStringLiteral("1.2");
    a.energy.walkGrade = QStringLiteral("5");
    a.energy.walkTime = QStringLiteral("60");
    a.energy.activity = 6;
    return a;
}

TEST(AssessmentFile, WritesTheDefaultAssessmentInItsFixedLayout)
{
    // Compared as a whole text, so the order of members, the indents and the last line feed count.
    EXPECT_EQ(AssessmentToJson(DatedDefault()).toStdString(), DefaultFile);
}

TEST(AssessmentFile, ReadsBackEveryFieldExactly)
{
    struct Case {
        const char* name;
        Assessment assessment;
    };
    Assessment extremes = OddAssessment();
    extremes.model1991 = true;
    // The largest and the lowest float, the smallest normal one and the smallest denormal. A
    // writer with a fixed number of decimals would turn the last two into 0.
    extremes.task = { FLT_MAX, -FLT_MAX, FLT_MIN, 1e-45f, 7.038531e-26f, 0, 2, 1, {} };
    // 0 is an activity in the list and must not be taken for the null of no choice.
    extremes.energy.activity = 0;
    // Together with the defaults and the odd values, these two complete the four pairs of
    // guideline and units, so a reader that tied one to the other would fail.
    Assessment imperial1991 = DatedDefault();
    imperial1991.metricUnits = false;
    Assessment metric1981 = DatedDefault();
    metric1981.model1991 = false;
    const Case cases[] = {
        { "defaults", DatedDefault() },
        { "odd values, 1981, imperial", OddAssessment() },
        { "float extremes, 1991", extremes },
        { "1991 imperial", imperial1991 },
        { "1981 metric", metric1981 },
        { "undated", Assessment {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray json = AssessmentToJson(c.assessment);
        const AssessmentRead read = AssessmentFromJson(json, QStringLiteral("x.arven"));
        ASSERT_TRUE(read.assessment) << read.error.toStdString();
        EXPECT_TRUE(*read.assessment == c.assessment);
        EXPECT_EQ(AssessmentToJson(*read.assessment), json);
    }
}

// A float cannot hold 20.24 exactly; its nearest value is about 20.2399998. The shortest decimal
// that leads back to the same float is 20.24, and that is what the file must show. The comma at
// the end of the searched texts proves that no more digits follow.
TEST(AssessmentFile, WritesNumbersAsTheShortestDecimalOfTheirFloat)
{
    Assessment a = DatedDefault();
    a.task.loadKg = 20.24f;
    a.task.hCm = 1e-30f;
    a.task.aDeg = -0.5f;
    const std::string json = AssessmentToJson(a).toStdString();
    EXPECT_NE(json.find("\"load_kg\": 20.24,"), std::string::npos);
    EXPECT_NE(json.find("\"h_cm\": 1e-30,"), std::string::npos);
    EXPECT_NE(json.find("\"a_deg\": -0.5,"), std::string::npos);
}

TEST(AssessmentFile, IgnoresMembersItDoesNotKnow)
{
    QByteArray json = DefaultFile;
    // One unknown member goes to the top level and one into the task. The result still equals the
    // default, so neither leaves a trace in the assessment.
    json.replace("\"version\": 1,", "\"version\": 1, \"later\": {\"x\": [1, 2]},");
    json.replace("\"coupling\": \"good\"", "\"coupling\": \"good\", \"grip\": \"firm\"");
    const AssessmentRead read = AssessmentFromJson(json, QStringLiteral("x.arven"));
    ASSERT_TRUE(read.assessment) << read.error.toStdString();
    EXPECT_TRUE(*read.assessment == DatedDefault());
}

TEST(AssessmentFile, RefusesWhatIsNotAValidAssessment)
{
    struct Case {
        const char* replace;
        const char* with;
        const char* message;
    };
    // 3.4028236e38 lies just beyond the largest float, about 3.4028235e38, and is refused for its
    // range; 1e999 is beyond a double as well and counts as not JSON. Words must match exactly, so
    // "Good" and "  1" fail. In the last case the old body moves to the unknown member "old",
    // which keeps the braces balanced.
    const Case cases[] = {
        { "\"version\": 1,", "\"version\": 1", "x.arven: is not JSON (" },
        { nullptr, "[1, 2]", "x.arven: is not an ARVEN assessment (no JSON object)" },
        { nullptr, "", "x.arven: is empty" },
        { "arven-assessment", "something-else",
            "x.arven: is not an ARVEN assessment (field \"format\" must be \"arven-assessment\")" },
        { "\"format\": \"arven-assessment\",", "",
            "x.arven: is not an ARVEN assessment (field \"format\" is missing)" },
        { "\"version\": 1", "\"version\": 2",
            "x.arven: field \"version\" is 2, newer than this program reads (1)" },
        { "\"version\": 1", "\"version\": \"1\"",
            "x.arven: field \"version\" must be a whole number" },
        { "\"version\": 1", "\"version\": 0.5",
            "x.arven: field \"version\" must be a whole number" },
        { "\"version\": 1", "\"version\": 0",
            "x.arven: field \"version\" is 0, not a version of this format" },
        { "\"h_cm\": 25,", "", "x.arven: field \"task.h_cm\" is missing" },
        { "\"h_cm\": 25", "\"h_cm\": \"25\"", "x.arven: field \"task.h_cm\" must be a number" },
        { "\"h_cm\": 25", "\"h_cm\": null", "x.arven: field \"task.h_cm\" must be a number" },
        { "\"load_kg\": 0", "\"load_kg\": -1e39",
            "x.arven: field \"task.load_kg\" is -1e+39, beyond the range of a 32-bit float" },
        { "\"load_kg\": 0", "\"load_kg\": 3.4028236e38",
            "x.arven: field \"task.load_kg\" is 3.4028236e+38, beyond the range of a 32-bit "
            "float" },
        { "\"load_kg\": 0", "\"load_kg\": 1e999", "x.arven: is not JSON (" },
        { "\"frequency\": \"1\"", "\"frequency\": \"0.3\"",
            "x.arven: field \"task.frequency\" is \"0.3\", not one of \"0.2\", \"0.5\", \"1\"" },
        { "\"frequency\": \"1\"", "\"frequency\": \"  1\"",
            "x.arven: field \"task.frequency\" is \"  1\"" },
        { "\"duration\": \"<= 2\"", "\"duration\": 2",
            "x.arven: field \"task.duration\" must be one of \"<= 8\", \"<= 2\", \"<= 1\"" },
        { "\"coupling\": \"good\"", "\"coupling\": \"Good\"",
            "x.arven: field \"task.coupling\" is \"Good\", not one of \"good\", \"fair\", "
            "\"poor\"" },
        { "\"guideline\": \"1991\"", "\"guideline\": 1991",
            "x.arven: field \"guideline\" must be one of \"1981\", \"1991\"" },
        { "\"units\": \"metric\"", "\"units\": \"empirial\"",
            "x.arven: field \"units\" is \"empirial\"" },
        { "\"date\": \"2026-12-22\"", "\"date\": \"2026-02-30\"",
            "x.arven: field \"details.date\" is \"2026-02-30\", not a date such as" },
        { "\"title\": \"\"", "\"title\": 7", "x.arven: field \"details.title\" must be a text" },
        { "\"gender\": \"female\"", "\"gender\": \"f\"",
            "x.arven: field \"energy.gender\" is \"f\"" },
        { "\"walk_time\": \"0\"", "\"walk_time\": 0",
            "x.arven: field \"energy.walk_time\" must be a text" },
        { "\"activity\": null", "\"activity\": 2",
            "x.arven: field \"energy.activity\" must be null or one of \"Sitting\"" },
        { "\"activity\": null", "\"activity\": \"Running\"",
            "x.arven: field \"energy.activity\" is \"Running\", not one of" },
        { "\"task\": {", "\"task\": [], \"old\": {", "x.arven: field \"task\" must be an object" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.replace ? c.replace : "(whole file)") + " -> " + c.with);
        QByteArray json = DefaultFile;
        // A null pattern swaps the whole file. Otherwise, a pattern that no longer matched would
        // leave the valid default file, and the check for a refusal below would fail.
        if (c.replace)
            json.replace(c.replace, c.with);
        else
            json = c.with;
        const AssessmentRead read = AssessmentFromJson(json, QStringLiteral("x.arven"));
        EXPECT_FALSE(read.assessment);
        // The table gives the start of a message, which may go on, for instance with the rest of a
        // list of choices.
        EXPECT_TRUE(read.error.startsWith(QString::fromUtf8(c.message)))
            << read.error.toStdString();
    }
}

TEST(AssessmentFile, RefusesTextThatIsNotStrictJson)
{
    // QJsonDocument takes each of these; another program would refuse it, or read another
    // value (the last of two keys).
    struct Case {
        const char* replace;
        // A QByteArray and not a char pointer, because one case holds a zero byte inside. Its
        // length of 14 is given there, as the text would otherwise end at that byte.
        QByteArray with;
        const char* message;
    };
    // 0xC0 0xAF is an overlong form of "/" and 0xED 0xA0 0x80 an encoded surrogate; UTF-8 allows
    // neither. Keys are compared after their escapes are decoded, so an h, an escaped underscore
    // and cm make h_cm a second time. The 300 brackets are closed again, so it is their depth that
    // is refused, being over 256. The last case opens a text that runs into the line end.
    const Case cases[] = {
        { "\"h_cm\": 25", "\"h_cm\": 25.",
            "x.arven: is not JSON (a digit is expected after \".\" at byte " },
        { "\"h_cm\": 25", "\"h_cm\": .5",
            "x.arven: is not JSON (a digit is expected before \".\" at byte " },
        { "\"h_cm\": 25", "\"h_cm\": -.5",
            "x.arven: is not JSON (a digit is expected before \".\"" },
        { "\"h_cm\": 25", "\"h_cm\": 1.e5",
            "x.arven: is not JSON (a digit is expected after \".\"" },
        { "\"h_cm\": 25", "\"h_cm\": 025", "x.arven: is not JSON (a number has a leading zero" },
        { "\"title\": \"\"", "\"title\": \"a\tb\"",
            "x.arven: is not JSON (a control character (0x09) inside a text must be written as an "
            "escape at byte " },
        { "\"title\": \"\"", QByteArray("\"title\": \"a\0b\"", 14),
            "x.arven: is not JSON (a control character (0x00)" },
        { "\"title\": \"\"", "\"title\": \"\\x41\"",
            "x.arven: is not JSON (\"\\x\" is not an escape" },
        { "\"title\": \"\"", "\"title\": \"\\u00g1\"",
            "x.arven: is not JSON (\"\\u\" needs four hexadecimal digits" },
        { "\"title\": \"\"", "\"title\": \"\xC0\xAF\"",
            "x.arven: is not JSON (a text is not valid UTF-8" },
        { "\"title\": \"\"", "\"title\": \"\xED\xA0\x80\"",
            "x.arven: is not JSON (a text is not valid UTF-8" },
        // Half a surrogate pair is no character, and could not be written back as read.
        { "\"title\": \"\"", "\"title\": \"a\\udeEE b\"",
            "x.arven: is not JSON (a \"\\u\" escape is half of a surrogate pair" },
        { "\"title\": \"\"", "\"title\": \"\\ud83d\"",
            "x.arven: is not JSON (a \"\\u\" escape is half of a surrogate pair" },
        { "\"title\": \"\"", "\"title\": \"\\ud83d\\u0041\"",
            "x.arven: is not JSON (a \"\\u\" escape is half of a surrogate pair" },
        { "\"guideline\": \"1991\",", "\"guideline\": \"1991\", \"guideline\": \"1981\",",
            "x.arven: field \"guideline\" is given twice" },
        { "\"h_cm\": 25,", "\"h_cm\": 25, \"h\\u005fcm\": 30,",
            "x.arven: field \"task.h_cm\" is given twice" },
        // A member the program does not read is ignored, but not given twice.
        { "\"version\": 1,", "\"version\": 1, \"later\": [{\"x\": 1, \"x\": 2}],",
            "x.arven: field \"later[0].x\" is given twice" },
        { "\"activity\": null", "\"activity\": nul", "x.arven: is not JSON (a value is expected" },
        { "\"units\": \"metric\",", "\"units\": \"metric\",,",
            "x.arven: is not JSON (a key in quotes is expected" },
        { "\"units\": \"metric\"", "\"units\": [\"metric\",]",
            "x.arven: is not JSON (a value is expected" },
        { "\"units\": \"metric\"", "\"units\": " + QByteArray(300, '[') + QByteArray(300, ']'),
            "x.arven: is not JSON (values nested deeper than 256 levels" },
        { "\"version\": 1,", "\"version\": 1,\n\"notes\": \"open", "x.arven: is not JSON (" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.replace) + " -> " + c.with.toStdString());
        QByteArray json = DefaultFile;
        json.replace(c.replace, c.with);
        const AssessmentRead read = AssessmentFromJson(json, QStringLiteral("x.arven"));
        EXPECT_FALSE(read.assessment);
        EXPECT_TRUE(read.error.startsWith(QString::fromUtf8(c.message)))
            << read.error.toStdString();
    }
    // Bytes count from 0, so the extra "x" sits at the position equal to the length of the text
    // before it.
    EXPECT_EQ(AssessmentFromJson(QByteArray(DefaultFile) + "x", QStringLiteral("x.arven")).error,
        QStringLiteral("x.arven: is not JSON (text after the end of the document at byte %1)")
            .arg(qstrlen(DefaultFile)));

    // What JSON does allow still reads: escapes of every kind, a pair of surrogates, keys that
    // differ only past an escape, a byte order mark, an exponent.
    QByteArray json = "\xEF\xBB\xBF" + QByteArray(DefaultFile);
    // The two surrogates make one character and the escaped slash is a plain one, so the title has
    // five characters: é, 😀, a slash, a quote and a tab.
    json.replace(
        "\"title\": \"\"", "\"title\": \"\\u00e9\\ud83d\\ude00\\/\\\"\\t\", \"title2\": 1");
    json.replace("\"h_cm\": 25", "\"h_cm\": 2.5E+1");
    json.replace(
        "\"version\": 1", "\"version\": 1, \"x\": {\"a\": -0.0, \"b\": [true, false, null]}");
    const AssessmentRead read = AssessmentFromJson(json, QStringLiteral("x.arven"));
    ASSERT_TRUE(read.assessment) << read.error.toStdString();
    EXPECT_EQ(read.assessment->details.title, QStringLiteral("é😀/\"\t"));
    EXPECT_EQ(read.assessment->task.hCm, 25.0f);
}

// Each test runs on an object of its own and so in a fresh temporary folder, which QTemporaryDir
// removes at the end with what is in it. Tests can therefore use the same file names.
class AssessmentFileOnDisk : public testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // A file that cannot be opened gives an empty array, so a file lost in a failed save shows up
    // as different from its earlier contents.
    QByteArray contents(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir m_dir;
};

TEST_F(AssessmentFileOnDisk, SavesAndOpens)
{
    QString error;
    ASSERT_TRUE(SaveAssessmentFile(path("a.arven"), OddAssessment(), &error))
        << error.toStdString();
    const AssessmentRead read = ReadAssessmentFile(path("a.arven"));
    ASSERT_TRUE(read.assessment) << read.error.toStdString();
    EXPECT_TRUE(*read.assessment == OddAssessment());
    // The temporary file of the save must not be left beside the target.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("a.arven") });
}

TEST_F(AssessmentFileOnDisk, RefusesAFileLargerThanOneMebibyteBeforeReadingIt)
{
    QFile file(path("big.arven"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Valid JSON but for its size: a reader that parsed first would accept it.
    QByteArray json = DefaultFile;
    // The notes alone are as long as the limit, so the whole text is certain to be over it.
    json.replace(
        "\"notes\": \"\"", "\"notes\": \"" + QByteArray(MaxAssessmentFileSize, 'x') + "\"");
    file.write(json);
    file.close();
    const AssessmentRead read = ReadAssessmentFile(path("big.arven"));
    EXPECT_FALSE(read.assessment);
    EXPECT_EQ(read.error.toStdString(),
        path("big.arven").toStdString() + ": is larger than 1 MiB (" + std::to_string(json.size())
            + " bytes) and was not read");
}

TEST_F(AssessmentFileOnDisk, NamesAFileThatCannotBeOpened)
{
    const AssessmentRead read = ReadAssessmentFile(path("missing.arven"));
    EXPECT_FALSE(read.assessment);
    EXPECT_EQ(read.error,
        path("missing.arven") + QStringLiteral(": cannot be opened: No such file or directory"));
}

TEST_F(AssessmentFileOnDisk, AFailedSaveSaysWhyAndLeavesTheOldFileIntact)
{
    QString error;
    ASSERT_TRUE(SaveAssessmentFile(path("a.arven"), DatedDefault(), &error));
    const QByteArray before = contents(path("a.arven"));

    // The device fills up half way: writes beyond 64 bytes fail as on a full disk.
    Assessment large = OddAssessment();
    large.details.notes = QString(4096, QLatin1Char('n'));
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the save can report, here "File too large".
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The soft limit alone is lowered. An ordinary process could not raise the hard one again.
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved64 = SaveAssessmentFile(path("a.arven"), large, &error);
    // The limit holds for the whole process, so it goes back before the checks, whose output may
    // go to a file. It also goes back before the handler, so that no write can meet the small
    // limit with the default action in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved64);
    EXPECT_EQ(error, path("a.arven") + QStringLiteral(" cannot be written: File too large"));
    // A failed save must not touch the target, and its half-written temporary file must be gone.
    EXPECT_EQ(contents(path("a.arven")), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("a.arven") });
}

TEST_F(AssessmentFileOnDisk, RefusesWhatIsNotARegularFileWithoutOpeningIt)
{
    // Opening a FIFO with no writer would block for ever, and /dev/zero never ends.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.arven")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.arven")));
    // The link leads to the FIFO, so the type that counts is the target's, while the error names
    // the link.
    ASSERT_TRUE(QFile::link(path("fifo.arven"), path("link.arven")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.arven")));
    // /dev/null would read as an empty file, so its message shows that the type is checked before
    // the contents.
    for (const QString& file : { path("fifo.arven"), path("folder.arven"), path("link.arven"),
             path("zero.arven"), QStringLiteral("/dev/null") }) {
        const AssessmentRead read = ReadAssessmentFile(file);
        EXPECT_FALSE(read.assessment);
        EXPECT_EQ(read.error, file + QStringLiteral(": is not a regular file"));
    }

    // A link to a regular file is read through.
    QString error;
    ASSERT_TRUE(SaveAssessmentFile(path("a.arven"), OddAssessment(), &error));
    ASSERT_TRUE(QFile::link(path("a.arven"), path("to-a.arven")));
    const AssessmentRead read = ReadAssessmentFile(path("to-a.arven"));
    ASSERT_TRUE(read.assessment) << read.error.toStdString();
    EXPECT_TRUE(*read.assessment == OddAssessment());
}

TEST_F(AssessmentFileOnDisk, ASaveNamesTheFolderThatCannotTakeIt)
{
    // The temporary file of an atomic save is written beside the target: a save needs the
    // folder, whatever the file's own permissions.
    ASSERT_TRUE(QFile(path("plain")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("locked")));
    // Read and execute stay, so the folder can be listed and entered but takes no new file.
    ASSERT_TRUE(QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::ExeOwner));
    struct Case {
        QString file;
        const char* reason;
    };
    const Case cases[] = {
        { path("no/such/dir/a.arven"), "its folder does not exist" },
        { path("plain/a.arven"), "its folder does not exist" },
        { path("locked/a.arven"), "its folder is not writable" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QString error;
        // Permissions do not bind root, whose save into "locked" succeeds. The check then asks Qt
        // whether the folder is writable for this user, and the loop goes on.
        if (SaveAssessmentFile(c.file, DatedDefault(), &error)) {
            EXPECT_TRUE(QFileInfo(path("locked")).isWritable()) << "saved into a locked folder";
            continue; // root writes into any folder
        }
        EXPECT_EQ(error, c.file + QStringLiteral(" cannot be written: ") + QLatin1String(c.reason));
    }
    // Write permission returns before the temporary folder is removed, since deleting what is in a
    // folder needs it.
    QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The cut-offs setting: absent reads as off, a file with it on keeps it, a wrong type is refused.
TEST(AssessmentFileCutOffs, ReadsWritesAndRefuses)
{
    const QByteArray plain = AssessmentToJson(Assessment {});
    EXPECT_FALSE(plain.contains("cutoffs")) << "a file without the setting reads as before";
    const AssessmentRead absent = AssessmentFromJson(plain, QStringLiteral("a.arven"));
    ASSERT_TRUE(absent.assessment);
    EXPECT_FALSE(absent.assessment->cutOffs);

    Assessment on;
    // The key is written when the setting is on, so both states survive a save: on by its value,
    // off by its absence.
    on.cutOffs = true;
    const QByteArray text = AssessmentToJson(on);
    EXPECT_TRUE(text.contains("\"cutoffs\": true"));
    const AssessmentRead read = AssessmentFromJson(text, QStringLiteral("b.arven"));
    ASSERT_TRUE(read.assessment);
    EXPECT_EQ(*read.assessment, on);

    QByteArray wrong = plain;
    // The text "yes" is no boolean, and the whole file is refused instead of being read with the
    // setting on or off.
    wrong.replace("\"units\": \"metric\",", "\"units\": \"metric\", \"cutoffs\": \"yes\",");
    const AssessmentRead refused = AssessmentFromJson(wrong, QStringLiteral("c.arven"));
    EXPECT_FALSE(refused.assessment);
    EXPECT_TRUE(refused.error.contains("\"cutoffs\" must be true or false"))
        << refused.error.toStdString();
}

} // namespace
