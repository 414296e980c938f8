#pragma once

#include <QCoreApplication>
#include <QObject>

class QAction;
class TForm1;

// View > Apply the Equation's Cut-offs: a setting of the assessment in hand (saved with it) whose
// last choice is kept as the default for new assessments.
class CutOffsSetting : public QObject {
    Q_DECLARE_TR_FUNCTIONS(CutOffsSetting)

public:
    // Puts the default into the assessment in hand, which has not been shown yet.
    explicit CutOffsSetting(TForm1& form);

    QAction* ApplyCutOffs1 = nullptr;

    // Shows the setting of the assessment in hand (a file was opened, a new one begun).
    void showAssessment();

private:
    void toggled(bool on);

    TForm1& m_form;
};

// The setting new assessments start with, as last chosen.
bool DefaultCutOffs();
