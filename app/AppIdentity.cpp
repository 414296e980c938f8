#include "AppIdentity.h"

#include <QApplication>
#include <QDir>

QString ApplicationId() { return QStringLiteral(ARVEN_APP_ID); }

QIcon ApplicationIcon()
{
    // The resources hold the window's sizes of the hicolor tree that is installed, one folder
    // per size.
    const QDir hicolor(QStringLiteral(":/icons/hicolor"));
    QIcon icon;
    for (const QString& size : hicolor.entryList(QDir::Dirs))
        icon.addFile(hicolor.filePath(size + QStringLiteral("/apps/%1.png").arg(ApplicationId())));
    return icon;
}

void InstallDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(ApplicationId());
    QApplication::setWindowIcon(ApplicationIcon());
}
