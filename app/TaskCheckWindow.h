#pragma once

#include "model/TaskCheck.h"

#include <QCoreApplication>
#include <QDialog>

#include <vector>

class AssessmentDocument;
class QLabel;
class QTextBrowser;
class TDataDlg;
class TViewTab;

// View > Task Check: every finding, the limiting factor and what alone would bring the load
// within the limit, each on a line that explains itself. It shows the task as last computed,
// and follows a cursor while it is dragged and the Dialog View while it is typed in, before
// either is applied.
class TaskCheckWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TaskCheckWindow)

public:
    // The window shows the task it is handed, as last computed.
    TaskCheckWindow(const TLiftTask& task, QWidget* parent);

    // Follows the drags of these curves and the typing in this entry form.
    void watchDrags(const std::vector<TViewTab*>& tabs);
    void watchTyping(TDataDlg& form);
    // Shows both ends of the document's task, the governing end first, while it has a
    // destination; the task handed above is the record the views show.
    void followEnds(const AssessmentDocument& document) { m_document = &document; }

    // The task as last computed.
    void showComputed();
    // A task being edited and not yet applied; `source` says what is being edited.
    void showPreview(const TLiftTask& task, const QString& source);

    QLabel* Source = nullptr;
    QTextBrowser* Report = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void previewDrag(TViewTab* tab);
    void previewTyping();
    void showCheck(const TLiftTask& task);
    void showEndsCheck(const TLiftTask& task);

    const TLiftTask& m_task;
    const TDataDlg* m_typing = nullptr;
    const AssessmentDocument* m_document = nullptr;
    bool m_dragPending = false;
    bool m_typingPending = false;
};
