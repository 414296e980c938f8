/*
 * Turns a left press and release into a call of onClick, and resizes the label after setCaption()
 * or a font change.
 */
#include "ClickLabel.h"

#include <QEvent>
#include <QMouseEvent>

ClickLabel::ClickLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    adjustSize();
}

void ClickLabel::setCaption(const QString& text)
{
    setText(text);
    adjustSize();
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before m_pressed is reset below; a release outside the label, or one with no left
    // press before it, gives no click.
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click && onClick)
        onClick();
}

void ClickLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}
