#include "ScreenFit.h"

QRect FirstPlacement(QSize wanted, const QRect& available)
{
    const QSize size = available.isEmpty() ? wanted : wanted.boundedTo(available.size());
    const QRect place(QPoint(0, 0), size);
    if (available.isEmpty())
        return place;
    return place.translated(available.center() - place.center());
}
