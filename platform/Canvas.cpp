/*
 * Draws lines, rectangles, pixels and text on an image, a printer or a borrowed painter, matching
 * GDI's pixel coverage. Canvas keeps the drawing state (font, current position), and PainterCanvas
 * turns it into pixels in one of two ways. Opaque axis lines, fills and single pixels, and thin
 * sloped lines, go straight into the image's buffer when writableImage() allows it; everything
 * else goes through painter(), which begins a QPainter on first use and keeps it active until
 * end(). Both ways record what they touch, and takeDrawnArea() hands that record over and clears
 * it. Pen, clip and font are cached against the active painter, so end() has to forget the clip
 * and font along with it.
 */
#include "Canvas.h"

#include "CanvasText.h"
#include "ImagePixels.h"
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

// A QFont holds either a pixel size or a point size, and the unset one reads as -1. So only the
// one in use is copied and the other keeps its default.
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

// A pixel height wins over a point size. Qt rejects a point size of 0 or less, so at least 1 is
// passed.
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

// Without a QGuiApplication there is no default font to ask for, so the font keeps its member
// defaults.
Canvas::Canvas()
{
    // A fresh canvas starts with the platform's default user-interface font, black.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        m_font = CanvasFontFrom(QGuiApplication::font(), QColor(0, 0, 0));
}

Canvas::~Canvas() = default;

// The pixel height must be cleared, because a height above 0 set earlier would win over the new
// point size.
void Canvas::setFontSize(int points)
{
    m_font.pointSize = points;
    m_font.pixelHeight = 0;
}

// A font set by height is converted at the canvas's resolution: 16 pixels at 96 dpi are 16 * 72 /
// 96 = 12 points.
int Canvas::fontSize() const
{
    if (m_font.pixelHeight > 0)
        return RoundToInt(double(m_font.pixelHeight) * 72.0 / dpi());
    return m_font.pointSize;
}

// A height of 0 or less is ignored and the font stays as it was. The point size is kept but has no
// effect while a height is set.
void Canvas::setFontHeight(int pixels)
{
    if (pixels > 0)
        m_font.pixelHeight = pixels;
}

// The reverse of fontSize(): 12 points at 96 dpi are 12 * 96 / 72 = 16 pixels.
int Canvas::fontHeight() const
{
    if (m_font.pixelHeight > 0)
        return m_font.pixelHeight;
    return RoundToInt(double(m_font.pointSize) * dpi() / 72.0);
}

// The end point is left undrawn, so in a chain of calls each joint is drawn once, by the segment
// that starts there. In Xor mode a joint drawn twice would cancel itself out.
void Canvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    if (to != m_position)
        drawLine(m_position, to);
    m_position = to;
}

// The text cache is made in the initializer list because setDevice() may clear it.
PainterCanvas::PainterCanvas(QPaintDevice* device)
    : m_text(std::make_unique<CanvasTextCache>())
{
    setDevice(device);
}

PainterCanvas::PainterCanvas(QPainter* painter, int dpi)
    : m_borrowedPainter(painter)
    , m_borrowedDpi(dpi)
    , m_text(std::make_unique<CanvasTextCache>())
{
}

// The painter has to end while its device still exists, so the device must outlive this canvas or
// be replaced through setDevice() first.
PainterCanvas::~PainterCanvas()
{
    end();
}

// The painter is still active on the old device and must end before the switch. Cached text was
// laid out for that device, so it is dropped when the device really changes. m_image is set for a
// QImage only, which is what opens the direct pixel paths.
void PainterCanvas::setDevice(QPaintDevice* device)
{
    end();
    if (device != m_device)
        m_text->clear();
    m_device = device;
    m_image = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device)
                                                               : nullptr;
}

// A new painter starts with no clip and its device's default font. If the old records stayed,
// painter() and textOut() would take them as already applied and skip setting them. A borrowed
// painter is left to its owner.
void PainterCanvas::end()
{
    if (m_ownPainter) {
        m_ownPainter->end();
        m_ownPainter.reset();
        m_appliedClip.reset();
        m_painterFont = nullptr;
    }
}

