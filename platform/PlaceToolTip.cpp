/*
 * Lets a callback choose a widget's tooltip text by mouse position. An event filter, installed on
 * the widget and owned by it as a child, catches the tooltip request and passes the
 * widget-relative position to the callback.
 */
#include "PlaceToolTip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace {

class PlaceToolTipFilter : public QObject {
public:
    PlaceToolTipFilter(QWidget* widget, std::function<QString(QPoint)> textAt)
        : QObject(widget)
        , m_textAt(std::move(textAt))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        const QString text = m_textAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, widget);
        // Consumes the event, so the widget's own toolTip() text does not appear.
        return true;
    }

private:
    std::function<QString(QPoint)> m_textAt;
};

} // namespace

void SetPlaceToolTip(QWidget* widget, std::function<QString(QPoint)> textAt)
{
    widget->installEventFilter(new PlaceToolTipFilter(widget, std::move(textAt)));
}
