// The program's start-up, as its entry runs it without a file to open, ended at the first
// painted Graphic View; the start-up row of arven_ratios runs it beside arven_skeleton.
#include "FirstFrame.h"

#include "app/AppIdentity.h"
#include "app/Sdimain.h"
#include "cli/ApplicationIdentity.h"
#include "forms/ProgramDialogs.h"
#include "graphics/Viewer.h"
#include "platform/Fonts.h"
#include "platform/PaintBox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    SetApplicationIdentity();
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    InstallDesktopIdentity();

    TForm1 form;
    Form1 = &form;
    const ProgramDialogs dialogs(form.LiftTask);

    const ExitAfterFirstPaint exit({ form.pbFreq, form.pbSumm, form.pbHist,
        form.HorizontalView->ViewTab, form.VerticalView->ViewTab, form.DistanceView->ViewTab,
        form.AsymmetryView->ViewTab });
    form.show();
    form.activateWindow();
    return app.exec();
}
