#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

// Gives a widget a tooltip that depends on the place the mouse rests on; an empty text shows
// none there.
void SetPlaceToolTip(QWidget* widget, std::function<QString(QPoint)> textAt);
