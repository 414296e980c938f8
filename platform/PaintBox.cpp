#include "PaintBox.h"

#include "Colors.h"
#include "ImagePixels.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QtMath>

#include <array>
#include <cmath>
#include <cstdint>

#include <sys/mman.h>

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

// A big box's image lies on 2 MiB pages where the system grants them. A drag step visits each
// row of two tall strips, and each row of a wide image lies on a 4 KiB page of its own: at 3840 x
// 2160 the step wants the address translations of some 700 pages of the image beside as many of
// the window's backing store, too many to stay at hand from one step to the next; on huge pages
// the image's strips need two.
QImage NewBackingImage(QSize size)
{
    constexpr size_t HugePage = size_t(2) << 20;
    const qsizetype stride = qsizetype(size.width()) * 4;
    const size_t bytes = size_t(stride) * size_t(size.height());
#ifdef MADV_HUGEPAGE
    if (bytes >= HugePage) {
        // Mapped with room to start on a huge page's boundary; only whole huge pages inside the
        // image are asked for, so no memory past the image is ever touched.
        struct Mapping {
            void* start;
            size_t length;
        };
        const size_t length = bytes + HugePage;
        void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
            -1, 0);
        if (start != MAP_FAILED) {
            auto* data = reinterpret_cast<uchar*>(
                (reinterpret_cast<uintptr_t>(start) + HugePage - 1) & ~uintptr_t(HugePage - 1));
            madvise(data, bytes / HugePage * HugePage, MADV_HUGEPAGE);
            const auto unmap = [](void* info) {
                const auto* mapping = static_cast<Mapping*>(info);
                munmap(mapping->start, mapping->length);
                delete mapping;
            };
            return QImage(data, size.width(), size.height(), stride, QImage::Format_RGB32, unmap,
                new Mapping { start, length });
        }
    }
#endif
    return QImage(size, QImage::Format_RGB32);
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
            m_image = NewBackingImage(device);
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
    const PainterCanvas::DrawnArea drawn = m_canvas.takeDrawnArea();
    if (drawn.everything) {
        update();
        return;
    }
    // A drag step changes two thin strips; only they go to the screen, at once, as an XOR line
    // drawn on the screen itself appears, without a round through the event loop.
    QRegion changed;
    for (int i = 0; i < drawn.count; ++i)
        changed += drawn.rects[size_t(i)];
    repaint(changed);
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

void PaintBox::paintEvent(QPaintEvent* event)
{
    if (blitToBackingStore(event->region()))
        return;
    QPainter painter(this);
    if (m_image.isNull())
        painter.fillRect(rect(), m_color);
    else
        painter.drawImage(0, 0, m_image);
}

bool PaintBox::blitToBackingStore(const QRegion& region)
{
    // Where the widget is being painted: the window's backing store while Qt repaints it, at
    // the widget's place (a painter translates by the same offset). A painter shared by
    // render() may be scaled or clipped in ways only it knows.
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    if (!device || sharedPainter() || device->devType() != QInternal::Image
        || !ImagePixels::Writable(m_image))
        return false;
    auto* target = static_cast<QImage*>(device);
    if (target->devicePixelRatio() != 1.0 || !target->isDetached()
        || (target->format() != QImage::Format_RGB32
            && target->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    // Only what Qt lets this widget paint (the part of it not covered), in the store's pixels.
    const QPaintEngine* engine = target->paintEngine();
    if (!engine || engine->isActive())
        return false;
    const QRegion allowed = engine->systemClip();
    const QRect area = target->rect();
    uchar* targetBits = target->bits();
    const qsizetype targetStride = target->bytesPerLine();
    const uchar* sourceBits = m_image.constBits();
    const qsizetype sourceStride = m_image.bytesPerLine();
    // The parts in a row band (the two strips of a drag step) are copied together.
    std::array<QRect, 8> band;
    int count = 0;
    const auto flush = [&] {
        ImagePixels::CopyRows(targetBits, targetStride, sourceBits, sourceStride, offset,
            band.data(), count);
        count = 0;
    };
    const auto copy = [&](const QRect& part) {
        if (part.isEmpty())
            return;
        if (count == int(band.size())
            || (count > 0 && (part.top() != band[0].top() || part.bottom() != band[0].bottom())))
            flush();
        band[size_t(count++)] = part;
    };
    for (const QRect& asked : region) {
        const QRect part = (asked & m_image.rect()).translated(-offset) & area;
        if (allowed.isEmpty()) {
            copy(part);
            continue;
        }
        for (const QRect& clip : allowed)
            copy(part & clip);
    }
    flush();
    return true;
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
