#pragma once

#include "document/Assessment.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;
class QTimer;

// A copy of unsaved work where a crash cannot take it: every 30 seconds a modified assessment
// is written, atomically, into the user's data folder (never over the file it came from). Each
// running program keeps its copy under a lock of its own; a copy whose lock outlived its program
// (a crash, a kill) is offered at the next start. A clean exit, a save, or an assessment no
// longer modified removes the copy.
class Autosave : public QObject {
public:
    static constexpr int IntervalMs = 30 * 1000;

    // What the copy is made of, asked at each tick.
    struct Source {
        std::function<bool()> isModified;
        std::function<Assessment()> assessment;
        std::function<QString()> filePath; // empty while untitled
    };
    Autosave(Source source, QObject* parent);
    ~Autosave() override;

    // The ticking timer; tests fire it or stop it.
    QTimer* Timer = nullptr;
    // Where the copies are kept: QStandardPaths::AppDataLocation unless set (tests set it).
    QString Folder;

    // What a tick does: writes the copy while the assessment is modified and differs from the
    // copy, removes it once it is not. False when a write failed (the old copy is kept).
    bool saveNow();
    // Removes this program's copy, as a clean exit does.
    void discard();
    // This program's copy, written or not.
    QString copyPath() const;

    // A copy left by a program that did not end cleanly.
    struct Orphan {
        Assessment assessment;
        QString source; // the file it was based on, if any
        QDateTime written;
    };
    // Looks for copies nobody holds; for each, newest first, asks; the first one accepted is
    // handed to restore (then copied at once as this program's own) and removed, a refused one
    // is removed, an unreadable one is dropped silently. True when one was restored.
    bool offerRestore(const std::function<void(const Orphan&)>& restore);
    // Asks "Restore the unsaved assessment of ...?"; true to restore. Tests replace it.
    std::function<bool(const Orphan&)> AskRestore;

private:
    QString folder() const;
    QString slotPath(const QString& suffix) const;
    bool takeSlot();

    Source m_source;
    std::unique_ptr<QLockFile> m_lock;
    std::optional<Assessment> m_written; // what the copy holds
    QString m_writtenSource;
};

// The question's text: "Restore the unsaved assessment of 25 Dec 2026 10:42?"
QString RestoreQuestion(const QDateTime& written);
