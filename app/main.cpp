#include "app/AppIdentity.h"
#include "app/Sdimain.h"
#include "app/SdimainFile.h"
#include "cli/ApplicationIdentity.h"
#include "cli/CommandLine.h"
#include "cli/QuietStart.h"
#include "forms/ProgramDialogs.h"
#include "platform/Fonts.h"
#include "report/ReportDocument.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QuietRuntimeDirWarning();
    SetApplicationIdentity();
    ArvenCommandLine commandLine;
    // --help, --version and --compute draw nothing: a core application, no display needed.
    if (!commandLine.needsWindow(ArvenCommandLine::fromArgv(argc, argv))) {
        if (commandLine.drawsReport()) {
            // A report is drawn but never shown: Qt's offscreen platform, whatever the
            // environment, so no display is needed.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QApplication app(argc, argv);
            InstallFontSubstitutions();
            const ArvenCommandLine::ReportRequest request = commandLine.reportRequest();
            if (request.exitStatus)
                return *request.exitStatus;
            return RunReportCommand(request.assessmentFile, request.pdfFile, stderr);
        }
        QCoreApplication app(argc, argv);
        return commandLine.runWithoutWindow(QCoreApplication::arguments());
    }

    QApplication app(argc, argv);
    const ArvenCommandLine::WindowRequest request
        = commandLine.windowRequest(QCoreApplication::arguments());
    if (request.exitStatus)
        return *request.exitStatus;
    InstallFontSubstitutions();
    InstallDesktopIdentity();

    TForm1 form;
    Form1 = &form;
    // The dialogs live, hidden, until the program ends; the load panel shows them modally.
    const ProgramDialogs dialogs;

    form.show();
    form.activateWindow();
    if (!request.file.isEmpty())
        form.RunWhenActivated([&form, file = request.file] { form.Document->openFile(file); });
    return app.exec();
}
