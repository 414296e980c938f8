#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window first shows: at the size it wants, shrunk to what the screen's available
// area holds, and centred in that area (the top-left corner is that of the window's frame).
QRect FirstPlacement(QSize wanted, const QRect& available);

// The contents' geometry of a window whose contents want `wanted` and whose frame (title bar
// and borders) is `frame`: the whole frame fits the available area, centred in it.
QRect FittedPlacement(QSize wanted, const QMargins& frame, const QRect& available);

// The contents' geometry of a tool window beside a main window's frame: to its right where the
// available area has room for the whole frame, else to its left, else over the main window's
// right edge, flush with the area's right side; shrunk to the area where it is too large.
QRect BesidePlacement(
    QSize wanted, const QMargins& frame, const QRect& mainFrame, const QRect& available);

// The frame the window system draws around a window: its own once it is shown, else that of
// `like` (a shown window of the same kind), else a title bar and borders of a common size.
QMargins FrameMargins(const QWidget& window, const QWidget* like = nullptr);

// The one fitting function of every window: gives `window` the size it wants, fitted with its
// frame to the available area of its screen (that of `beside` where given), centred there, or
// beside `beside` as BesidePlacement says. Once shown, a window whose real frame then leaves
// the area is fitted again with that frame.
void FitToScreen(QWidget& window, QSize wanted, const QWidget* beside = nullptr);

// True where the frame `frame` lies wholly inside the available area of one screen.
bool FrameIsOnAScreen(const QRect& frame);

// The widget a window lays its contents out on: inside a frameless scroll area that fills the
// window, so that a window larger than a small screen still fits and scrolls to every control
// (where it fits, no bar shows).
QWidget* ScrollableContents(QWidget& window);

class QScrollArea;

// Sets `panel`, a panel of controls at fixed places, in `room` of `host`: the panel fills the
// room where its controls fit (then it is a child of `host`, as if no scroll area existed);
// where they do not, it goes into a frameless scroll area that fills the room, shows and hides
// with the panel, and scrolls the control that takes the focus into view. `scroll` is the area
// of an earlier call (or null); the one in use is returned, made here on first need.
QScrollArea* PlaceInRoom(QWidget& panel, QWidget& host, const QRect& room, QScrollArea* scroll);