PainterCanvas::DrawnArea PainterCanvas::takeDrawnArea()
{
    return std::exchange(m_drawn, DrawnArea {});
}

// The first rectangles get a slot each; once the slots are full, later ones widen the last slot.
// The record may therefore cover more than was drawn, but not less.
void PainterCanvas::noteDrawn(const QRect& rect)
{
    if (m_drawn.everything || rect.isEmpty())
        return;
    if (m_drawn.count < int(m_drawn.rects.size()))
        m_drawn.rects[size_t(m_drawn.count++)] = rect;
    else
        m_drawn.rects.back() |= rect;
}

QImage* PainterCanvas::writableImage() const
{
    // While the painter is active its engine holds the image's buffer: writing is safe only
    // where that buffer is not shared, so that no copy of it is made behind the painter.
    if (!m_image || m_borrowedPainter || !ImagePixels::Writable(*m_image))
        return nullptr;
    if (m_ownPainter && !m_image->isDetached())
        return nullptr;
    return m_image;
}

// Only for opaque colours: rgb() drops the alpha, so callers check it first and send translucent
// colours to the painter, which blends them. The rectangle is cut to the clip and the image before
// it is written and noted.
void PainterCanvas::fillDirect(QImage& image, const QRect& rect, const QColor& color, bool xorMode)
{
    const QRect clip = clipRect() ? *clipRect() : image.rect();
    const QRect drawn = rect & clip & image.rect();
    ImagePixels::Fill(image, drawn, drawn, color.rgb(),
        xorMode ? ImagePixels::Op::Xor : ImagePixels::Op::Set);
    noteDrawn(drawn);
}

// A line along an axis with a flat-capped pen of width 1 or 3 covers [smaller, larger) along
// the axis (after the GDI shift) and width / 2 pixels on either side across it.
bool PainterCanvas::drawAxisLineDirect(QPoint from, QPoint to)
{
    QImage* image = writableImage();
    const int width = penWidth() > 0 ? penWidth() : 1;
    if (!image || (width != 1 && width != 3) || (from.x() != to.x() && from.y() != to.y())
        || penColor().alpha() != 255)
        return false;
    // With width 3 at y = 10, half is 1 and rows 9 to 11 are covered. From x = 5 to 9 the columns
    // are 5 to 8. Equal end points give an empty rectangle, which draws nothing and still counts
    // as handled.
    const int half = width / 2;
    QRect rect;
    if (from.y() == to.y()) {
        const int left = std::min(from.x(), to.x());
        rect = QRect(left, from.y() - half, std::max(from.x(), to.x()) - left, width);
    } else {
        const int top = std::min(from.y(), to.y());
        rect = QRect(from.x() - half, top, width, std::max(from.y(), to.y()) - top);
    }
    fillDirect(*image, rect, penColor(), penMode() == PenMode::Xor);
    return true;
}

QPainter* PainterCanvas::painter()
{
    if (m_borrowedPainter)
        return m_borrowedPainter;
    // The painter may stay active between drawings; once the image has been copied since, it
    // must begin again so that it draws into the image's own buffer, not the shared one.
    if (m_ownPainter && m_image && !m_image->isDetached())
        end();
    // QPainter cannot begin on a device without an area, so the result may be null and callers
    // must check it.
    if (!m_ownPainter && m_device && m_device->width() > 0 && m_device->height() > 0) {
        m_ownPainter = std::make_unique<QPainter>(m_device);
        m_ownPainter->setRenderHint(QPainter::Antialiasing, false);
        m_ownPainter->setRenderHint(QPainter::TextAntialiasing, true);
    }
    QPainter* p = m_ownPainter.get();
    if (p)
        noteDrawnByPainter();
    // The clip goes to the painter only when it differs from the one last applied. The size is
    // worked out in long long because right() + 1 can overflow an int; a clip at 10 with width 20
    // has right() 29, and 29 + 1 - 10 gives 20 back.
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
    const int width = penWidth() > 0 ? penWidth() : 1;
    // A default QPen is black, width 1 and square-capped, so testing colour and width alone would
    // let it pass for a black thin pen. The cap test forces the flat-capped pen that the line
    // coverage relies on.
    if (m_linePen.color() != penColor() || m_linePen.width() != width
        || m_linePen.capStyle() != Qt::FlatCap) {
        m_linePen = QPen(penColor());
        m_linePen.setWidth(width);
        m_linePen.setCapStyle(Qt::FlatCap);
        m_linePen.setJoinStyle(Qt::MiterJoin);
    }
    p->setPen(m_linePen);
    // Set on every call, since text and fills switch the shared painter back to SourceOver.
    p->setCompositionMode(penMode() == PenMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                    : QPainter::CompositionMode_SourceOver);
}

