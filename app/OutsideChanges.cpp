/*
 * Tells whether the open file differs from what the program last read or wrote, and says so in the
 * status bar. A FileStamp records size, time and content hash; track() stores the one to compare
 * with, and a watcher signal or a direct call to check() takes a new one. The owner must call
 * track() after its own reads and writes, or they would be reported as someone else's.
 */
#include "OutsideChanges.h"

#include "document/FileChecks.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include <sys/stat.h>

namespace {

bool Stat(const QString& path, struct stat& info)
{
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

qint64 ModifiedNs(const struct stat& info)
{
    // Seconds and nanoseconds become one number, so 2 s and 5 ns give 2000000005 and two saves
    // within one second can still be told apart.
    return qint64(info.st_mtim.tv_sec) * 1000000000 + qint64(info.st_mtim.tv_nsec);
}

} // namespace

FileStamp StampFile(const QString& path, qint64 limit)
{
    FileStamp stamp;
    struct stat info {};
    if (path.isEmpty() || !Stat(path, info))
        return stamp;
    stamp.exists = true;
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = ModifiedNs(info);
    // The hash stays empty for such a file, and also when it cannot be opened; the comparison then
    // rests on size and time.
    if (!NotRegularFileFault(path).isEmpty() || stamp.size > limit)
        return stamp;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        stamp.sha256 = QCryptographicHash::hash(file.read(limit), QCryptographicHash::Sha256);
    return stamp;
}

FileStamp StampWritten(const QString& path, const QByteArray& data)
{
    FileStamp stamp;
    struct stat info {};
    if (!Stat(path, info))
        return stamp;
    stamp.exists = true;
    // Size and hash come from the data, not the disk, so a write by someone else just after ours
    // still shows as a difference.
    stamp.size = data.size();
    stamp.modifiedNs = ModifiedNs(info);
    stamp.sha256 = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    return stamp;
}

OutsideChanges::OutsideChanges(QMainWindow& window, qint64 limit)
    : QObject(&window)
    , m_window(window)
    , m_limit(limit)
{
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { check(); });
}

void OutsideChanges::track(const QString& path, const FileStamp& stamp)
{
    m_path = path;
    m_stamp = stamp;
    watch();
    showNotice(false);
}

bool OutsideChanges::changedOnDisk() const
{
    if (m_path.isEmpty())
        return false;
    // All members are compared, so a new modification time counts as a change even when the
    // content is the same.
    const FileStamp now = StampFile(m_path, m_limit);
    // A file that is gone loses nothing when it is saved again.
    return now.exists && !(now == m_stamp);
}

void OutsideChanges::check()
{
    // A save that replaces the file (as every atomic save does) ends the watch on the old one.
    watch();
    showNotice(changedOnDisk());
}

void OutsideChanges::watch()
{
    // Qt warns when removePaths gets an empty list.
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    // A missing file is not watched; it is picked up again by the next check() or track() that
    // finds it.
    if (!m_path.isEmpty() && QFileInfo::exists(m_path))
        m_watcher->addPath(m_path);
}

void OutsideChanges::showNotice(bool changed)
{
    if (!changed) {
        if (Notice)
            Notice->hide();
        return;
    }
    if (!Notice) {
        Notice = new QLabel(&m_window);
        Notice->setObjectName(QStringLiteral("OutsideChangeNotice"));
        Notice->setTextFormat(Qt::RichText);
        connect(Notice, &QLabel::linkActivated, this, [this] {
            if (Reload)
                Reload();
        });
        m_window.statusBar()->addPermanentWidget(Notice);
    }
    // The label is rich text, so the file name is escaped; the accessible name below is plain and
    // takes it as it is.
    Notice->setText(tr("\"%1\" was changed on disk: <a href=\"reload\">File &gt; Reload</a>")
                        .arg(QFileInfo(m_path).fileName().toHtmlEscaped()));
    Notice->setAccessibleName(
        tr("\"%1\" was changed on disk; File, Reload reads it again").arg(QFileInfo(m_path).fileName()));
    Notice->show();
}
