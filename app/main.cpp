#include "app/Sdimain.h"
#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ARVEN"));
    InstallFontSubstitutions();

    TForm1 form;
    Form1 = &form;

    form.show();
    form.activateWindow();
    return app.exec();
}
