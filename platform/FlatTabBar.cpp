#include "FlatTabBar.h"

#include <QCursor>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

FlatTabBar::FlatTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setDrawBase(false);
    // The button under the mouse shows its edge, as flat buttons do.
    setAttribute(Qt::WA_Hover);
}

void FlatTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& palette = this->palette();
    const int hovered = underMouse() ? tabAt(mapFromGlobal(QCursor::pos())) : -1;
    for (int i = 0; i < count(); ++i) {
        // The buttons stand a little apart, as on the platform's button tabs.
        const QRect button = tabRect(i).adjusted(1, 1, -2, -1);
        const bool pressed = i == currentIndex();
        if (!pressed && hovered == i) {
            qDrawShadePanel(&painter, button, palette, false, 1);
        } else if (pressed) {
            // A pressed toggle button: sunken, its face dithered with the highlight colour.
            const QBrush face(palette.color(QPalette::Button));
            qDrawWinPanel(&painter, button, palette, true, &face);
            painter.fillRect(button.adjusted(2, 2, -2, -2),
                QBrush(palette.color(QPalette::Light), Qt::Dense4Pattern));
        }
        const QPalette::ColorGroup group
            = isEnabled() && isTabEnabled(i) ? QPalette::Active : QPalette::Disabled;
        painter.setPen(palette.color(group, QPalette::ButtonText));
        const QRect text = pressed ? button.translated(1, 1) : button;
        painter.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
        if (pressed && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = button.adjusted(3, 3, -3, -3);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}
