#include "Colors.h"

#include <QGuiApplication>
#include <QPalette>

QColor ButtonFaceColor()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Button);
    return { 240, 240, 240 };
}
