#pragma once

#include <QCoreApplication>
#include "model/LiftTask.h"
#include "platform/FixedDialog.h"

class ListBox;
class QPushButton;

// "Coupling Factor": the hand-to-container coupling of the lift task.
class TCFDlg : public FixedDialog {
    Q_DECLARE_TR_FUNCTIONS(TCFDlg)

public:
    explicit TCFDlg(TLiftTask& task, QWidget* owner = nullptr);

    // The task the dialog shows and edits.
    TLiftTask& LiftTask;
    ~TCFDlg() override;

    ListBox* lbCF = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Selects the task's coupling.
    void FormActivate();
    // Stores the selected coupling and closes.
    void OKBtnClick();

protected:
    void activated() override { FormActivate(); }
    void retranslate() override;
};

extern TCFDlg* CFDlg;
