#include "app/AppIdentity.h"
#include "app/Sdimain.h"
#include "app/SdimainFile.h"
#include "app/WindowPlace.h"
#include "cli/ApplicationIdentity.h"
#include "cli/CommandLine.h"
#include "cli/Language.h"
#include "cli/QuietStart.h"
#include "cli/ReportCommand.h"
#include "forms/ProgramDialogs.h"
#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QuietRuntimeDirWarning();
    SetApplicationIdentity();
    // --help, --version, --compute and --report open no window and need no display.
    if (const std::optional<int> status = RunWithoutWindow(argc, argv))
        return *status;

    QApplication app(argc, argv);
    ArvenCommandLine commandLine;
    const ArvenCommandLine::WindowRequest request
        = commandLine.windowRequest(QCoreApplication::arguments());
    if (request.exitStatus)
        return *request.exitStatus;
    InstallFontSubstitutions();
    InstallDesktopIdentity();
    // --language chooses for this run; otherwise the one chosen in View > Language, else the
    // environment's.
    if (commandLine.language().isEmpty())
        SetProgramLanguage(PreferredLanguage());
    else if (int status = 0; !commandLine.useLanguage(status))
        return status;

    TForm1 form;
    Form1 = &form;
    // The dialogs live, hidden, until the program ends; the load panel shows them modally.
    const ProgramDialogs dialogs(form.LiftTask);

    RestoreWindowPlace(form);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &form, [&form] { RememberWindowPlace(form); });
    form.show();
    form.activateWindow();
    // Work a crash left behind is offered first; a file asked for then opens over it, with the
    // usual question.
    form.RunWhenActivated([&form] { form.Files->offerRestore(); });
    if (!request.file.isEmpty())
        form.RunWhenActivated([&form, file = request.file] { form.Files->openFile(file); });
    return app.exec();
}
