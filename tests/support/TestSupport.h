#pragma once


#include <QString>
#include <QStringList>
#include <QWidget>

#include <csignal>
#include <functional>
#include <memory>
#include <ostream>

#include <sys/resource.h>

class TForm1;

// Failing checks show texts as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Messages shown through ShowMessage during the current test (no modal box appears in tests).
QStringList& ShownMessages();

// Runs `answer` on the next modal widget as soon as it is shown (a dialog opened by the code
// under test). A watchdog fails the test and rejects any modal widget nobody answers.
void AnswerNextModal(std::function<void(QWidget* modal)> answer);

// A test that answers modal widgets itself (the monkey) keeps the watchdog from rejecting them.
void PauseModalWatchdog(bool paused);

// Forgets the messages shown and any modal answer still pending: each test starts afresh.
void ResetGlobals();

// Creates the main window as the program entry does, shows it offscreen and completes start-up
// (the activation step), with the client area at its first size of 732 x 508.
std::unique_ptr<TForm1> StartMainWindow();

// Files may grow to a few kilobytes only, as on a nearly full disk; a write past that fails
// with EFBIG. The limit binds every user, root included.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_saved {};
    void (*m_signal)(int) = nullptr;
};

