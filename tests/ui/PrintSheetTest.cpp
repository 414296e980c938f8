/*
 * Tests printing and PDF export of the factor sheet through the main window. The print tests hand
 * PrintFactorSheet a recording printer and then inspect the recorded calls, while the export tests
 * go through ExportPdf and look at the bytes on disk or at the error text. Success and failure
 * alike must leave the global PrintMode false.
 */
#include "TestSupport.h"

#include "app/Sdimain.h"
#include "model/LiftTask.h"
#include "model/PrintMode.h"
#include "platform/Printer.h"
#include "platform/RecordingCanvas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Kind = RecordingCanvas::Kind;

// The titles are the six boxed texts at font size 12, drawn last.
std::vector<const RecordingCanvas::Call*> TitleCalls(const RecordingCanvas& canvas)
{
    static const QStringList titles = { "Horizontal Factor", "Vertical Factor", "Distance Factor",
        "Asymmetry Factor", "Load & Tabular Factors", "Summary" };
    // Holds pointers to the recorded calls themselves, in drawing order, so a caller can compare
    // addresses as well as contents. They stay usable only while the canvas lives and records
    // nothing more.
    std::vector<const RecordingCanvas::Call*> result;
    for (const auto& call : canvas.calls())
        if (call.kind == Kind::Text && titles.contains(call.text) && call.font.pointSize == 12
            && call.font.pixelHeight == 0)
            result.push_back(&call);
    return result;
}

struct PageCase {
    const char* name;
    int portraitWidth, portraitHeight; // the landscape page is height x width
    int m, qw, hh;
};

const PageCase PageCases[] = {
    { "Page3200x2400", 2400, 3200, 160, 799, 1199 },
    { "Width3302RoundsUp", 2400, 3302, 165, 825, 1199 }, // 825.5 goes to 826
    { "Width3298RoundsDown", 2400, 3298, 165, 823, 1199 }, // 824.5 goes to 824
};

class FactorSheetPage : public testing::TestWithParam<PageCase> { };

TEST_P(FactorSheetPage, TitlesStandAtTheirPlacesInOrderAndTheFontSizeIsGivenBack)
{
    const PageCase& c = GetParam();
    auto form = StartMainWindow();
    ImagePrinterService printer(c.portraitWidth, c.portraitHeight, 300,
        ImagePrinterService::Mode::Record);
    QString error;
    ASSERT_TRUE(form->PrintFactorSheet(printer, error)) << error.toStdString();
    EXPECT_EQ(printer.orientation(), PageOrientation::Landscape);
    EXPECT_FALSE(PrintMode);
    EXPECT_EQ(printer.documentsEnded(), 1);

    const RecordingCanvas& canvas = *printer.recording();
    const auto titles = TitleCalls(canvas);
    // Stops the test here on a wrong count, because the loop below indexes six entries.
    ASSERT_EQ(titles.size(), 6u);
    const int m = c.m, qw = c.qw, hh = c.hh;
    // Listed in drawing order, which is why Summary, in the top row, comes last. For the 3200 wide
    // page it stands at x = 160 + 2 * 799 + 100 = 1858.
    const std::pair<QString, QPoint> expected[] = { { "Horizontal Factor", { m + 100, 10 } },
        { "Vertical Factor", { m + qw + 100, 10 } }, { "Distance Factor", { m + 100, hh + 50 } },
        { "Asymmetry Factor", { m + 2 * qw + 100, hh + 50 } },
        { "Load & Tabular Factors", { m + qw + 100, hh + 50 } },
        { "Summary", { m + 2 * qw + 100, 10 } } };
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(titles[i]->text, expected[i].first);
        EXPECT_EQ(titles[i]->from, expected[i].second) << titles[i]->text.toStdString();
    }
    // Nothing is drawn after the titles, and the canvas font has its size back.
    EXPECT_EQ(&canvas.calls().back(), titles.back());
    EXPECT_NE(printer.canvas().fontSize(), 12);
}

INSTANTIATE_TEST_SUITE_P(Cases, FactorSheetPage, testing::ValuesIn(PageCases),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST(FactorSheet, PrinterThatCannotBeginReportsWhyAndClearsPrintMode)
{
    auto form = StartMainWindow();
    ImagePrinterService printer(2400, 3200, 300, ImagePrinterService::Mode::Record);
    printer.failBeginWith("No printer is available.");
    QString error;
    EXPECT_FALSE(form->PrintFactorSheet(printer, error));
    EXPECT_EQ(error, "No printer is available.");
    EXPECT_FALSE(PrintMode);
}

TEST(FactorSheet, ExportsOneLandscapePdfPage)
{
    auto form = StartMainWindow();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("sheet.pdf");
    QString error;
    ASSERT_TRUE(form->ExportPdf(file, error)) << error.toStdString();
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after "/Page" is part of each pattern so that the page tree's "/Type /Pages"
    // is not counted as a page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page>>") + bytes.count("/Type /Page "), 1);
    const qsizetype box = bytes.indexOf("/MediaBox [");
    ASSERT_GE(box, 0);
    // "/MediaBox [" is 11 characters long, so this cuts out just the text between the brackets.
    // simplified() reduces line breaks and repeated spaces to single spaces, which keeps split
    // from yielding empty entries.
    const QList<QByteArray> numbers
        = bytes.mid(box + 11, bytes.indexOf(']', box) - box - 11).simplified().split(' ');
    ASSERT_EQ(numbers.size(), 4);
    // The box lists left, bottom, right and top, so with its origin at zero these two are width
    // and height.
    EXPECT_GT(numbers[2].toDouble(), numbers[3].toDouble()); // landscape
    EXPECT_FALSE(PrintMode);
}

TEST(FactorSheet, ExportToAnUnwritablePathSaysWhy)
{
    auto form = StartMainWindow();
    QString error;
    EXPECT_FALSE(form->ExportPdf("/nonexistent-folder/sheet.pdf", error));
    EXPECT_TRUE(error.contains("/nonexistent-folder/sheet.pdf")) << error.toStdString();
    EXPECT_TRUE(error.contains("folder does not exist")) << error.toStdString();
    EXPECT_FALSE(PrintMode);
}

} // namespace
