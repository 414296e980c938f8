#include "PdfFile.h"

#include "Printer.h"
#include "document/FileChecks.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

QString CannotWrite(const QString& fileName, const QString& reason)
{
    return QStringLiteral("The file \"%1\" cannot be written: %2.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

} // namespace

bool SavePdf(
    const QString& fileName, const PdfSettings& settings, const PrintJob& job, QString& error)
{
    return SavePdf(fileName, settings,
        PdfWriterJob([&job](QPdfWriter& writer, QString& reason) {
            QtPrinterService printer(writer);
            return job(printer, reason);
        }),
        error);
}

bool SavePdf(
    const QString& fileName, const PdfSettings& settings, const PdfWriterJob& job, QString& error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        error = CannotWrite(fileName, SaveFaultReason(fileName, file.errorString()));
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setResolution(settings.dpi);
        writer.setPageLayout(settings.layout);
        writer.setTitle(settings.title);
        writer.setCreator(settings.creator);
        if (!job(writer, error))
            return false; // the temporary file is discarded, the target untouched
    }
    // The writer has written the whole document; commit checks that every write and the close
    // succeeded before the file replaces the target.
    if (!file.commit()) {
        error = CannotWrite(fileName, SaveFaultReason(fileName, file.errorString()));
        return false;
    }
    return true;
}

QString WithPdfSuffix(const QString& fileName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QStringLiteral(".pdf");
}
