#include "Sdimain.h"

#include "TaskCheckWindow.h"
#include "TaskStatus.h"
#include "forms/Indlg.h"
#include "graphics/Viewer.h"
#include "platform/ScreenFit.h"

#include <QAction>
#include <QScreen>

#include <algorithm>

void TForm1::createTaskCheck()
{
    TaskStatus = new TaskStatusBar(this);
    // The window manager's frame resizes the window; Qt's own grip crashes on a press where
    // the platform has no window to resize by (offscreen).
    TaskStatus->setSizeGripEnabled(false);
    setStatusBar(TaskStatus);

    Document.ResultsChanged.connect([this] {
        TaskStatus->showTask(LiftTask);
        TaskStatus->showEndsVerdict(Document.computedEnds());
        if (TaskCheckWin && TaskCheckWin->isVisible())
            TaskCheckWin->showComputed();
    });
    TaskStatus->showTask(LiftTask);
    TaskStatus->showEndsVerdict(Document.computedEnds());
    // The ends change without the task's results: their verdict follows them.
    Document.Changed.connect([this] {
        TaskStatus->showTask(LiftTask);
        TaskStatus->showEndsVerdict(Document.computedEnds());
    });
}

void TForm1::TaskCheck1Click()
{
    if (TaskCheckWin && TaskCheckWin->isVisible() && !TaskCheck1->isChecked()) {
        TaskCheckWin->close();
        return;
    }
    const bool first = !TaskCheckWin;
    if (first) {
        TaskCheckWin = new TaskCheckWindow(LiftTask, this);
        TaskCheckWin->watchDrags({ HorizontalView->ViewTab, VerticalView->ViewTab,
            DistanceView->ViewTab, AsymmetryView->ViewTab });
        if (DataDlg) // else when it is made
            TaskCheckWin->watchTyping(*DataDlg);
        TaskCheckWin->followEnds(Document);
        // The destination and the switch change outside the record too.
        Document.Changed.connect([this] {
            if (TaskCheckWin->isVisible())
                TaskCheckWin->showComputed();
        });
        // F9 closes it again, Ctrl+Q quits from it as from the main window.
        TaskCheckWin->addAction(TaskCheck1);
        TaskCheckWin->addAction(Exit1);
        connect(TaskCheckWin, &QDialog::finished, this, [this] { TaskCheck1->setChecked(false); });
    }
    TaskCheckWin->showComputed();
    if (first) {
        // Beside the main window where the screen has room, else over its right edge, so
        // that the curves stay in reach for a drag.
        FitToScreen(*TaskCheckWin, TaskCheckWin->size(), this);
    }
    TaskCheck1->setChecked(true);
    TaskCheckWin->show();
    TaskCheckWin->raise();
    TaskCheckWin->activateWindow();
}
