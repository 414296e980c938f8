/*
 * Saves PDF documents and decides whether an existing path may be replaced by one. Both SavePdf
 * overloads end in the QPdfWriter one, which lets a job draw into a temporary file and commits it
 * only when the job reports success. PdfTargetRefusal is a separate check that SavePdf does not
 * call, so a caller wanting it has to run it first.
 */
#include "PdfFile.h"

#include "Printer.h"
#include "document/FileChecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString CannotWrite(const QString& fileName, const QString& reason)
{
    return QCoreApplication::translate("FileMessages", "The file \"%1\" cannot be written: %2.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

} // namespace

bool SavePdf(
    const QString& fileName, const PdfSettings& settings, const PrintJob& job, QString& error)
{
    return SavePdf(fileName, settings,
        PdfWriterJob([&job](QPdfWriter& writer, QString& reason) {
            // Lives only for this call: if the job returns with its document still open, the
            // destructor ends the painter while the writer still exists.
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
        // The inner scope destroys the writer before commit() closes the file it writes to.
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
    // "sheet" becomes "sheet.pdf", while "sheet.v2" stays, since "v2" counts as a suffix.
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QStringLiteral(".pdf");
}

namespace {

bool StatPath(const QString& path, struct stat& info)
{
    // stat follows symbolic links, so a link is judged by the file it leads to, and a dangling one
    // counts as absent.
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

bool StartsAsPdf(const QString& path)
{
    // O_NONBLOCK: the file was a regular one when looked at, but may have been swapped since.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    char head[5] = {};
    // The tests look at the open descriptor, and their order matters: only a regular file is read.
    // Fewer than five bytes, as in an empty file, means no PDF.
    const bool pdf = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
        && ::read(fd, head, sizeof head) == ssize_t(sizeof head)
        && std::memcmp(head, "%PDF-", sizeof head) == 0;
    ::close(fd);
    return pdf;
}

} // namespace

QString PdfTargetRefusal(const QString& target, const QString& source)
{
    struct stat targetInfo {};
    if (!StatPath(target, targetInfo))
        return {}; // nothing there to lose
    const QString name = QDir::toNativeSeparators(target);
    struct stat sourceInfo {};
    // Compared before the content check, which a source that is itself a PDF would pass. The
    // default empty source skips this test.
    if (StatPath(source, sourceInfo) && sourceInfo.st_dev == targetInfo.st_dev
        && sourceInfo.st_ino == targetInfo.st_ino)
        return QStringLiteral("\"%1\" is the file the report is made from; it is not replaced.")
            .arg(name);
    if (!S_ISREG(targetInfo.st_mode))
        return QStringLiteral("\"%1\" exists and is not a regular file; it is not replaced.")
            .arg(name);
    if (!StartsAsPdf(target))
        return QStringLiteral("\"%1\" exists and is not a PDF file; it is not replaced.")
            .arg(name);
    return {};
}
