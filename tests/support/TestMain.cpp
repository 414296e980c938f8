/*
 * Runs the test program with a Qt application set up so that results do not depend on the user's
 * screen scaling, settings or data folder. Messages go into a list instead of a box. A modal
 * widget is handed to the answer a test has queued, or closed by a watchdog that fails the test. A
 * listener clears the messages and the queued answer before each test.
 */
#include "TestSupport.h"

#include "platform/Fonts.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

std::function<void(QWidget*)> PendingAnswer;
// ResetGlobals leaves this flag alone, so a test that pauses the watchdog has to resume it itself.
bool WatchdogPaused = false;

void PollForModal()
{
    if (!PendingAnswer)
        return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // The slot is emptied before the call, so the answer may queue another one for a dialog
        // that it opens in turn.
        auto answer = std::move(PendingAnswer);
        PendingAnswer = nullptr;
        answer(modal);
        return;
    }
    QTimer::singleShot(5, [] { PollForModal(); });
}

// Rejects a modal widget that no test expected, so a test fails instead of hanging.
void StartWatchdog()
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(3000);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || PendingAnswer || WatchdogPaused)
            return;
        ADD_FAILURE() << "unexpected modal widget: " << modal->windowTitle().toStdString();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    timer->start();
}

class ResetBeforeEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { ResetGlobals(); }
};

} // namespace

QStringList& ShownMessages()
{
    static QStringList messages;
    return messages;
}

void PauseModalWatchdog(bool paused) { WatchdogPaused = paused; }

void AnswerNextModal(std::function<void(QWidget* modal)> answer)
{
    PendingAnswer = std::move(answer);
    // The timer fires once an event loop runs, so the caller can go on and open the dialog, whose
    // own loop then does the polling.
    QTimer::singleShot(0, [] { PollForModal(); });
}

void ResetGlobals()
{
    ShownMessages().clear();
    PendingAnswer = nullptr;
}

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads these variables when the application is created, so they must be gone before that.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_FONT_DPI");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");

    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ARVEN"));
    // Settings (the recent files) go to a folder of the test run, never to the user's own.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // So do the copies of unsaved work (the user's data folder).
    qputenv("XDG_DATA_HOME", QFile::encodeName(settings.filePath(QStringLiteral("data"))));
    InstallFontSubstitutions();
    SetMessageSink([](const QString& text) { ShownMessages().append(text); });
    StartWatchdog();
    // The listener list takes ownership of the object and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEachTest);
    return RUN_ALL_TESTS();
}
