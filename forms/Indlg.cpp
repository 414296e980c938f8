#include "Indlg.h"

TDataDlg::TDataDlg(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("DataDlg"));
}

void TDataDlg::ShowValues() { }

bool TDataDlg::ReadValues()
{
    return true;
}
