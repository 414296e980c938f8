#pragma once

#include "model/TaskCheck.h"

#include <QDialog>

class QLabel;
class QTextBrowser;
class TForm1;
class TViewTab;

// View > Task Check: every finding, the limiting factor and what alone would bring the load
// within the limit, each on a line that explains itself. It shows the task as last computed,
// and follows a cursor while it is dragged and the Dialog View while it is typed in, before
// either is applied.
class TaskCheckWindow : public QDialog {
public:
    explicit TaskCheckWindow(TForm1* form);

    // The task as the last computation left it in LiftTask.
    void showComputed();
    // A task being edited and not yet applied; `source` says what is being edited.
    void showPreview(const TLiftTask& task, const QString& source);

    QLabel* Source = nullptr;
    QTextBrowser* Report = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchDrags();
    void watchTyping();
    void previewDrag(TViewTab* tab);
    void previewTyping();
    void showCheck(const TLiftTask& task);

    TForm1* m_form;
    bool m_dragPending = false;
    bool m_typingPending = false;
};
