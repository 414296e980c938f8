/*
 * Turns the current assessment into a report and sends it to a PDF file, a printer, a preview or
 * the clipboard. The four commands begin alike: PrepareFactorSheet() must succeed, then
 * AssessmentInPlace() supplies the data, with the file's name as the source. Failures come back as
 * an error text, which the commands with a dialog show in a message. ReportCommands makes the menu
 * actions and ties them to these functions.
 */
#include "ReportCommands.h"

#include "Sdimain.h"
#include "SdimainFile.h"
#include "platform/MessageBox.h"
#include "platform/PdfFile.h"
#include "report/Report.h"
#include "report/ReportDocument.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// Empty when the form has no file object yet; SourceName then gives an empty name as well.
QString FilePath(const TForm1& form) { return form.Files ? form.Files->filePath() : QString(); }

QString SourceName(const TForm1& form) { return QFileInfo(FilePath(form)).fileName(); }

// The report goes beside the open file under a name of its own: "lift.v2.txt" suggests
// "lift.v2-report.pdf", as completeBaseName drops the last suffix alone. Without a file it is
// "arven-report.pdf" in the documents folder.
QString SuggestedFile(const TForm1& form)
{
    const QString path = FilePath(form);
    QString folder = !path.isEmpty()
        ? QFileInfo(path).absolutePath()
        : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt returns an empty string when it cannot determine the location.
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString base = !path.isEmpty()
        ? QFileInfo(path).completeBaseName() + QStringLiteral("-report")
        : QStringLiteral("arven-report");
    return QDir(folder).filePath(base + QStringLiteral(".pdf"));
}

void ExportReport(TForm1& form)
{
    // False ends the command before a dialog opens, with no further message from here.
    if (!form.PrepareFactorSheet())
        return;
    const QString suggested = SuggestedFile(form);
    QFileDialog dialog(&form, QCoreApplication::translate("ReportCommands", "Export Report"), QFileInfo(suggested).absolutePath(),
        QCoreApplication::translate("ReportCommands", "PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("ExportReportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString error;
    // The suffix is ensured here too, so the name passed on does not depend on the dialog having
    // applied its default.
    if (!SaveReportPdf(WithPdfSuffix(dialog.selectedFiles().constFirst()), form.AssessmentInPlace(),
            SourceName(form), error))
        ShowMessage(QCoreApplication::translate("ReportCommands", "The report was not exported. %1").arg(error));
}

void PrintReport(TForm1& form)
{
    if (!form.PrepareFactorSheet())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    // The layout is set before the dialog opens, so the user starts from the report's own page and
    // can still change it there.
    printer.setPageLayout(DefaultReportLayout());
    QPrintDialog dialog(&printer, &form);
    dialog.setWindowTitle(QCoreApplication::translate("ReportCommands", "Print Report"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Taken once after the dialog is accepted, so both ways of printing below use the same data.
    const Assessment assessment = form.AssessmentInPlace();
    QString error;
    // Printing to a file is an export: written atomically, never reported as written when not.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        if (!SaveReportPdf(
                WithPdfSuffix(printer.outputFileName()), assessment, SourceName(form), error))
            ShowMessage(QCoreApplication::translate("ReportCommands", "The report was not printed. %1").arg(error));
        return;
    }
    if (!PaintReport(printer, assessment, BuildReport(assessment, SourceName(form)), error))
        ShowMessage(QCoreApplication::translate("ReportCommands", "The report was not printed. %1").arg(error));
}

// The report as Print Report would print it, on the report's own page; printing from the
// preview prints it.
void PreviewReport(TForm1& form)
{
    if (!form.PrepareFactorSheet())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    printer.setPageLayout(DefaultReportLayout());
    // Built once, before the dialog: paintRequested comes again whenever the preview needs its
    // pages redrawn, and all of them should show the same report.
    const Assessment assessment = form.AssessmentInPlace();
    const ReportContent content = BuildReport(assessment, SourceName(form));
    QPrintPreviewDialog preview(&printer, &form);
    preview.setObjectName(QStringLiteral("ReportPreview"));
    preview.setWindowTitle(QCoreApplication::translate("ReportCommands", "Print Report Preview"));
    QString error;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &form,
        [&](QPrinter* page) { PaintReport(*page, assessment, content, error); });
    preview.exec();
    if (!error.isEmpty())
        ShowMessage(QCoreApplication::translate("ReportCommands", "The preview could not be drawn. %1").arg(error));
}

} // namespace

// Returns null when the sheet cannot be prepared; otherwise the caller owns the object until it
// hands it on. Both forms come from one content, so a plain text editor and a word processor paste
// the same results.
QMimeData* ResultsMimeData(TForm1& form)
{
    if (!form.PrepareFactorSheet())
        return nullptr;
    const ReportContent content = BuildReport(form.AssessmentInPlace(), SourceName(form));
    auto* data = new QMimeData;
    data->setText(ReportPlainText(content));
    data->setHtml(ReportHtml(content));
    return data;
}

// The actions belong to the form, which is also the context of the connections, so the form
// reference they capture is not used after the form is gone.
ReportCommands::ReportCommands(TForm1& form)
    : QObject(&form)
{
    ExportReport1 = new QAction(tr("Expor&t Report..."), &form);
    ExportReport1->setObjectName(QStringLiteral("ExportReport1"));
    connect(ExportReport1, &QAction::triggered, &form, [&form] { ExportReport(form); });
    PrintReport1 = new QAction(tr("Pr&int Report..."), &form);
    PrintReport1->setObjectName(QStringLiteral("PrintReport1"));
    connect(PrintReport1, &QAction::triggered, &form, [&form] { PrintReport(form); });
    PrintReportPreview1 = new QAction(tr("Print Report Previe&w..."), &form);
    PrintReportPreview1->setObjectName(QStringLiteral("PrintReportPreview1"));
    connect(PrintReportPreview1, &QAction::triggered, &form, [&form] { PreviewReport(form); });

    CopyResults1 = new QAction(tr("Copy &Results"), &form);
    CopyResults1->setObjectName(QStringLiteral("CopyResults1"));
    CopyResults1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(CopyResults1, &QAction::triggered, &form, [&form] {
        // A null result leaves the clipboard as it was; otherwise the clipboard takes ownership of
        // the data.
        if (QMimeData* data = ResultsMimeData(form))
            QApplication::clipboard()->setMimeData(data);
    });
}
