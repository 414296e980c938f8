#pragma once

#include <QCoreApplication>
#include "model/LiftTask.h"
#include "platform/FixedDialog.h"

class ListBox;
class QLabel;
class QPushButton;
class SimpleComboBox;

// "Duration and Frequency": the lifting frequency and the work duration of the lift task.
class TFreqDlg : public FixedDialog {
    Q_DECLARE_TR_FUNCTIONS(TFreqDlg)

public:
    explicit TFreqDlg(TLiftTask& task, QWidget* owner = nullptr);

    // The task the dialog shows and edits.
    TLiftTask& LiftTask;
    ~TFreqDlg() override;

    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    SimpleComboBox* cbFreq = nullptr;
    ListBox* lbDur = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Selects the task's frequency and duration.
    void FormActivate();
    // Stores the selected items and closes; only the list's selection counts, not the typed
    // text, and a list left without a selection keeps the task's frequency.
    void OKBtnClick();

protected:
    void activated() override { FormActivate(); }
    void retranslate() override;
};

extern TFreqDlg* FreqDlg;
