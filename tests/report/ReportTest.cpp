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
#include <QRegularExpression>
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

// Each page's lines as pdftotext places them: the words of one baseline, top to bottom, with
// the top of the line in points. Text drawn and clipped at the foot of a page is there too.
struct PdfLine {
    double top = 0;
    double bottom = 0;
    QString text;
};
std::vector<std::vector<PdfLine>> PdfLines(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), file, QStringLiteral("-") });
    if (!process.waitForFinished(30000))
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    std::vector<std::vector<PdfLine>> pages;
    static const QRegularExpression word(
        QStringLiteral(R"re(<page |yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)<)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty())
            continue;
        const double top = m.captured(1).toDouble();
        std::vector<PdfLine>& lines = pages.back();
        if (lines.empty() || top - lines.back().top > 2)
            lines.push_back({ top, m.captured(2).toDouble(), m.captured(3) });
        else
            lines.back().text += QLatin1Char(' ') + m.captured(3);
    }
    return pages;
}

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

// Notes of growing length move every heading down the pages in turn; none stays at the foot
// of a page while its text goes on the next (the layout pushes a line down, its paragraph's box
// stays above).
TEST_F(Report, AHeadingIsNeverLeftAloneAtTheFootOfAPage)
{
    static const QRegularExpression heading(QStringLiteral(R"(^\d+\. \S)"));
    for (int words = 0; words <= 150; words += 6) {
        SCOPED_TRACE(words);
        Assessment assessment;
        assessment.task.loadKg = 12;
        assessment.task.hCm = 40;
        assessment.task.vCm = 30;
        assessment.task.dCm = 60;
        assessment.task.aDeg = 30;
        assessment.details.notes = QStringList(words, QStringLiteral("word")).join(QLatin1Char(' '));
        const auto pages = PdfLines(write(assessment));
        ASSERT_GE(pages.size(), 2u);
        for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
            // The last line the page shows whole, above the footer's strip (0.45 in).
            const QRectF paper = DefaultReportLayout().paintRect(QPageLayout::Point);
            const double bodyBottom = paper.bottom() - 0.45 * 72;
            const PdfLine* last = nullptr;
            for (const PdfLine& line : pages[p])
                if (line.bottom <= bodyBottom + 0.5)
                    last = &line;
            ASSERT_NE(last, nullptr);
            EXPECT_FALSE(heading.match(last->text).hasMatch())
                << "page " << p + 1 << " ends with " << last->text.toStdString();
        }
    }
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
