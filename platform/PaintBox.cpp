#include "PaintBox.h"

#include "Colors.h"
#include "ImagePixels.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace {

// Backing images are laid out at 96 dpi per logical pixel, so point sizes come out as on a
// standard desktop whatever the screen reports.
constexpr int LogicalDotsPerMeter = 3780;

// Image pixels per logical pixel: the screen's exact ratio (1.25 at 125 %), so text and lines
// are drawn at the screen's own resolution instead of stretched; never less than one.
qreal BackingRatio(const QWidget* box) { return std::max<qreal>(1.0, box->devicePixelRatioF()); }

QSize BackingSize(QSize logical, qreal ratio)
{
    // The tolerance keeps a product such as 10 x 1.1 from rounding up a whole pixel.
    const auto scaled = [ratio](int length) {
        return int(std::ceil(std::max(0, length) * ratio - 1e-6));
    };
    return { scaled(logical.width()), scaled(logical.height()) };
}

// Whether the window's backing store is an image the image's pixels can be copied into as they
// are: the painter would blend an opaque image as a plain copy anyway.
bool CopyableInto(const QImage& target, const QImage& image)
{
    return image.devicePixelRatio() == 1.0 && image.format() == QImage::Format_RGB32
        && target.devicePixelRatio() == 1.0 && target.isDetached()
        && (target.format() == QImage::Format_RGB32
            || target.format() == QImage::Format_ARGB32_Premultiplied);
}

// Copies the image's pixels in `region` into the store with the image's origin at `offset`,
// only where the window system lets the widget paint (`systemClip`, in the store's
// coordinates; empty: anywhere). The rectangles are intersected one by one: the rectangles of
// a region never overlap, and region arithmetic allocates.
void CopyToStore(QImage& target, QPoint offset, const QRegion& systemClip, const QImage& image,
    const QRegion& region)
{
    uchar* targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();
    const uchar* sourceBits = image.constBits();
    const qsizetype sourceStride = image.bytesPerLine();
    const QRect inStore = target.rect();
    const auto copy = [&](const QRect& part) {
        if (part.isEmpty())
            return;
        const QPoint from = part.topLeft() - offset;
        ImagePixels::Copy(targetBits + part.top() * targetStride + part.left() * 4, targetStride,
            sourceBits + from.y() * sourceStride + from.x() * 4, sourceStride, part.width(),
            part.height());
    };
    for (const QRect& asked : region) {
        const QRect part = (asked & image.rect()).translated(offset) & inStore;
        if (part.isEmpty())
            continue;
        if (systemClip.isEmpty()) {
            copy(part);
            continue;
        }
        for (const QRect& allowed : systemClip)
            copy(part & allowed);
    }
}

// Copies the image's pixels in `region` straight into the window's raster backing store, where
// the painter would blend an opaque image as a plain copy anyway: a drag step sends two strips
// of a few hundred pixels, which the painter's general image path makes cost far more. False
// where the painter must draw (another engine or format, a scale, a shared buffer).
bool BlitToRasterDevice(QPainter& painter, const QImage& image, const QRegion& region)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto* target = static_cast<QImage*>(device);
    if (!CopyableInto(*target, image))
        return false;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx())
        || transform.dy() != std::floor(transform.dy()))
        return false;
    CopyToStore(*target, QPoint(int(transform.dx()), int(transform.dy())), engine->systemClip(),
        image, region);
    return true;
}

} // namespace

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
    , m_color(ButtonFaceColor())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::refresh()
{
    if (!isVisible()) {
        m_dirty = true;
        return;
    }
    render();
}

bool PaintBox::ensureImage()
{
    const qreal ratio = BackingRatio(this);
    const QSize device = BackingSize(size(), ratio);
    if (m_image.size() != device || m_image.devicePixelRatio() != ratio) {
        m_canvas.setDevice(nullptr);
        if (device.isEmpty()) {
            m_image = QImage();
        } else {
            m_image = QImage(device, QImage::Format_RGB32);
            m_image.setDevicePixelRatio(ratio);
            m_image.setDotsPerMeterX(LogicalDotsPerMeter);
            m_image.setDotsPerMeterY(LogicalDotsPerMeter);
        }
        m_canvas.setDevice(&m_image);
    }
    return !m_image.isNull();
}

