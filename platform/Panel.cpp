/*
 * Paints a filled panel from the outside in: outer bevel, border, inner bevel, then a centred
 * caption in what remains. The bevel and border setters also pass the sum of those widths on as
 * contents margins, so child layouts stay inside the painted frame.
 */
#include "Panel.h"

#include "Accessible.h"
#include "Colors.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

const QColor BevelHighlight { 255, 255, 255 };
const QColor BevelShadow { 128, 128, 128 };

// Draws a one-pixel bevel and shrinks the caller's rect past it, so the next part nests inside.
// Without a bevel the rect stays as it is. The bottom and right edges come last and so own the
// corners they share with the others.
void DrawBevel(QPainter& painter, QRect& rect, Bevel bevel)
{
    if (bevel == Bevel::None || rect.width() <= 0 || rect.height() <= 0)
        return;
    const QColor topLeft = bevel == Bevel::Raised ? BevelHighlight : BevelShadow;
    const QColor bottomRight = bevel == Bevel::Raised ? BevelShadow : BevelHighlight;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    rect.adjust(1, 1, -1, -1);
}

} // namespace

Panel::Panel(QWidget* parent)
    : QWidget(parent)
    , m_color(ButtonFaceColor())
{
    InstallAccessibleInterfaces();
    updateMargins();
}

void Panel::setBevelOuter(Bevel bevel)
{
    m_outer = bevel;
    updateMargins();
}

void Panel::setBevelInner(Bevel bevel)
{
    m_inner = bevel;
    updateMargins();
}

void Panel::setBorderWidth(int width)
{
    m_borderWidth = std::max(0, width);
    updateMargins();
}

// Must agree with the insets paintEvent makes: a raised outer bevel, a border of 2 and no inner
// bevel give 1 + 2 + 0 = 3.
int Panel::frameWidth() const
{
    return (m_outer != Bevel::None ? 1 : 0) + m_borderWidth + (m_inner != Bevel::None ? 1 : 0);
}

void Panel::updateMargins()
{
    const int frame = frameWidth();
    setContentsMargins(frame, frame, frame, frame);
    update();
}

void Panel::setCaption(const QString& caption)
{
    const bool changed = caption != m_caption;
    m_caption = caption;
    update();
    // The new caption is already stored here, and setting the same text again announces nothing.
    if (changed)
        AnnounceNameChange(this);
}

void Panel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void Panel::setFontColor(const QColor& color)
{
    m_fontColor = color;
    update();
}

QBoxLayout* Panel::columnLayout()
{
    // Made on first use and owned by the panel; later calls return the same layout. Its own
    // margins are zero because the panel's contents margins already keep it off the frame.
    if (!m_layout) {
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(0);
    }
    return m_layout;
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect area = rect();
    painter.fillRect(area, m_color);
    DrawBevel(painter, area, m_outer);
    area.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    DrawBevel(painter, area, m_inner);
    // On a panel too small for its frame the area has shrunk to nothing, and the caption is left
    // out.
    if (!m_caption.isEmpty() && area.isValid()) {
        painter.setFont(font());
        painter.setPen(m_fontColor);
        painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
    }
}
