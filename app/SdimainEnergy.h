/*
 * Holds the pointers through which the main window reaches the Energy tab's controls after
 * building them. They all start as null and are set in one go by createEnergyPanel on first use,
 * so a null rgType tells showDocument and retranslateEnergy that the tab is not made yet and has
 * nothing to refresh.
 */
#pragma once

class Panel;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class RadioGroup;

// The controls of the Energy tab, children of pEnergy (which owns them).
struct TEnergyControls {
    RadioGroup* rgType = nullptr;
    QLabel* Label2 = nullptr;
    Panel* pResult = nullptr;
    QLabel* Label10 = nullptr;

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* eBM = nullptr;
    RadioGroup* rgSex = nullptr;

    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* eLoad = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* eHl = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* eHh = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    // Id 0 is RadioButton1 and id 1 is RadioButton2.
    QButtonGroup* LiftPosture = nullptr;

    QGroupBox* GroupBox4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* eHorMov = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* eHorforce = nullptr;

    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* eSpeed = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* eGrade = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* eT = nullptr;
};
