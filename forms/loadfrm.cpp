#include "loadfrm.h"

#include "model/FloatConv.h"
#include "model/LiftTask.h"
#include "model/Units.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TLoadDlg* LoadDlg = nullptr;

TLoadDlg::TLoadDlg(TLiftTask& task, QWidget* owner)
    : FixedDialog(tr("Edit Load"), 190, 95, owner)
    , LiftTask(task)
{
    setObjectName(QStringLiteral("LoadDlg"));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 173, 41);

    prompt = new QLabel(tr("Load (Kg)"), this);
    prompt->setObjectName(QStringLiteral("prompt"));
    QFont promptFont(QStringLiteral("MS Sans Serif"));
    promptFont.setPixelSize(13);
    prompt->setFont(promptFont);
    prompt->setGeometry(20, 20, 58, 16);

    eLoad = new QLineEdit(this);
    eLoad->setObjectName(QStringLiteral("eLoad"));
    eLoad->setGeometry(92, 16, 73, 21);
    prompt->setBuddy(eLoad);

    OKBtn = createOkButton(QRect(27, 60, 58, 25), [this] { OKBtnClick(); });
    CancelBtn = createCancelButton(QRect(95, 60, 58, 25));

    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, eLoad);
    // Digits typed at once replace the load; the tab order above stays the form's.
    setFirstFocus(eLoad);
}

TLoadDlg::~TLoadDlg()
{
    if (LoadDlg == this)
        LoadDlg = nullptr;
}

void TLoadDlg::FormActivate()
{
    // The number is read back by OKBtnClick, so it is written with the point.
    if (LiftTask.MetricUnits) {
        prompt->setText(tr("Load (Kg):"));
        eLoad->setText(FieldNumber(LiftTask.LoadKg, 5, 2));
    } else {
        prompt->setText(tr("Load (lb):"));
        eLoad->setText(FieldNumber(double(LiftTask.LoadKg) * LbPerKg, 5, 2));
    }
    eLoad->selectAll();
    // The label sizes itself to its caption, as the form's labels do.
    prompt->adjustSize();
}

void TLoadDlg::OKBtnClick()
{
    // The typed number is held as a float; pounds are divided from that float.
    std::optional<float> load;
    if (const std::optional<double> typed = ReadNumber(eLoad->text()))
        load = FiniteFloat(*typed);
    if (load && !LiftTask.MetricUnits)
        load = FiniteFloat(double(*load) / LbPerKg);
    if (!load) {
        ShowMessage(tr("Load not valid"));
        eLoad->setFocus(Qt::OtherFocusReason);
        eLoad->selectAll();
        return;
    }
    LiftTask.LoadKg = *load;
    accept();
}

void TLoadDlg::retranslate()
{
    setWindowTitle(tr("Edit Load"));
    // A shown dialog has the caption of its units; a hidden one gets it when it is shown.
    if (!isVisible())
        prompt->setText(tr("Load (Kg)"));
    else {
        prompt->setText(LiftTask.MetricUnits ? tr("Load (Kg):") : tr("Load (lb):"));
        prompt->adjustSize();
    }
}
