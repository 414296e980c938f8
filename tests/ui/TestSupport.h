#pragma once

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
