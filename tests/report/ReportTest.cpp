// The report: every figure in the PDF's text, a table run over pages with its header, an
// atomic write, and the same content as plain text and HTML.
#include "TestSupport.h"

#include "document/Assessment.h"
#include "model/LiftTask.h"
#include "report/Report.h"
#include "report/ReportDocument.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The text of the PDF's pages first..last (all when 0), as a reader's search finds it.
QString PdfText(const QString& file, int first = 0, int last = 0)
{
    QStringList arguments { QStringLiteral("-layout") };
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
                  << QString::number(last);
    arguments << file << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& file)
{
    int pages = 0;
    while (!PdfText(file, pages + 1, pages + 1).isEmpty())
        ++pages;
    return pages;
}

class Report : public testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_TRUE(m_dir.isValid());
    }

    QString write(const Assessment& assessment, const char* name = "report.pdf")
    {
        const QString file = m_dir.filePath(QString::fromLatin1(name));
        QString error;
        EXPECT_TRUE(SaveReportPdf(file, assessment, QStringLiteral("case.arven"), error))
            << error.toStdString();
        return file;
    }

    QTemporaryDir m_dir;
};

CompositeTask JobTask(const char* name, double load, double h, double v, double d, double a,
    double frequency, int coupling)
{
    return { name, load, h, v, d, a, frequency, coupling, std::nullopt, false };
}

// The worked example of a three-task job: its CLI is 1.86.
CompositeJob WorkedJob()
{
    CompositeJob job;
    job.DurationIndex = 0;
    job.Tasks = { JobTask("Floor to table", 10, 40, 30, 60, 0, 2, 1),
        JobTask("Table to shelf", 8, 50, 110, 40, 30, 1, 0),
        JobTask("Bench", 12, 30, 75, 25, 45, 0.5, 2) };
    return job;
}

TEST_F(Report, HoldsEveryInputMultiplierResultFindingAndTheJob)
{
    Assessment a = NewAssessment();
    a.details = { QStringLiteral("Carton line"), QStringLiteral("R. Analyst"),
        QStringLiteral("2026-12-22"), QStringLiteral("Second shift") };
    a.task.hCm = 70;
    a.task.loadKg = 15;
    a.job = WorkedJob();
    const QString text = PdfText(write(a));

    for (const char* expected : { "Carton line", "R. Analyst", "2026-12-22", "Second shift",
             "1991 revised lifting equation", "70.0 cm", "27.6 in", "75.0 cm", "29.5 in", "15.0 kg",
             "33.0 lb", "1 lifts/min", "<= 2 hours", "Good", "25/H", "1-0.003*|V-75|", "0.82+4.5/D",
             "1-0.0032*A", "0.36", "RWL", "LI = 2.08", "increased risk for some workers", "63 cm",
             "Limiting factor: HM = 0.36", "not reachable by this factor alone", "Factor sheet",
             "Horizontal Factor", "Composite job", "Floor to table", "FIRWL", "CLI = 1.86", "ARVEN",
             "Page 1 of" })
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

// The words of the multiplier table: the formula line's order, the names in full, a duration
// of one hour in the singular.
TEST_F(Report, ListsTheMultipliersInTheFormulasOrderWithTheirNames)
{
    Assessment a = NewAssessment();
    a.task.duration = 2;
    a.job = WorkedJob();
    a.job->DurationIndex = 2;
    const QString text = PdfText(write(a));
    EXPECT_TRUE(text.contains(QStringLiteral("<= 1 hour")));
    EXPECT_FALSE(text.contains(QStringLiteral("<= 1 hours")));
    EXPECT_FALSE(text.contains(QStringLiteral("Asymmetric")));
    const QString names[] = { "Horizontal multiplier HM", "Vertical multiplier VM",
        "Distance multiplier DM", "Asymmetry multiplier AM", "Frequency multiplier FM",
        "Coupling multiplier CM", "x HM x VM x DM x AM x FM x CM" };
    qsizetype at = 0;
    for (const QString& name : names) {
        const qsizetype next = text.indexOf(name, at);
        EXPECT_GE(next, at) << name.toStdString();
        at = std::max(at, next);
    }
}

TEST_F(Report, Of1981AssessmentGivesTheActionAndPermissibleLimits)
{
    Assessment a = NewAssessment();
    a.model1991 = false;
    a.metricUnits = false;
    a.task.loadKg = 30; // between the AL and the MPL
    const QString text = PdfText(write(a));
    for (const char* expected : { "1981 lifting guideline", "Action limit AL = 40 kg",
             "Maximum permissible limit MPL = 3 x AL", "15/H", "administrative controls",
             "not used by the 1981 guideline", "imperial" })
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("Composite job")));
}

TEST_F(Report, TableOverPagesRepeatsItsHeader)
{
    Assessment a = NewAssessment();
    CompositeJob job;
    for (int i = 0; i < 40; ++i)
        job.Tasks.push_back(JobTask("Lift", 5 + i % 7, 30 + i, 40 + 3 * i, 30, 0, 0.5, i % 3));
    job.Tasks.back().Name = "Last of forty";
    a.job = job;
    const QString file = write(a);
    const int pages = PdfPages(file);
    ASSERT_GE(pages, 5);
    // A job of two or more tasks leads the report; where the task table goes on, its header
    // comes again.
    int pagesWithHeader = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfText(file, page, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)));
        if (text.contains(QStringLiteral("Frequency sum")))
            ++pagesWithHeader;
    }
    EXPECT_GE(pagesWithHeader, 2);
    EXPECT_TRUE(PdfText(file).contains(QStringLiteral("Last of forty")));
}

TEST_F(Report, FailedWriteIsSaidAndTheOldFileSurvives)
{
    const QString target = m_dir.filePath(QStringLiteral("old.pdf"));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("%PDF-1.4 an earlier report\n%%EOF\n");
    old.close();

    QString error;
    bool written = true;
    {
        const FileSizeLimit limit(4096);
        written = SaveReportPdf(target, NewAssessment(), QString(), error);
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(error.contains(target)) << error.toStdString();
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("%PDF-1.4 an earlier report\n%%EOF\n"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList { "old.pdf" });
}

TEST(ReportText, PlainTextHasTheSectionsButNotTheDrawing)
{
    Assessment a = NewAssessment();
    a.task.loadKg = 25;
    const ReportContent content = BuildReport(a, QString());
    const QString text = ReportPlainText(content);
    for (const char* expected :
        { "1. Assessment", "2. Inputs", "3. Multipliers and result", "4. Interpretation",
            "5. Task check", "Load\t25.0 kg\t55.0 lb", "1 or more and below 3" })
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("Factor sheet")));
    EXPECT_FALSE(ReportHtml(content).contains(QStringLiteral("Factor sheet")));
}

} // namespace