void PaintBox::render()
{
    m_dirty = false;
    if (!ensureImage())
        return;
    // The canvas's painter stays active from one drawing to the next (beginning one allocates);
    // a copy of the image made meanwhile ends it first, so that the fill below detaches safely.
    if (!m_image.isDetached())
        m_canvas.end();
    m_image.fill(m_color);
    paint();
    m_canvas.takeDrawnArea();
    // The whole box goes to the screen. A region kept for it is shared with the window's
    // record of what to repaint, where update() would make one (two allocations) each time.
    if (m_wholeBox.boundingRect() != rect() || m_wholeBox.rectCount() != 1)
        m_wholeBox = QRegion(rect());
    update(m_wholeBox);
}

void PaintBox::finishDrawing()
{
    // A drag step changes two thin strips; only they go to the screen.
    const PainterCanvas::DrawnArea drawn = m_canvas.takeDrawnArea();
    if (drawn.everything) {
        update();
        return;
    }
    for (int i = 0; i < drawn.count; ++i)
        update(drawn.rects[size_t(i)]);
}

void PaintBox::paint()
{
    m_canvas.setFont(CanvasFontFrom(font(), clBlack));
    m_canvas.setBrushColor(m_color);
    if (onPaint)
        onPaint(*this);
}

void PaintBox::mouseDown(Qt::MouseButton button, Qt::MouseButtons held,
    Qt::KeyboardModifiers modifiers, int x, int y)
{
    if (onMouseDown)
        onMouseDown(button, held, modifiers, x, y);
}

void PaintBox::mouseMove(Qt::MouseButton button, Qt::MouseButtons held,
    Qt::KeyboardModifiers modifiers, int x, int y)
{
    if (onMouseMove)
        onMouseMove(button, held, modifiers, x, y);
}

void PaintBox::mouseUp(Qt::MouseButton button, Qt::MouseButtons held,
    Qt::KeyboardModifiers modifiers, int x, int y)
{
    if (onMouseUp)
        onMouseUp(button, held, modifiers, x, y);
}

bool PaintBox::blitWithoutPainter(const QRegion& region)
{
    // While the window paints its backing store, a widget's painting is redirected into the
    // store's image at the widget's place; the image's own raster engine holds the clip the
    // window system allows. A painter begun here would only find those (and allocate).
    if (m_image.isNull() || sharedPainter())
        return false;
    QPoint redirection;
    QPaintDevice* device = redirected(&redirection);
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto* target = static_cast<QImage*>(device);
    QPaintEngine* engine = target->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || engine->isActive()
        || !CopyableInto(*target, m_image))
        return false;
    CopyToStore(*target, -redirection, engine->systemClip(), m_image, region);
    return true;
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    if (blitWithoutPainter(event->region()))
        return;
    QPainter painter(this);
    if (m_image.isNull()) {
        painter.fillRect(rect(), m_color);
    } else if (!BlitToRasterDevice(painter, m_image, event->region())) {
        painter.drawImage(0, 0, m_image);
    }
}

bool PaintBox::event(QEvent* event)
{
    // On a screen with another ratio the image is drawn again at that ratio.
    if (event->type() == QEvent::ScreenChangeInternal && isVisible() && !m_image.isNull()
        && m_image.devicePixelRatio() != BackingRatio(this))
        render();
    return QWidget::event(event);
}

void PaintBox::resizeEvent(QResizeEvent*)
{
    refresh();
}

void PaintBox::showEvent(QShowEvent*)
{
    if (m_dirty || m_image.size() != BackingSize(size(), BackingRatio(this)))
        render();
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    ensureImage();
    const QPoint p(qFloor(event->position().x()), qFloor(event->position().y()));
    mouseDown(event->button(), event->buttons(), event->modifiers(), p.x(), p.y());
    finishDrawing();
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    ensureImage();
    const QPoint p(qFloor(event->position().x()), qFloor(event->position().y()));
    mouseMove(event->button(), event->buttons(), event->modifiers(), p.x(), p.y());
    finishDrawing();
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    ensureImage();
    const QPoint p(qFloor(event->position().x()), qFloor(event->position().y()));
    mouseUp(event->button(), event->buttons(), event->modifiers(), p.x(), p.y());
    finishDrawing();
}
