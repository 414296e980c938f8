#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class PrinterService;
class QPdfWriter;

// Draws a document on a printer; false, with the reason, when it could not.
using PrintJob = std::function<bool(PrinterService& printer, QString& error)>;

struct PdfSettings {
    QPageLayout layout;
    int dpi = 300;
    QString title;
    QString creator;
};

// Paints a document on a PDF writer; false, with the reason, when it could not.
using PdfWriterJob = std::function<bool(QPdfWriter& writer, QString& error)>;

// Saves the job's document as a PDF file, atomically: it is written into a temporary file beside
// the target, every write and the close are checked, and only then does it replace the target.
// On failure the error names the file and the reason, and an existing file is left as it was.
bool SavePdf(const QString& fileName, const PdfSettings& settings, const PrintJob& job,
    QString& error);
// The same for a job that paints the writer itself.
bool SavePdf(const QString& fileName, const PdfSettings& settings, const PdfWriterJob& job,
    QString& error);

// The name with ".pdf" added when it has no extension of its own: what a save dialog does, not
// what a path typed on the command line should undergo.
QString WithPdfSuffix(const QString& fileName);

// Why a PDF may not be written to target, or an empty string when it may: the target is the
// source itself (the same device and inode, whatever the links), or it exists and is not a PDF
// file (another document, a device, a FIFO, a folder). Only a regular file is opened, to read
// its first bytes, so nothing here can block.
QString PdfTargetRefusal(const QString& target, const QString& source = {});
