#pragma once

#include <QWidget>

// The parameter entry form, embedded in the main window as the Dialog View.
class TDataDlg : public QWidget {
public:
    explicit TDataDlg(QWidget* owner = nullptr);

    // Fills the fields from LiftTask.
    void ShowValues();
    // Reads the fields into LiftTask; false when a field could not be read.
    bool ReadValues();
};
