/*
 * Keeps one checkable action in step with the cut-offs flag of the current assessment. A user's
 * toggle is stored as the default, written to the assessment and passed on to the views, while
 * showAssessment() goes the other way, from assessment to action.
 */
#include "CutOffsSetting.h"

#include "CompositeJobWindow.h"
#include "Sdimain.h"

#include <QAction>
#include <QSettings>
#include <QSignalBlocker>

namespace {

const QString DefaultKey = QStringLiteral("assessment/cutoffs");

} // namespace

// False until a choice has been stored.
bool DefaultCutOffs() { return QSettings().value(DefaultKey, false).toBool(); }

CutOffsSetting::CutOffsSetting(TForm1& form)
    : QObject(&form)
    , m_form(form)
{
    ApplyCutOffs1 = new QAction(tr("Apply the Equation's &Cut-offs"), this);
    ApplyCutOffs1->setObjectName(QStringLiteral("ApplyCutOffs1"));
    ApplyCutOffs1->setCheckable(true);
    ApplyCutOffs1->setStatusTip(tr("HM, VM, DM and AM are 0 beyond H 63 cm, V 175 cm, D 175 cm "
                                   "and A 135 degrees, as the 1991 equation sets them"));
    connect(ApplyCutOffs1, &QAction::toggled, this, &CutOffsSetting::toggled);
    m_form.Document.LiftTask.CutOffs = DefaultCutOffs();
    ComputeLimit(m_form.Document.LiftTask);
    showAssessment();
}

void CutOffsSetting::showAssessment()
{
    // Without the blocker, setChecked() would fire toggled() and overwrite the stored default
    // merely because another assessment is shown.
    const QSignalBlocker blocker(ApplyCutOffs1);
    ApplyCutOffs1->setChecked(m_form.Document.LiftTask.CutOffs);
}

void CutOffsSetting::toggled(bool on)
{
    QSettings().setValue(DefaultKey, on);
    // The flag is set before the views are refreshed, so that they see the new value.
    m_form.Document.LiftTask.CutOffs = on;
    if (m_form.CompositeJobWin)
        m_form.CompositeJobWin->Reload();
    m_form.FormPaint();
}