void PainterCanvas::drawLine(QPoint from, QPoint to)
{
    // Taken in long long, because the difference of two int coordinates can overflow.
    const long long dx = (long long)to.x() - from.x();
    const long long dy = (long long)to.y() - from.y();
    // These lines keep their unclamped end points: pulling in a far-off end would change the
    // slope.
    if (m_image && dx != 0 && dy != 0 && penWidth() <= 1) {
        if (writableImage()) {
            drawLinePixels(nullptr, from, to);
            return;
        }
        QPainter* p = painter();
        if (!p)
            return;
        applyPen(p);
        drawLinePixels(p, from, to);
        return;
    }
    from = QPoint(ClampCoordinate(from.x()), ClampCoordinate(from.y()));
    to = QPoint(ClampCoordinate(to.x()), ClampCoordinate(to.y()));
    // A flat-capped painter line covers [smaller, larger) along its main axis whichever way it
    // is drawn; GDI covers from the start up to the end point. Toward smaller coordinates the
    // two differ by one pixel, so shift such a line by one along its main axis.
    if (std::llabs(dx) >= std::llabs(dy)) {
        // From x = 9 to 5 GDI covers 9 down to 6, while the painter covers 5 to 8. Shifted by one,
        // it covers 6 to 9.
        if (dx < 0) {
            from.rx() += 1;
            to.rx() += 1;
        }
    } else if (dy < 0) {
        from.ry() += 1;
        to.ry() += 1;
    }
    if (drawAxisLineDirect(from, to))
        return;
    QPainter* p = painter();
    if (!p)
        return;
    applyPen(p);
    p->drawLine(from, to);
}

