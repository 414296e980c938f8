// The printing commands of the factor sheet: print, preview and PDF export.
#include "Sdimain.h"

#include "graphics/Areas.h"
#include "graphics/Viewer.h"
#include "platform/MessageBox.h"
#include "platform/PdfFile.h"
#include "platform/Printer.h"
#include "platform/Rounding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTabBar>

namespace {

constexpr int SheetDpi = 300;

} // namespace

// Made on first use and then kept, so what the print dialog sets on it carries over to later
// prints and previews. Callers set the orientation themselves each time.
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

// Draws one sheet on whatever the service stands for: a printer, a preview page or a PDF. On
// false, error holds the reason.
bool TForm1::PrintFactorSheet(PrinterService& service, QString& error)
{
    // The orientation comes before the page size is read, because landscape swaps width and height
    // and the sheet is laid out from those two numbers.
    service.setOrientation(PageOrientation::Landscape);
    const int PH = service.pageHeight();
    const int PW = service.pageWidth();
    if (!service.beginDocument(error))
        return false;
    DrawFactorSheet(service.canvas(), PW, PH, LiftTask, HorizontalView->GetValue(),
        VerticalView->GetValue(), DistanceView->GetValue(), AsymmetryView->GetValue());

    if (!service.endDocument()) {
        error = tr("The printer did not accept the document.");
        return false;
    }
    return true;
}

// Run first by print, preview and export, which stop when it returns false. Only tab 0, the Dialog
// View, is read here; on another tab there is nothing to carry over and the answer is true.
bool TForm1::PrepareFactorSheet()
{
    if (TC->currentIndex() != 0)
        return true;
    // The result is kept rather than returned at once, so that the window is repainted even when a
    // value could not be read.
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
        // The layout is taken from the printer after the dialog was accepted, so the paper and
        // margins chosen there reach the file.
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
    // The preview asks for its pages whenever it needs them drawn, possibly several times, all
    // while exec() runs and error is in scope. The lambda only records a failure; the message
    // waits until the preview has closed, so repeated drawing cannot stack up message boxes.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, &error](QPrinter* page) {
        QtPrinterService service(*page);
        PrintFactorSheet(service, error);
    });
    preview.exec();
    if (!error.isEmpty())
        ShowMessage(tr("The preview could not be drawn. %1").arg(error));
}

// Shared by Print to file and Export PDF. SavePdf() gets the drawing as a callback, so both files
// hold the same sheet as the printer, at the same resolution.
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
    // This printer prints nothing: it only supplies the default page layout. Landscape is set
    // later, in PrintFactorSheet().
    pdf.setOutputFormat(QPrinter::PdfFormat);
    return savePdf(fileName, pdf.pageLayout(), error);
}

void TForm1::ExportPdf1Click()
{
    // The values are read before the file is asked for, so an unreadable entry stops the export
    // before the user picks a name.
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
