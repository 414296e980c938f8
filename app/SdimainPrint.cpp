// The printed factor sheet: the four curves, the load and tabular factors, the summary and the
// limit chart on one landscape page, each area drawn anew by its own drawing operation.
#include "Sdimain.h"

#include "graphics/BoxedText.h"
#include "graphics/Viewer.h"
#include "model/PrintMode.h"
#include "platform/MessageBox.h"
#include "platform/PdfFile.h"
#include "platform/Printer.h"
#include "platform/Rounding.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTabBar>

namespace {

// PrintMode is set for the whole sheet and given back on every way out, so the screen never
// draws with the printer's offsets and colours.
class PrintModeScope {
public:
    PrintModeScope() { PrintMode = true; }
    ~PrintModeScope() { PrintMode = m_before; }
    PrintModeScope(const PrintModeScope&) = delete;
    PrintModeScope& operator=(const PrintModeScope&) = delete;

private:
    bool m_before = PrintMode;
};

constexpr int SheetDpi = 300;

} // namespace

QPrinter& TForm1::printer()
{
    // The sheet's lines are one device pixel wide: at 300 dpi they stay visible on paper and in
    // the preview, and the printout matches the exported PDF.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setResolution(SheetDpi);
    }
    return *m_printer;
}

void TForm1::DrawFactorSheet(Canvas& canvas, int PW, int PH, float h, float v, float d, float a)
{
    const PrintModeScope printMode;
    const int M = RoundToInt(PW * 0.05);
    const int QW = RoundToInt(PW / 4.0) - 1;
    const int HH = PH / 2 - 1;

    DrawFactorCurve(canvas, M, 1, QW, HH, 1, h, true);
    DrawFactorCurve(canvas, M + QW, 1, QW, HH, 2, v, true);
    DrawFactorCurve(canvas, M, HH + 40, QW, HH, 3, d, true);
    DrawFactorCurve(canvas, M + 2 * QW, HH + 40, QW, HH, 4, a, true);
    DrawLoadPanel(canvas, M + QW, HH + 60, QW, HH);
    DrawSummary(canvas, M + 2 * QW, 40, QW, HH - 60);
    DrawLimitChart(canvas, M + 3 * QW, 1, QW / 2, PH - 2);

    const int fontSize = canvas.fontSize();
    canvas.setFontSize(12);
    DrawBoxedText(M + 100, 10, QStringLiteral("Horizontal Factor"), canvas);
    DrawBoxedText(M + QW + 100, 10, QStringLiteral("Vertical Factor"), canvas);
    DrawBoxedText(M + 100, HH + 50, QStringLiteral("Distance Factor"), canvas);
    DrawBoxedText(M + 2 * QW + 100, HH + 50, QStringLiteral("Asymmetry Factor"), canvas);
    DrawBoxedText(M + QW + 100, HH + 50, QStringLiteral("Load & Tabular Factors"), canvas);
    DrawBoxedText(M + 2 * QW + 100, 10, QStringLiteral("Summary"), canvas);
    canvas.setFontSize(fontSize);
}

bool TForm1::PrintFactorSheet(PrinterService& service, QString& error)
{
    const PrintModeScope printMode;
    service.setOrientation(PageOrientation::Landscape);
    const int PH = service.pageHeight();
    const int PW = service.pageWidth();
    if (!service.beginDocument(error))
        return false;
    DrawFactorSheet(service.canvas(), PW, PH, HorizontalView->GetValue(),
        VerticalView->GetValue(), DistanceView->GetValue(), AsymmetryView->GetValue());

    if (!service.endDocument()) {
        error = QStringLiteral("The printer did not accept the document.");
        return false;
    }
    return true;
}

bool TForm1::PrepareFactorSheet()
{
    if (TC->currentIndex() != 0)
        return true;
    const bool read = CarryDialogViewValues();
    FormPaint();
    return read;
}

void TForm1::Print1Click()
{
    if (!PrepareFactorSheet())
        return;
    QPrinter& target = printer();
    target.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&target, this);
    dialog.setWindowTitle(tr("Print Factor Sheet"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    // Printing to a file is an export: written atomically, and never reported as written when
    // it was not.
    if (target.outputFormat() == QPrinter::PdfFormat && !target.outputFileName().isEmpty()) {
        if (!savePdf(WithPdfSuffix(target.outputFileName()), target.pageLayout(), error))
            ShowMessage(tr("The factor sheet was not printed. %1").arg(error));
        return;
    }
    QtPrinterService service(target);
    if (!PrintFactorSheet(service, error))
        ShowMessage(tr("The factor sheet was not printed. %1").arg(error));
}

void TForm1::PrintPreview1Click()
{
    if (!PrepareFactorSheet())
        return;
    QPrinter& target = printer();
    target.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&target, this);
    preview.setWindowTitle(tr("Print Preview"));
    QString error;
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, &error](QPrinter* page) {
        QtPrinterService service(*page);
        PrintFactorSheet(service, error);
    });
    preview.exec();
    if (!error.isEmpty())
        ShowMessage(tr("The preview could not be drawn. %1").arg(error));
}

bool TForm1::savePdf(const QString& fileName, const QPageLayout& layout, QString& error)
{
    const PdfSettings settings { layout, SheetDpi, QStringLiteral("ARVEN factor sheet"),
        QStringLiteral("ARVEN") };
    return SavePdf(fileName, settings,
        [this](PrinterService& service, QString& reason) { return PrintFactorSheet(service, reason); },
        error);
}

bool TForm1::ExportPdf(const QString& fileName, QString& error)
{
    // The page of a PDF printer at its defaults, as the print dialog starts with it.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    return savePdf(fileName, pdf.pageLayout(), error);
}

void TForm1::ExportPdf1Click()
{
    if (!PrepareFactorSheet())
        return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QFileDialog dialog(this, tr("Export PDF"), folder, tr("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("ExportPdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QDir(folder).filePath(QStringLiteral("arven-factor-sheet.pdf")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // A native dialog may not add the suffix itself.
    const QString fileName = WithPdfSuffix(dialog.selectedFiles().constFirst());
    QString error;
    if (!ExportPdf(fileName, error))
        ShowMessage(tr("The factor sheet was not exported. %1").arg(error));
}