// Qt's aliased stroker samples a sloped line half a pixel off GDI, whose LineTo steps along
// the main axis from the start (end excluded) and rounds the other coordinate; on an image
// the pixels are set as GDI sets them. A tie goes toward the start. Only the steps that fall
// inside the image are visited, so a far-off end point costs nothing. Without a painter the
// pixels are written straight into the image.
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
    // Steps count logical pixels, so the image's size is divided by its pixel ratio and rounded up
    // to keep a partly covered last one.
    const long long extent
        = (long long)std::ceil((xMajor ? m_image->width() : m_image->height()) / ratio);

    long long first = 0;
    long long last = steps; // exclusive
    // Cuts the steps to those whose main coordinate lies in 0 to extent - 1. Starting at -5 with
    // extent 100 and 200 steps, t runs from 5 to 104, which is positions 0 to 99. A line wholly
    // outside leaves first >= last and the loop does not run.
    if (direction > 0) {
        first = std::max(first, -main0);
        last = std::min(last, extent - main0);
    } else {
        first = std::max(first, main0 - (extent - 1));
        last = std::min(last, main0 + 1);
    }
    const QColor color = penColor();
    QImage* direct = p ? nullptr : m_image;
    const QRect clip = direct ? (clipRect() ? *clipRect() & direct->rect() : direct->rect())
                              : QRect();
    const quint32 rgb = color.rgb();
    const bool xorMode = penMode() == PenMode::Xor;
    // bits() gives the image its own buffer if it was shared, so it is called once, before the
    // loop, and not at all when nothing can be visible.
    uchar* bits = direct && !clip.isEmpty() ? direct->bits() : nullptr;
    const qsizetype stride = direct ? direct->bytesPerLine() : 0;
    for (long long t = first; t < last; ++t) {
        const long long num = t * minorDelta;
        // Rounds t * minorDelta / steps to the nearest whole number, with a half going toward 0.
        // For 4 steps and a delta of 2, t = 1 is 0.5 and gives (4 + 3) / 8 = 0, and t = 2 gives (8
        // + 3) / 8 = 1. Negative values are mirrored, because integer division truncates toward 0.
        const long long offset = num >= 0 ? (2 * num + steps - 1) / (2 * steps)
                                          : -((-2 * num + steps - 1) / (2 * steps));
        const long long mainPos = main0 + direction * t;
        const long long minorPos = minor0 + offset;
        const int x = ClampCoordinate(xMajor ? mainPos : minorPos);
        const int y = ClampCoordinate(xMajor ? minorPos : mainPos);
        if (!p) {
            if (bits && clip.contains(x, y)) {
                quint32& pixel = reinterpret_cast<quint32*>(bits + y * stride)[x];
                // Xor leaves the alpha byte alone, as flipping it would make an opaque pixel
                // transparent. A plain write sets it to opaque.
                pixel = xorMode ? pixel ^ (rgb & 0x00FFFFFFu) : (rgb | 0xFF000000u);
                noteDrawn(QRect(x, y, 1, 1));
            }
            continue;
        }
        // fillRect ignores the pen but follows the composition mode, so the caller must have run
        // applyPen() for Xor to work.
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
    // An Xor line may have left its mode on the painter.
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    bool painterSet = false;
    CanvasTextCache::Font& cached = m_text->font(font(), *p, painterSet);
    if (m_painterFont != &cached && !painterSet) {
        p->setFont(cached.font);
        m_painterFont = &cached;
    }
    // On an image the glyphs laid out once are drawn again; a printer gets the text itself.
    const bool glyphs = m_image != nullptr && !m_borrowedPainter;
    const CanvasTextCache::Text& laidOut = m_text->text(cached, text, p->device(), glyphs);
    if (!transparentText())
        p->fillRect(QRect(x, y, laidOut.width, cached.height), brushColor());
    const QColor textColor = fontColor().isValid() ? fontColor() : QColor(Qt::black);
    p->setPen(textPen(textColor));
    if (glyphs) {
        // Places the layout so that its baseline falls at y + ascent, the same baseline drawText()
        // gets below. With y = 100, ascent 12 and a layout baseline of 12.5, the origin is 99.5.
        const QPointF origin(x, qreal(y) + cached.ascent - laidOut.baseline);
        for (const QGlyphRun& run : laidOut.runs)
            p->drawGlyphRun(origin, run);
    } else {
        p->drawText(QPoint(x, y + cached.ascent), text);
    }
}

// Keeps a fixed number of pens and, once they are all in use, replaces them in turn. The reference
// is good only until a later call reuses its slot.
const QPen& PainterCanvas::textPen(const QColor& color)
{
    for (size_t i = 0; i < m_textPenCount; ++i)
        if (m_textPens[i].color() == color)
            return m_textPens[i];
    size_t slot = 0;
    if (m_textPenCount < m_textPens.size()) {
        slot = m_textPenCount++;
    } else {
        slot = m_nextTextPen;
        m_nextTextPen = (m_nextTextPen + 1) % m_textPens.size();
    }
    m_textPens[slot] = QPen(color);
    return m_textPens[slot];
}

int PainterCanvas::textWidth(const QString& text)
{
    QPainter* p = painter();
    if (p) {
        bool painterSet = false;
        CanvasTextCache::Font& cached = m_text->font(font(), *p, painterSet);
        // Looking up the font may put it on the painter. Recording that lets a following textOut()
        // in the same font skip setFont().
        if (painterSet)
            m_painterFont = &cached;
        return m_text->text(cached, text, p->device(), false).width;
    }
    // Reached with no device or one without an area, where no painter can begin; the font is then
    // measured directly.
    return m_device ? QFontMetrics(ToQFont(font()), m_device).horizontalAdvance(text)
                    : QFontMetrics(ToQFont(font())).horizontalAdvance(text);
}

