#include "Canvas.h"

#include "Rounding.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

CanvasFont CanvasFontFrom(const QFont& font, const QColor& color)
{
    CanvasFont result;
    result.name = font.family();
    if (font.pixelSize() > 0) {
        result.pixelHeight = font.pixelSize();
    } else {
        result.pointSize = RoundToInt(font.pointSizeF());
    }
    result.bold = font.bold();
    result.color = color;
    return result;
}

QFont ToQFont(const CanvasFont& font)
{
    QFont result(font.name);
    if (font.pixelHeight > 0)
        result.setPixelSize(font.pixelHeight);
    else
        result.setPointSize(font.pointSize > 0 ? font.pointSize : 1);
    result.setBold(font.bold);
    return result;
}

Canvas::Canvas()
{
    // A fresh canvas starts with the platform's default user-interface font, black.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        m_font = CanvasFontFrom(QGuiApplication::font(), QColor(0, 0, 0));
}

Canvas::~Canvas() = default;

void Canvas::setFontSize(int points)
{
    m_font.pointSize = points;
    m_font.pixelHeight = 0;
}

int Canvas::fontSize() const
{
    if (m_font.pixelHeight > 0)
        return RoundToInt(double(m_font.pixelHeight) * 72.0 / dpi());
    return m_font.pointSize;
}

void Canvas::setFontHeight(int pixels)
{
    if (pixels > 0)
        m_font.pixelHeight = pixels;
}

int Canvas::fontHeight() const
{
    if (m_font.pixelHeight > 0)
        return m_font.pixelHeight;
    return RoundToInt(double(m_font.pointSize) * dpi() / 72.0);
}

void Canvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    if (to != m_position)
        drawLine(m_position, to);
    m_position = to;
}

PainterCanvas::PainterCanvas(QPaintDevice* device)
{
    setDevice(device);
}

PainterCanvas::PainterCanvas(QPainter* painter, int dpi)
    : m_borrowedPainter(painter)
    , m_borrowedDpi(dpi)
{
}

PainterCanvas::~PainterCanvas()
{
    end();
}

void PainterCanvas::setDevice(QPaintDevice* device)
{
    end();
    m_device = device;
    m_image = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device)
                                                               : nullptr;
}

void PainterCanvas::end()
{
    if (m_ownPainter) {
        m_ownPainter->end();
        m_ownPainter.reset();
        m_appliedClip.reset();
    }
}

QPainter* PainterCanvas::painter()
{
    if (m_borrowedPainter)
        return m_borrowedPainter;
    if (!m_ownPainter && m_device && m_device->width() > 0 && m_device->height() > 0) {
        m_ownPainter = std::make_unique<QPainter>(m_device);
        m_ownPainter->setRenderHint(QPainter::Antialiasing, false);
        m_ownPainter->setRenderHint(QPainter::TextAntialiasing, true);
    }
    QPainter* p = m_ownPainter.get();
    if (p && m_appliedClip != clipRect()) {
        if (const auto& clip = clipRect()) {
            const int left = ClampCoordinate(clip->left());
            const int top = ClampCoordinate(clip->top());
            p->setClipRect(QRect(QPoint(left, top),
                QSize(std::max(0, ClampCoordinate((long long)clip->right() + 1 - left)),
                    std::max(0, ClampCoordinate((long long)clip->bottom() + 1 - top)))));
        } else {
            p->setClipping(false);
        }
        m_appliedClip = clipRect();
    }
    return p;
}

