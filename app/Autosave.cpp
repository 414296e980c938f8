/*
 * Keeps a crash copy of a modified assessment in files named after the process id: the copy, the
 * name of the file it came from, and a lock. A timer calls saveNow(), which asks the source
 * callbacks for the current state, takes the lock through takeSlot() and writes both files;
 * discard() removes them again. offerRestore() goes through the copies in the folder and treats
 * one as left behind when its lock can be taken. A non-null m_lock means that this program owns
 * the files under its own name, and the other methods rely on that.
 */
#include "Autosave.h"

#include "document/AssessmentFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// autosave-<id>.arven holds the copy, autosave-<id>.source the file it was based on, and
// autosave-<id>.lock is held by the program the copy belongs to.
const QString Prefix = QStringLiteral("autosave-");
const QString CopySuffix = QStringLiteral(".arven");
const QString SourceSuffix = QStringLiteral(".source");
const QString LockSuffix = QStringLiteral(".lock");

std::unique_ptr<QLockFile> Lock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // A live program may hold its copy for hours; only a dead owner makes a lock stale.
    lock->setStaleLockTime(0);
    return lock;
}

// QSaveFile writes to a temporary file that takes the target's place in commit(), so a failure at
// any of the three steps leaves an earlier file as it was.
bool WriteAtomically(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

// A file that cannot be opened gives an empty string, the same as an untitled assessment.
QString ReadSource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(64 * 1024));
}

bool AskWithBox(const Autosave::Orphan& orphan)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("ARVEN"), RestoreQuestion(orphan.written),
        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("RestoreAutosaveBox"));
    box.setInformativeText(orphan.source.isEmpty()
            ? QCoreApplication::translate("Autosave", "ARVEN did not end normally while it was open.")
            : QCoreApplication::translate("Autosave", "ARVEN did not end normally while it was open; it was based on \"%1\".")
                  .arg(QDir::toNativeSeparators(orphan.source)));
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Autosave", "&Restore"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("Autosave", "&Discard"));
    box.setDefaultButton(QMessageBox::Yes);
    // Any result but Yes is a refusal, after which offerRestore() deletes the copy.
    return box.exec() == QMessageBox::Yes;
}

} // namespace

QString RestoreQuestion(const QDateTime& written)
{
    // The program speaks English; the date reads the same in every locale.
    return QCoreApplication::translate("Autosave", "Restore the unsaved assessment of %1?")
        .arg(QLocale::c().toString(written, QStringLiteral("d MMM yyyy HH:mm")));
}

Autosave::Autosave(Source source, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
{
    AskRestore = AskWithBox;
    Timer = new QTimer(this);
    Timer->setInterval(IntervalMs);
    connect(Timer, &QTimer::timeout, this, [this] { saveNow(); });
    Timer->start();
}

Autosave::~Autosave() { discard(); }

QString Autosave::folder() const
{
    return Folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                            : Folder;
}

// Process 4711 gets autosave-4711.arven, autosave-4711.source and autosave-4711.lock.
QString Autosave::slotPath(const QString& suffix) const
{
    return QDir(folder()).filePath(Prefix + QString::number(QCoreApplication::applicationPid()) + suffix);
}

QString Autosave::copyPath() const { return slotPath(CopySuffix); }

bool Autosave::takeSlot()
{
    if (m_lock)
        return true;
    if (!QDir().mkpath(folder()))
        return false;
    std::unique_ptr<QLockFile> lock = Lock(slotPath(LockSuffix));
    if (!lock->tryLock(0))
        return false;
    m_lock = std::move(lock);
    return true;
}

bool Autosave::saveNow()
{
    if (!m_source.isModified()) {
        discard();
        return true;
    }
    const Assessment assessment = m_source.assessment();
    const QString source = m_source.filePath();
    // A changed file name alone is enough for a new write.
    if (m_written && *m_written == assessment && m_writtenSource == source)
        return true;
    if (!takeSlot())
        return false;
    // The source first: a copy is never found beside the name of another file.
    if (!WriteAtomically(slotPath(SourceSuffix), source.toUtf8()))
        return false;
    QString error;
    if (!SaveAssessmentFile(copyPath(), assessment, &error))
        return false;
    // Recorded only after both writes succeeded, so a failed tick is tried again at the next one.
    m_written = assessment;
    m_writtenSource = source;
    return true;
}

void Autosave::discard()
{
    m_written.reset();
    m_writtenSource.clear();
    // Without the lock, files under this name may come from an earlier program that had the same
    // process id; offerRestore() still has to offer them.
    if (!m_lock)
        return;
    // The files go before the lock, so no other program can take the lock and find a half-removed
    // copy.
    QFile::remove(copyPath());
    QFile::remove(slotPath(SourceSuffix));
    m_lock->unlock(); // removes the lock file
    m_lock.reset();
}

bool Autosave::offerRestore(const std::function<void(const Orphan&)>& restore)
{
    const QDir dir(folder());
    const QString own = QFileInfo(slotPath(CopySuffix)).fileName();
    std::vector<QFileInfo> copies;
    for (const QFileInfo& info : dir.entryInfoList({ Prefix + QLatin1Char('*') + CopySuffix },
             QDir::Files, QDir::Time)) {
        if (info.fileName() != own || !m_lock)
            copies.push_back(info);
    }
    for (const QFileInfo& copy : copies) {
        const QString stem = dir.filePath(copy.completeBaseName());
        std::unique_ptr<QLockFile> lock = Lock(stem + LockSuffix);
        if (!lock->tryLock(0))
            continue; // its program is still running
        const auto drop = [&] {
            QFile::remove(copy.filePath());
            QFile::remove(stem + SourceSuffix);
            lock->unlock();
        };
        const AssessmentRead read = ReadAssessmentFile(copy.filePath());
        if (!read.assessment) {
            drop();
            continue;
        }
        const Orphan orphan { *read.assessment, ReadSource(stem + SourceSuffix), copy.lastModified() };
        if (!AskRestore || !AskRestore(orphan)) {
            drop();
            continue;
        }
        restore(orphan);
        // This program's own copy is written before the old one goes; under the same name it
        // simply becomes this program's copy.
        const bool sameSlot = copy.fileName() == own;
        // saveNow() locks this same file through a new QLockFile, which would be refused while
        // this one holds it.
        if (sameSlot)
            lock->unlock();
        // Forgetting the last write keeps saveNow() from taking the restored state as already
        // written.
        m_written.reset();
        // If the write fails, the old copy stays and its lock is released on return, so it can be
        // offered again.
        if (saveNow()) {
            if (!sameSlot)
                drop();
            else if (!m_lock) { // nothing left unsaved: nothing to keep
                // discard() returned early for want of the lock, so the old files are removed
                // here.
                QFile::remove(copy.filePath());
                QFile::remove(stem + SourceSuffix);
            }
        }
        // Older copies not yet asked about stay for a later start.
        return true;
    }
    return false;
}