// The height is that of the font, whatever the text, even an empty one.
int PainterCanvas::textHeight(const QString&)
{
    QPainter* p = painter();
    if (p) {
        bool painterSet = false;
        CanvasTextCache::Font& cached = m_text->font(font(), *p, painterSet);
        if (painterSet)
            m_painterFont = &cached;
        return cached.height;
    }
    return m_device ? QFontMetrics(ToQFont(font()), m_device).height()
                    : QFontMetrics(ToQFont(font())).height();
}

// Right and bottom are exclusive, as in GDI: from 10 to 20 covers pixels 10 to 19 with the border
// inside, on 10 and 19. Swapped corners are put in order, and a rectangle without width or height
// draws nothing.
void PainterCanvas::rectangle(int left, int top, int right, int bottom)
{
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
    const int pen = penWidth() > 0 ? penWidth() : 1;
    if (QImage* image = writableImage(); image && pen == 1 && penMode() == PenMode::Copy
        && right - left > 1 && bottom - top > 1 && brushColor().alpha() == 255
        && penColor().alpha() == 255) {
        // The fill comes first so that the border lands on top. The corner pixels are written
        // twice, which is harmless because Xor pens do not come this way.
        fillDirect(*image, QRect(left, top, right - left, bottom - top), brushColor(), false);
        fillDirect(*image, QRect(left, top, right - left, 1), penColor(), false);
        fillDirect(*image, QRect(left, bottom - 1, right - left, 1), penColor(), false);
        fillDirect(*image, QRect(left, top, 1, bottom - top), penColor(), false);
        fillDirect(*image, QRect(right - 1, top, 1, bottom - top), penColor(), false);
        return;
    }
    QPainter* p = painter();
    if (!p)
        return;
    // The inside is filled normally even under an Xor pen; applyPen() then switches the mode for
    // the border alone.
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillRect(QRect(left, top, right - left, bottom - top), brushColor());
    applyPen(p);
    if (right - left == 1 || bottom - top == 1)
        p->drawLine(QPoint(left, top), QPoint(right - 1, bottom - 1));
    else
        p->drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

// Unlike rectangle(), swapped corners are not put in order: they draw nothing.
void PainterCanvas::fillRect(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    const QRect rect(ClampCoordinate(left), ClampCoordinate(top),
        ClampCoordinate((long long)right - left), ClampCoordinate((long long)bottom - top));
    if (QImage* image = writableImage(); image && brushColor().alpha() == 255) {
        fillDirect(*image, rect, brushColor(), false);
        return;
    }
    QPainter* p = painter();
    if (!p)
        return;
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillRect(rect, brushColor());
}

// The pen mode has no effect here: the pixel is replaced, or blended by the painter if the colour
// is translucent.
void PainterCanvas::setPixel(int x, int y, const QColor& color)
{
    if (QImage* image = writableImage(); image && color.alpha() == 255) {
        fillDirect(*image, QRect(ClampCoordinate(x), ClampCoordinate(y), 1, 1), color, false);
        return;
    }
    QPainter* p = painter();
    if (!p)
        return;
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillRect(QRect(ClampCoordinate(x), ClampCoordinate(y), 1, 1), color);
}

// Gives an invalid colour without an image or outside it. At a ratio of 1.5, logical x = 3 reads
// image column floor(4.5) = 4.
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

// A borrowed painter's resolution is the one its owner passed in. Without a device 96 is assumed,
// so that point and pixel sizes can still be converted.
int PainterCanvas::dpi() const
{
    if (m_borrowedPainter)
        return m_borrowedDpi;
    return m_device ? m_device->logicalDpiY() : 96;
}
