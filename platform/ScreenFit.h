#pragma once

#include <QRect>
#include <QSize>

// Where a window first shows: at the size it wants, shrunk to what the screen's available
// area holds, and centred in that area (the top-left corner is that of the window's frame).
QRect FirstPlacement(QSize wanted, const QRect& available);
