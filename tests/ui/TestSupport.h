#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// Messages shown through ShowMessage during the current test (no modal box appears in tests).
QStringList& ShownMessages();

// Runs `answer` on the next modal widget as soon as it is shown (a dialog opened by the code
// under test). A watchdog fails the test and rejects any modal widget nobody answers.
void AnswerNextModal(std::function<void(QWidget* modal)> answer);

// Puts every process-wide record back to its state at process start.
void ResetGlobals();
