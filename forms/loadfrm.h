#pragma once

#include <QCoreApplication>
#include "model/LiftTask.h"
#include "platform/FixedDialog.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "Edit Load": the load of the lift task, in kg or lb by the unit setting.
class TLoadDlg : public FixedDialog {
    Q_DECLARE_TR_FUNCTIONS(TLoadDlg)

public:
    explicit TLoadDlg(TLiftTask& task, QWidget* owner = nullptr);

    // The task the dialog shows and edits.
    TLiftTask& LiftTask;
    ~TLoadDlg() override;

    QFrame* Bevel1 = nullptr;
    QLabel* prompt = nullptr;
    QLineEdit* eLoad = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Fills the field from LiftTask.
    void FormActivate();
    // Stores the typed load and closes; a text that is not a load is named and kept open.
    void OKBtnClick();

protected:
    void activated() override { FormActivate(); }
    void retranslate() override;
};

extern TLoadDlg* LoadDlg;
