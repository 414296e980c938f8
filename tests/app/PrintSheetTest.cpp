#include "TestSupport.h"

#include "app/Sdimain.h"
#include "graphics/Viewer.h"
#include "platform/Colors.h"
#include "model/LiftTask.h"
#include "platform/PaintBox.h"
#include "platform/Printer.h"
#include "platform/RecordingCanvas.h"
#include "platform/Rounding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = RecordingCanvas::Kind;

// The Graphic View's areas as the screen shows them, drawn afresh. A sheet leaves nothing behind
// that changes them: after printing, with or without success, they are drawn as before it.
std::vector<QImage> ScreenAreas(TForm1& form)
{
    form.FormPaint();
    return { form.pbFreq->image().copy(), form.pbSumm->image().copy(), form.pbHist->image().copy(),
        form.AsymmetryView->ViewTab->image().copy() };
}

// The titles are the six boxed texts at font size 12, drawn last.
std::vector<const RecordingCanvas::Call*> TitleCalls(const RecordingCanvas& canvas)
{
    static const QStringList titles = { "Horizontal Factor", "Vertical Factor", "Distance Factor",
        "Asymmetry Factor", "Load & Tabular Factors", "Summary" };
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
    const std::vector<QImage> screen = ScreenAreas(*form);
    ImagePrinterService printer(c.portraitWidth, c.portraitHeight, 300,
        ImagePrinterService::Mode::Record);
    QString error;
    ASSERT_TRUE(form->PrintFactorSheet(printer, error)) << error.toStdString();
    EXPECT_EQ(printer.orientation(), PageOrientation::Landscape);
    EXPECT_TRUE(ScreenAreas(*form) == screen);
    EXPECT_EQ(printer.documentsEnded(), 1);

    const RecordingCanvas& canvas = *printer.recording();
    const auto titles = TitleCalls(canvas);
    ASSERT_EQ(titles.size(), 6u);
    const int m = c.m, qw = c.qw, hh = c.hh;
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

bool HasLine(const RecordingCanvas& canvas, QPoint from, QPoint to)
{
    for (const auto& call : canvas.calls())
        if (call.kind == Kind::Line && call.from == from && call.to == to)
            return true;
    return false;
}

// On the 3200 x 2400 page (M 160, QW 799, HH 1199) each area is drawn by its own operation at
// its place and size; a marker of each shows where.
TEST(FactorSheet, EachAreaIsDrawnAtItsPlaceWithThePrinterFlagAndPrintMode)
{
    for (bool model1991 : { true, false }) {
        SCOPED_TRACE(model1991 ? "1991" : "1981");
        auto form = StartMainWindow();
        form->LiftTask.Model1991 = model1991;
        ComputeLimit(form->LiftTask);
        form->HorizontalView->SetValue(40);
        ImagePrinterService printer(2400, 3200, 300, ImagePrinterService::Mode::Record);
        QString error;
        ASSERT_TRUE(form->PrintFactorSheet(printer, error));
        const RecordingCanvas& canvas = *printer.recording();

        // A curve of QW x HH has its vertical axis at 120 and runs from 180 to 1019.
        const QPoint curveOrigins[] = { { 160, 1 }, { 959, 1 }, { 160, 1239 }, { 1758, 1239 } };
        for (QPoint origin : curveOrigins)
            EXPECT_TRUE(HasLine(canvas, origin + QPoint(120, 180), origin + QPoint(120, 1019)))
                << origin.x() << "," << origin.y();
        // The asymmetry curve is drawn in printer units: its horizontal axis ends at its
        // plot's right edge, 679 from its origin.
        RecordingCanvas scratch;
        const TPlotGeometry asymmetry = DrawFactorCurve(scratch, 1758, 1239, 799, 1199,
            form->LiftTask, LiftFactor::A, form->AsymmetryView->GetValue(), true);
        EXPECT_EQ(asymmetry.PlotRight, 679);
        EXPECT_TRUE(HasLine(canvas, { 1758 + 120, 1239 + 1019 }, { 1758 + 679, 1239 + 1019 }));
        EXPECT_EQ(form->HorizontalView->ViewTab->plotGeometry().PlotRight, 170)
            << "the screen panel keeps its own geometry";
        // The cursors are black on paper, and the horizontal one stands at the panel's value.
        const int cursorX = 160 + 120 + RoundToInt(40 * float(559 / 80.0f));
        bool cursorFound = false;
        for (const auto& call : canvas.callsOf(Kind::Line))
            if (call.penWidth == 3 && call.from.x() == cursorX) {
                cursorFound = true;
                EXPECT_TRUE(SameRgb(call.penColor, clBlack));
            }
        EXPECT_TRUE(cursorFound);

        // The summary at (1758, 40), 799 x 1139: top offset 142, value column + 79.
        const auto* title = canvas.findText(model1991 ? "Model - 1991" : "Model - 1981");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->from, QPoint(1758 + 79, 40 + 142));
        // The load panel at (959, 1259), 799 x 1199: top gap 149, row 87, indent 79.
        bool loadFound = false;
        for (const auto& call : canvas.callsOf(Kind::Text))
            if (call.text.startsWith("LOAD = ")) {
                loadFound = true;
                EXPECT_EQ(call.from, QPoint(959 + 79, 1259 + 87 + 149));
            }
        EXPECT_TRUE(loadFound);
        // The limit chart at (2557, 1), 399 x 2398: unit 218, quarter 99; the bar or the
        // lowest band starts at x 2557 + 297 - 5.
        bool barFound = false;
        for (const auto& call : canvas.callsOf(Kind::Rectangle))
            if (call.from.x() == 2849 && call.to.x() == 2948)
                barFound = true;
        EXPECT_TRUE(barFound);
        EXPECT_TRUE(canvas.findText("Asymmetry Factor") != nullptr);
    }
}

