// Renders the main window, Graphic View shown, with the task of an assessment file into a PNG
// file: the picture at the top of the README. Runs offscreen; scripts/screenshot.sh builds and
// runs it on docs/example.arven.

#include "app/AppIdentity.h"
#include "app/Sdimain.h"
#include "cli/ApplicationIdentity.h"
#include "document/AssessmentFile.h"
#include "graphics/Viewer.h"
#include "model/LiftTask.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: arven_screenshot ASSESSMENT.arven OUT.png\n", stderr);
        return 2;
    }
    // The same picture whatever the desktop: no display, no scaling.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : { "QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS",
             "QT_ENABLE_HIGHDPI_SCALING" })
        qunsetenv(name);

    SetApplicationIdentity();
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    InstallDesktopIdentity();
    const AssessmentRead read = ReadAssessmentFile(QString::fromLocal8Bit(argv[1]));
    if (!read.assessment) {
        std::fprintf(stderr, "arven_screenshot: %s\n", qPrintable(read.error));
        return 1;
    }

    TForm1 form;
    Form1 = &form;
    form.show();
    form.activateWindow();
    // Start-up completes in the event loop once the window is shown: it shows the Graphic View.
    QElapsedTimer clock;
    clock.start();
    while (!form.HorizontalView->isVisible()) {
        if (clock.elapsed() > 5000) {
            std::fputs("arven_screenshot: the main window did not start\n", stderr);
            return 1;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    PutTaskInto(read.assessment->task, form.LiftTask);
    form.LiftTask.Model1991 = read.assessment->model1991;
    form.FormResize();
    form.UpdateFactorViews();
    form.FormPaint();
    QApplication::processEvents();

    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!form.grab().save(out, "PNG")) {
        std::fprintf(stderr, "arven_screenshot: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
