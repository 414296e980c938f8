#pragma once

#include <QCoreApplication>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QFileSystemWatcher;
class QLabel;
class QMainWindow;

// What a file was when this program last read or wrote it: a later difference in its size, its
// modification time or its content is a change someone else made.
struct FileStamp {
    bool exists = false;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    QByteArray sha256;

    bool operator==(const FileStamp&) const = default;
};

// The file as it is now. Only a regular file's content is read (so nothing blocks), and only
// up to limit bytes: a larger file differs by its size already.
FileStamp StampFile(const QString& path, qint64 limit);
// The file just written with data: its content as this program wrote it, its time as it is now.
FileStamp StampWritten(const QString& path, const QByteArray& data);

// Watches the open file for changes made by others: while the file on disk differs from what
// was last read or written, the status bar says so and offers File > Reload.
class OutsideChanges : public QObject {
    Q_DECLARE_TR_FUNCTIONS(OutsideChanges)

public:
    OutsideChanges(QMainWindow& window, qint64 limit);

    // The file is now what stamp says (after a read or a write); an empty path stops watching.
    void track(const QString& path, const FileStamp& stamp);
    // True when the file still exists and is no longer what was last read or written.
    bool changedOnDisk() const;
    // Looks at the file again now, as a change notice from the system does.
    void check();

    // What the status bar's notice runs: File > Reload.
    std::function<void()> Reload;
    // The notice in the status bar; made on first use, hidden while there is nothing to say.
    QLabel* Notice = nullptr;

private:
    void watch();
    void showNotice(bool changed);

    QMainWindow& m_window;
    qint64 m_limit;
    QFileSystemWatcher* m_watcher = nullptr;
    QString m_path;
    FileStamp m_stamp;
};
