/*
 * Adds the report's commands to the form's menus and carries them out: saving a PDF, printing, and
 * copying text and HTML to the clipboard. Each command calls PrepareFactorSheet first and stops
 * without a message of its own if that returns false; only then does it read the assessment from
 * the form. Printing to a PDF file takes the same path as exporting, while a real printer is
 * painted on directly.
 */
#include "ReportCommands.h"

#include "Report.h"
#include "ReportDocument.h"
#include "app/Sdimain.h"
#include "app/SdimainFile.h"
#include "platform/MessageBox.h"
#include "platform/PdfFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// Empty when the form has no document or the document has no path, which BuildReport accepts.
QString SourceName(const TForm1& form)
{
    return form.Document ? QFileInfo(form.Document->filePath()).fileName() : QString();
}

// Only the last suffix is dropped: /work/lift.v2.dat suggests /work/lift.v2-report.pdf. Without a
// saved file the name is arven-report.pdf in the documents folder.
QString SuggestedFile(const TForm1& form)
{
    QString folder = form.Document && !form.Document->filePath().isEmpty()
        ? QFileInfo(form.Document->filePath()).absolutePath()
        : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt returns an empty string when it cannot determine the documents folder.
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString base = form.Document && !form.Document->filePath().isEmpty()
        ? QFileInfo(form.Document->filePath()).completeBaseName() + QStringLiteral("-report")
        : QStringLiteral("arven-report");
    return QDir(folder).filePath(base + QStringLiteral(".pdf"));
}

void ExportReport(TForm1& form)
{
    if (!form.PrepareFactorSheet())
        return;
    const QString suggested = SuggestedFile(form);
    QFileDialog dialog(&form, QObject::tr("Export Report"), QFileInfo(suggested).absolutePath(),
        QObject::tr("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("ExportReportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString error;
    if (!SaveReportPdf(WithPdfSuffix(dialog.selectedFiles().constFirst()), form.AssessmentInPlace(),
            SourceName(form), error))
        ShowMessage(QObject::tr("The report was not exported. %1").arg(error));
}

void PrintReport(TForm1& form)
{
    if (!form.PrepareFactorSheet())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    // Set before the dialog is built, so these are starting values that the user can still change
    // there.
    printer.setPageLayout(DefaultReportLayout());
    QPrintDialog dialog(&printer, &form);
    dialog.setWindowTitle(QObject::tr("Print Report"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Assessment assessment = form.AssessmentInPlace();
    QString error;
    // Printing to a file is an export: written atomically, never reported as written when not.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        if (!SaveReportPdf(
                WithPdfSuffix(printer.outputFileName()), assessment, SourceName(form), error))
            ShowMessage(QObject::tr("The report was not printed. %1").arg(error));
        return;
    }
    if (!PaintReport(printer, assessment, BuildReport(assessment, SourceName(form)), error))
        ShowMessage(QObject::tr("The report was not printed. %1").arg(error));
}

QMenu* EditMenu(TForm1& form)
{
    QMenuBar* bar = form.menuBar();
    // Matched by the object name of the menu's action, since the visible title is translated. A
    // second call finds the menu made by the first.
    for (QAction* action : bar->actions()) {
        if (action->menu() && action->objectName() == QLatin1String("EditMenu"))
            return action->menu();
    }
    auto* edit = new QMenu(QObject::tr("&Edit"), &form);
    edit->menuAction()->setObjectName(QStringLiteral("EditMenu"));
    // Right after File, as desktop programs order them.
    const QList<QAction*> menus = bar->actions();
    // Inserting before a null action appends, so with at most one menu on the bar Edit goes last.
    bar->insertMenu(menus.size() > 1 ? menus.at(1) : nullptr, edit);
    return edit;
}

} // namespace

// The caller owns the returned object until it hands it on, as the Copy Results command does to
// the clipboard.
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

void InstallReportCommands(TForm1& form)
{
    // Print1 must have the menu that holds it as its parent, because the cast result is used
    // unchecked.
    auto* file = qobject_cast<QMenu*>(form.Print1->parent());
    const QList<QAction*> actions = file->actions();
    // With ExportPdf1 at index 5 of 9, the anchor is the action at 6. If it is last, or absent (-1
    // + 1 = 0), the anchor is null and the new entries go to the end.
    const qsizetype afterPdf = actions.indexOf(form.ExportPdf1) + 1;
    QAction* before = afterPdf > 0 && afterPdf < actions.size() ? actions.at(afterPdf) : nullptr;

    auto* exportReport = new QAction(QObject::tr("Export &Report..."), &form);
    exportReport->setObjectName(QStringLiteral("ExportReport1"));
    QObject::connect(exportReport, &QAction::triggered, &form, [&form] { ExportReport(form); });
    auto* printReport = new QAction(QObject::tr("Print Rep&ort..."), &form);
    printReport->setObjectName(QStringLiteral("PrintReport1"));
    QObject::connect(printReport, &QAction::triggered, &form, [&form] { PrintReport(form); });
    // Both inserts use the same anchor, so the order comes out as separator, export, print.
    file->insertSeparator(before);
    file->insertActions(before, { exportReport, printReport });

    QAction* copy = EditMenu(form)->addAction(QObject::tr("Copy &Results"));
    copy->setObjectName(QStringLiteral("CopyResults1"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QObject::connect(copy, &QAction::triggered, &form, [&form] {
        if (QMimeData* data = ResultsMimeData(form))
            QApplication::clipboard()->setMimeData(data);
    });
}
