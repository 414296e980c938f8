/*
 * Filters the panel's events to make it a keyboard stop. A resize decides whether Tab may reach
 * it, a focus change repaints it, and a paint while focused adds a frame over the panel's own
 * painting. Key presses are offered to onKey, and one it declines goes on to the panel.
 */
#include "KeyboardArea.h"

#include "Panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

KeyboardArea::KeyboardArea(Panel* area)
    : QObject(area)
    , m_area(area)
{
    area->installEventFilter(this);
    // Reachable from the start, so it can take its place in a focus chain; its first resize
    // decides.
    area->setFocusPolicy(Qt::TabFocus);
}

void KeyboardArea::followExtent()
{
    m_area->setFocusPolicy(
        m_area->width() > 0 && m_area->height() > 0 ? Qt::TabFocus : Qt::NoFocus);
}

bool KeyboardArea::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint:
        // Calling event() directly bypasses this filter, so it does not recurse; returning true
        // then stops Qt from painting the panel again over the frame.
        if (!m_area->hasFocus())
            return false;
        // The panel paints itself first (event() of a widget is only protected, not hidden).
        static_cast<QObject*>(m_area)->event(event);
        paintFrame();
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        m_area->update();
        return false;
    case QEvent::Resize:
        followExtent();
        return false;
    case QEvent::KeyPress:
        // With no handler set the result is false and the panel gets the key.
        return onKey && onKey(*static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

void KeyboardArea::paintFrame()
{
    const int outer = m_area->bevelOuter() == Bevel::None ? 0 : 1;
    // A borderless panel still gets a one-pixel frame.
    const int width = std::max(1, m_area->borderWidth());
    const QRect ring = m_area->rect().adjusted(outer, outer, -outer, -outer);
    if (ring.width() <= 2 * width || ring.height() <= 2 * width)
        return;
    QPainter painter(m_area);
    const QColor color = QApplication::palette().color(QPalette::Highlight);
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), width), color);
    // QRect's bottom() is its last row, hence the + 1: a ring from row 1 to 48 with width 2 fills
    // rows 47 and 48.
    painter.fillRect(QRect(ring.left(), ring.bottom() - width + 1, ring.width(), width), color);
    painter.fillRect(QRect(ring.left(), ring.top(), width, ring.height()), color);
    painter.fillRect(QRect(ring.right() - width + 1, ring.top(), width, ring.height()), color);
}