void PainterCanvas::applyPen(QPainter* p) const
{
    QPen pen(penColor());
    pen.setWidth(penWidth() > 0 ? penWidth() : 1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p->setPen(pen);
    p->setCompositionMode(penMode() == PenMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                    : QPainter::CompositionMode_SourceOver);
}

void PainterCanvas::drawLine(QPoint from, QPoint to)
{
    QPainter* p = painter();
    if (!p)
        return;
    applyPen(p);
    const long long dx = (long long)to.x() - from.x();
    const long long dy = (long long)to.y() - from.y();
    if (m_image && dx != 0 && dy != 0 && penWidth() <= 1) {
        drawLinePixels(p, from, to);
        return;
    }
    from = QPoint(ClampCoordinate(from.x()), ClampCoordinate(from.y()));
    to = QPoint(ClampCoordinate(to.x()), ClampCoordinate(to.y()));
    // A flat-capped painter line covers [smaller, larger) along its main axis whichever way it
    // is drawn; GDI covers from the start up to the end point. Toward smaller coordinates the
    // two differ by one pixel, so shift such a line by one along its main axis.
    if (std::llabs(dx) >= std::llabs(dy)) {
        if (dx < 0) {
            from.rx() += 1;
            to.rx() += 1;
        }
    } else if (dy < 0) {
        from.ry() += 1;
        to.ry() += 1;
    }
    p->drawLine(from, to);
}

// Qt's aliased stroker samples a sloped line half a pixel off GDI, whose LineTo steps along
// the main axis from the start (end excluded) and rounds the other coordinate; on an image
// the pixels are set as GDI sets them. A tie goes toward the start. Only the steps that fall
// inside the image are visited, so a far-off end point costs nothing.
void PainterCanvas::drawLinePixels(QPainter* p, QPoint from, QPoint to)
{
    const long long dx = (long long)to.x() - from.x();
    const long long dy = (long long)to.y() - from.y();
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    const long long minorDelta = xMajor ? dy : dx;
    const long long main0 = xMajor ? from.x() : from.y();
    const long long minor0 = xMajor ? from.y() : from.x();
    const int direction = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const qreal ratio = std::max<qreal>(1.0, m_image->devicePixelRatio());
    const long long extent
        = (long long)std::ceil((xMajor ? m_image->width() : m_image->height()) / ratio);

    long long first = 0;
    long long last = steps; // exclusive
    if (direction > 0) {
        first = std::max(first, -main0);
        last = std::min(last, extent - main0);
    } else {
        first = std::max(first, main0 - (extent - 1));
        last = std::min(last, main0 + 1);
    }
    const QColor color = penColor();
    for (long long t = first; t < last; ++t) {
        const long long num = t * minorDelta;
        const long long offset = num >= 0 ? (2 * num + steps - 1) / (2 * steps)
                                          : -((-2 * num + steps - 1) / (2 * steps));
        const long long mainPos = main0 + direction * t;
        const long long minorPos = minor0 + offset;
        const int x = ClampCoordinate(xMajor ? mainPos : minorPos);
        const int y = ClampCoordinate(xMajor ? minorPos : mainPos);
        p->fillRect(QRect(x, y, 1, 1), color);
    }
}

void PainterCanvas::textOut(int x, int y, const QString& text)
{
    QPainter* p = painter();
    if (!p || text.isEmpty())
        return;
    x = ClampCoordinate(x);
    y = ClampCoordinate(y);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->setFont(ToQFont(font()));
    const QFontMetrics metrics = p->fontMetrics();
    if (!transparentText())
        p->fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), brushColor());
    p->setPen(fontColor());
    p->drawText(QPoint(x, y + metrics.ascent()), text);
}

int PainterCanvas::textWidth(const QString& text)
{
    QPainter* p = painter();
    if (p) {
        p->setFont(ToQFont(font()));
        return p->fontMetrics().horizontalAdvance(text);
    }
    return m_device ? QFontMetrics(ToQFont(font()), m_device).horizontalAdvance(text)
                    : QFontMetrics(ToQFont(font())).horizontalAdvance(text);
}

int PainterCanvas::textHeight(const QString&)
{
    QPainter* p = painter();
    if (p) {
        p->setFont(ToQFont(font()));
        return p->fontMetrics().height();
    }
    return m_device ? QFontMetrics(ToQFont(font()), m_device).height()
                    : QFontMetrics(ToQFont(font())).height();
}

void PainterCanvas::rectangle(int left, int top, int right, int bottom)
{
    QPainter* p = painter();
    if (!p)
        return;
    left = ClampCoordinate(left);
    top = ClampCoordinate(top);
    right = ClampCoordinate(right);
    bottom = ClampCoordinate(bottom);
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1)
        return;
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillRect(QRect(left, top, right - left, bottom - top), brushColor());
    applyPen(p);
    if (right - left == 1 || bottom - top == 1)
        p->drawLine(QPoint(left, top), QPoint(right - 1, bottom - 1));
    else
        p->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void PainterCanvas::fillRect(int left, int top, int right, int bottom)
{
    QPainter* p = painter();
    if (!p || right <= left || bottom <= top)
        return;
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillRect(QRect(ClampCoordinate(left), ClampCoordinate(top),
                    ClampCoordinate((long long)right - left), ClampCoordinate((long long)bottom - top)),
        brushColor());
}

void PainterCanvas::setPixel(int x, int y, const QColor& color)
{
    QPainter* p = painter();
    if (!p)
        return;
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillRect(QRect(ClampCoordinate(x), ClampCoordinate(y), 1, 1), color);
}

QColor PainterCanvas::pixel(int x, int y) const
{
    if (!m_image)
        return {};
    // The first image pixel of the logical one. A line of the pen's width, centred where the
    // painter puts it at any ratio, always covers it.
    const qreal ratio = std::max<qreal>(1.0, m_image->devicePixelRatio());
    const long long px = (long long)std::floor(x * ratio);
    const long long py = (long long)std::floor(y * ratio);
    if (x < 0 || y < 0 || px >= m_image->width() || py >= m_image->height())
        return {};
    return QColor(m_image->pixel(int(px), int(py)));
}

int PainterCanvas::dpi() const
{
    if (m_borrowedPainter)
        return m_borrowedDpi;
    return m_device ? m_device->logicalDpiY() : 96;
}
