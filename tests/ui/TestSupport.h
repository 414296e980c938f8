#pragma once

#include "forms/CFfrm.h"
#include "forms/Fregfrm.h"
#include "forms/loadfrm.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>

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

// Puts every process-wide record back to its state at process start.
void ResetGlobals();

// Creates the main window as the program entry does, shows it offscreen and completes start-up
// (the activation step), with the client area at its first size of 732 x 508.
std::unique_ptr<TForm1> StartMainWindow();

// The load panel's three dialogs as the program entry makes them, reached through their
// globals while this lives; afterwards the globals are cleared so later tests see none.
struct ProgramDialogs {
    ProgramDialogs();
    ~ProgramDialogs();
    ProgramDialogs(const ProgramDialogs&) = delete;
    ProgramDialogs& operator=(const ProgramDialogs&) = delete;

    TFreqDlg freqDlg;
    TLoadDlg loadDlg;
    TCFDlg cfDlg;
};
