/*
 * Chooses the wording for two file faults from what QFileInfo reports at the time of the call.
 */
#include "FileChecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString NotRegularFileFault(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    return QCoreApplication::translate("FileChecks", "is not a regular file");
}

QString SaveFaultReason(const QString& path, const QString& systemReason)
{
    // absolutePath() gives the containing folder, also for a bare file name, which is taken from
    // the current directory.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return QCoreApplication::translate("FileChecks", "its folder does not exist");
    if (!folder.isWritable())
        return QCoreApplication::translate("FileChecks", "its folder is not writable");
    return systemReason;
}
