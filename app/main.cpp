#include "app/Sdimain.h"
#include "forms/CFfrm.h"
#include "forms/Fregfrm.h"
#include "forms/loadfrm.h"
#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ARVEN"));
    InstallFontSubstitutions();

    TForm1 form;
    Form1 = &form;
    // The dialogs live, hidden, until the program ends; the load panel shows them modally.
    TFreqDlg freqDlg;
    FreqDlg = &freqDlg;
    TLoadDlg loadDlg;
    LoadDlg = &loadDlg;
    TCFDlg cfDlg;
    CFDlg = &cfDlg;

    form.show();
    form.activateWindow();
    return app.exec();
}