// Rendered at 300 dpi the sheet is black and white with greys: no screen colour is left.
TEST(FactorSheet, PaperCarriesNoScreenColours)
{
    struct Case {
        const char* name;
        bool model1991;
        float load;
        std::vector<QColor> fills;
    };
    const Case cases[] = {
        { "1991WithinTheLimit", true, 10, { clWhite } },
        { "1991OverTheLimit", true, 30, { clSilver } },
        { "1981OverTheMaximum", false, 100, { clWhite, clSilver, clGray } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = StartMainWindow();
        form->LiftTask.Model1991 = c.model1991;
        form->LiftTask.LoadKg = c.load;
        ComputeLimit(form->LiftTask);
        ImagePrinterService printer(2400, 3200, 300, ImagePrinterService::Mode::Render);
        QString error;
        ASSERT_TRUE(form->PrintFactorSheet(printer, error));
        const QImage& page = printer.page();
        ASSERT_EQ(page.size(), QSize(3200, 2400));
        // The load panel's and the summary title's texts stay blue on paper; the curves, the
        // cursors and the chart carry no screen colour.
        const QRgb screenColours[] = { clGreen.rgb() & 0xFFFFFF, clYellow.rgb() & 0xFFFFFF,
            clRed.rgb() & 0xFFFFFF };
        int screenColoured = 0;
        int black = 0;
        std::vector<int> fillsSeen(c.fills.size(), 0);
        for (int y = 0; y < page.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
            for (int x = 0; x < page.width(); ++x) {
                const QRgb colour = row[x] & 0xFFFFFF;
                for (QRgb screen : screenColours)
                    screenColoured += colour == screen;
                black += colour == 0;
                // Inside the chart's bar column only.
                if (x > 2850 && x < 2946)
                    for (size_t i = 0; i < c.fills.size(); ++i)
                        fillsSeen[i] += colour == (c.fills[i].rgb() & 0xFFFFFF);
            }
        }
        EXPECT_EQ(screenColoured, 0);
        EXPECT_GT(black, 1000);
        for (size_t i = 0; i < c.fills.size(); ++i)
            EXPECT_GT(fillsSeen[i], 1000) << "fill " << c.fills[i].name().toStdString();
    }
}

TEST(FactorSheet, PrinterThatCannotBeginReportsWhyAndLeavesTheScreenAsItWas)
{
    auto form = StartMainWindow();
    const std::vector<QImage> screen = ScreenAreas(*form);
    ImagePrinterService printer(2400, 3200, 300, ImagePrinterService::Mode::Record);
    printer.failBeginWith("No printer is available.");
    QString error;
    EXPECT_FALSE(form->PrintFactorSheet(printer, error));
    EXPECT_EQ(error, "No printer is available.");
    EXPECT_TRUE(ScreenAreas(*form) == screen);
}

TEST(FactorSheet, ExportsOneLandscapePdfPage)
{
    auto form = StartMainWindow();
    const std::vector<QImage> screen = ScreenAreas(*form);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("sheet.pdf");
    QString error;
    ASSERT_TRUE(form->ExportPdf(file, error)) << error.toStdString();
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page>>") + bytes.count("/Type /Page "), 1);
    const qsizetype box = bytes.indexOf("/MediaBox [");
    ASSERT_GE(box, 0);
    const QList<QByteArray> numbers
        = bytes.mid(box + 11, bytes.indexOf(']', box) - box - 11).simplified().split(' ');
    ASSERT_EQ(numbers.size(), 4);
    EXPECT_GT(numbers[2].toDouble(), numbers[3].toDouble()); // landscape
    EXPECT_TRUE(ScreenAreas(*form) == screen);
}

TEST(FactorSheet, ExportToAnUnwritablePathSaysWhy)
{
    auto form = StartMainWindow();
    const std::vector<QImage> screen = ScreenAreas(*form);
    QString error;
    EXPECT_FALSE(form->ExportPdf("/nonexistent-folder/sheet.pdf", error));
    EXPECT_TRUE(error.contains("/nonexistent-folder/sheet.pdf")) << error.toStdString();
    EXPECT_TRUE(error.contains("folder does not exist")) << error.toStdString();
    EXPECT_TRUE(ScreenAreas(*form) == screen);
}

} // namespace
