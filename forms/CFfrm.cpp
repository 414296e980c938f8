/*
 * Lets the user pick the coupling of a lift task from three described grips. The constructor
 * builds the list and the buttons, FormActivate selects the row of the task's CouplingIndex, and
 * OKBtnClick writes the selected row back to the task, which is held by reference and so must
 * outlive the dialog. The row number is the stored index, so the order of the rows must not
 * change.
 */
#include "CFfrm.h"

#include "model/LiftTask.h"
#include "platform/Fonts.h"
#include "platform/ListBox.h"

#include <QPushButton>
#include <QStringList>

TCFDlg* CFDlg = nullptr;

TCFDlg::TCFDlg(TLiftTask& task, QWidget* owner)
    : FixedDialog(tr("Coupling Factor"), 334, 102, owner)
    , LiftTask(task)
{
    setObjectName(QStringLiteral("CFDlg"));

    lbCF = new ListBox(this);
    lbCF->setObjectName(QStringLiteral("lbCF"));
    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setPixelSize(11);
    lbCF->setItemHeight(13);
    const QStringList items { tr(
                                  "GOOD - good handles or cutouts or comfortable wrapping grips."),
        tr("FAIR - fair handles or grips with 90 deg hand flexure."),
        tr("POOR - no handles and difficult gripping.") };
    for (const QString& item : items)
        lbCF->addItem(item);
    lbCF->setGeometry(12, 12, 309, 45);
    // The descriptions are read whole, not cut short, whatever font stands in for this one.
    lbCF->setFont(listFont);
    CondenseToFitWhenShown(lbCF, items, [this] { return lbCF->textRoom(); });

    // The list has no label; the dialog's caption names it.
    lbCF->setAccessibleName(windowTitle());

    OKBtn = createOkButton(QRect(104, 68, 53, 25), [this] { OKBtnClick(); });
    CancelBtn = createCancelButton(QRect(167, 68, 55, 25));

    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, lbCF);
    // The arrow keys pick a coupling at once and Enter takes it.
    setFirstFocus(lbCF);
}

TCFDlg::~TCFDlg()
{
    // Cleared only when it points at this instance; destroying another one leaves the global
    // alone.
    if (CFDlg == this)
        CFDlg = nullptr;
}

void TCFDlg::FormActivate() { lbCF->setItemIndex(LiftTask.CouplingIndex); }

void TCFDlg::OKBtnClick()
{
    const int coupling = lbCF->itemIndex();
    // A row outside 0 to CouplingCount - 1, such as -1 for no selection, keeps the stored
    // coupling, and the dialog still closes as accepted.
    if (coupling >= 0 && coupling < CouplingCount)
        LiftTask.CouplingIndex = coupling;
    accept();
}

void TCFDlg::retranslate()
{
    setWindowTitle(tr("Coupling Factor"));
    const QStringList items { tr("GOOD - good handles or cutouts or comfortable wrapping grips."),
        tr("FAIR - fair handles or grips with 90 deg hand flexure."),
        tr("POOR - no handles and difficult gripping.") };
    // The rows are renamed in place, which keeps the selection.
    for (int i = 0; i < items.size() && i < lbCF->count(); ++i)
        lbCF->item(i)->setText(items[i]);
    lbCF->setAccessibleName(windowTitle());
}
