#pragma once

#include <QCoreApplication>
#include "model/LiftTask.h"
#include "model/Signal.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class ClickLabel;
class Panel;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RadioGroup;

// The parameter entry form, embedded in the main window as the Dialog View. It keeps no values
// of its own: ShowValues writes LiftTask into the fields, ReadValues reads them back.
class TDataDlg : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TDataDlg)

public:
    explicit TDataDlg(TLiftTask& task, QWidget* owner = nullptr);

    // The task the dialog shows and edits.
    TLiftTask& LiftTask;

    ClickLabel* lHor = nullptr;
    ClickLabel* lVert = nullptr;
    ClickLabel* lDist = nullptr;
    ClickLabel* Label4 = nullptr;
    ClickLabel* Label5 = nullptr;
    ClickLabel* Label6 = nullptr;
    ClickLabel* Label7 = nullptr;
    ClickLabel* lLoad = nullptr;
    RadioGroup* rgYear = nullptr;
    RadioGroup* rgUnits = nullptr;
    QLineEdit* eH = nullptr;
    Panel* pDesc = nullptr;
    QPlainTextEdit* Descr = nullptr;
    QLineEdit* eV = nullptr;
    QLineEdit* eD = nullptr;
    QLineEdit* eA = nullptr;
    QComboBox* cbDur = nullptr;
    QComboBox* cbCF = nullptr;
    QComboBox* cbFreq = nullptr;
    QLineEdit* eL = nullptr;
    Panel* Panel1 = nullptr; // the result panel
    QPushButton* Button1 = nullptr;

    // Fills the lists and edit boxes from LiftTask, and shows the guideline and units in force.
    void ShowValues();
    // Reads the lists and the edit boxes into LiftTask; stops at the first unreadable field
    // with its message and returns false. A field still showing the text ShowValues wrote is
    // not read: its text is the stored value rounded, and reading it back would change the task.
    bool ReadValues();
    // LiftTask with every field that can be read applied, as ReadValues reads it, and the
    // others left as stored; shows nothing and changes nothing. The names of the fields that
    // cannot be read go to `unreadable`.
    TLiftTask TypedValues(QStringList* unreadable = nullptr) const;

    // Runs after Compute has recomputed the limit.
    std::function<void()> OnComputed;
    // Text was typed into a field or an entry picked from a list: the form now shows what the
    // task does not hold until the form is read.
    Signal OnTyped;
    // The guideline or the units were switched; the task holds the switch already.
    Signal OnSwitched;

    void FormActivate();
    void eHEnter();
    void eVEnter();
    void eDEnter();
    void eAEnter();
    void cbFreqEnter();
    void cbDurEnter();
    void cbCFEnter();
    void lHorClick();
    void lVertClick();
    void lDistClick();
    void Label4Click();
    void Label5Click();
    void Label6Click();
    void Label7Click();
    void lLoadClick();
    void rgUnitsClick();
    void rgYearClick();
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    void setTabOrderOfControls();
    void showGuideline();
    void setUnitCaptions();
    void setHelp(const QString& text);
    // A help text of the form's own, kept untranslated so a change of language shows it anew.
    void setHelp(const char* text);
    void retranslate();
    void onFocus(QWidget* control, void (TDataDlg::*handler)());
    // Reads the lists and the edit boxes into the task; a field that cannot be read goes to
    // `failed` by name, and the reading stops there when that returns false. True when every
    // field was read.
    bool readFields(TLiftTask& task, const std::function<bool(const char* field)>& failed) const;

    // Sets the field's text as the form's own, which a read leaves unread while it stands.
    void writeField(QLineEdit* edit, const QString& text);
    bool showsWrittenText(const QLineEdit* edit) const;

    std::vector<std::pair<QObject*, void (TDataDlg::*)()>> m_enterHandlers;
    QHash<const QLineEdit*, QString> m_written;
    bool m_activated = false;
    const char* m_help = nullptr;
};
