#include "Sdimain.h"

#include "TaskCheckWindow.h"
#include "TaskStatus.h"
#include "forms/Indlg.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace {

// The View menu, after File and Edit and before whatever else the menu bar holds.
QMenu* ViewMenu(QMenuBar* bar)
{
    QAction* before = nullptr;
    for (QAction* action : bar->actions()) {
        QMenu* menu = action->menu();
        if (!menu)
            continue;
        if (menu->objectName() == QLatin1String("ViewMenu"))
            return menu;
        const QString title = menu->title();
        if (!before && title != QLatin1String("&File") && title != QLatin1String("&Edit"))
            before = action;
    }
    auto* menu = new QMenu(QObject::tr("&View"), bar);
    menu->setObjectName(QStringLiteral("ViewMenu"));
    bar->insertMenu(before, menu);
    return menu;
}

} // namespace

void TForm1::onResultsChanged(std::function<void()> listener)
{
    m_resultsListeners.push_back(std::move(listener));
}

void TForm1::notifyResultsChanged()
{
    for (const auto& listener : m_resultsListeners)
        listener();
}

void TForm1::createTaskCheck()
{
    TaskStatus = new TaskStatusBar(this);
    // The window manager's frame resizes the window; Qt's own grip crashes on a press where
    // the platform has no window to resize by (offscreen).
    TaskStatus->setSizeGripEnabled(false);
    setStatusBar(TaskStatus);

    TaskCheck1 = ViewMenu(menuBar())->addAction(tr("&Task Check"));
    TaskCheck1->setObjectName(QStringLiteral("TaskCheck1"));
    TaskCheck1->setShortcut(QKeySequence(Qt::Key_F9));
    TaskCheck1->setCheckable(true);
    connect(TaskCheck1, &QAction::triggered, this, &TForm1::TaskCheck1Click);

    DataDlg->OnComputed = [this] { notifyResultsChanged(); };
    onResultsChanged([this] {
        TaskStatus->showTask(LiftTask);
        if (TaskCheckWin && TaskCheckWin->isVisible())
            TaskCheckWin->showComputed();
    });
    TaskStatus->showTask(LiftTask);
}

void TForm1::TaskCheck1Click()
{
    if (TaskCheckWin && TaskCheckWin->isVisible() && !TaskCheck1->isChecked()) {
        TaskCheckWin->close();
        return;
    }
    const bool first = !TaskCheckWin;
    if (first) {
        TaskCheckWin = new TaskCheckWindow(this);
        // F9 closes it again, Ctrl+Q quits from it as from the main window.
        TaskCheckWin->addAction(TaskCheck1);
        TaskCheckWin->addAction(Exit1);
        connect(TaskCheckWin, &QDialog::finished, this, [this] { TaskCheck1->setChecked(false); });
    }
    TaskCheckWin->showComputed();
    if (first) {
        // Beside the main window where the screen has room, else over its right edge, so
        // that the curves stay in reach for a drag.
        const QRect frame = frameGeometry();
        if (const QScreen* s = screen()) {
            const QRect room = s->availableGeometry();
            const int x = std::max(room.left(),
                std::min(frame.right() + 8, room.right() - TaskCheckWin->frameGeometry().width()));
            TaskCheckWin->move(x, std::max(room.top(), frame.top()));
        }
    }
    TaskCheck1->setChecked(true);
    TaskCheckWin->show();
    TaskCheckWin->raise();
    TaskCheckWin->activateWindow();
}
