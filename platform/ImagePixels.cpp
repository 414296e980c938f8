#include "ImagePixels.h"

#include <cstring>
#include <utility>

namespace ImagePixels {

bool Writable(const QImage& image)
{
    return !image.isNull() && image.devicePixelRatio() == 1.0
        && image.format() == QImage::Format_RGB32;
}

void Fill(QImage& image, QRect rect, const QRect& clip, QRgb color, Op op)
{
    rect &= clip;
    rect &= image.rect();
    if (rect.isEmpty())
        return;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int left = rect.left();
    const int count = rect.width();
    // Row by row, also for a thin upright strip (a drag line, an axis): each row of a tall
    // image lies on a cache line and a page of its own, which a walk by columns visits once per
    // column.
    if (op == Op::Xor) {
        const quint32 mask = color & 0x00FFFFFFu;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto* line = reinterpret_cast<quint32*>(bits + y * stride) + left;
            for (int i = 0; i < count; ++i)
                line[i] ^= mask;
        }
    } else {
        const quint32 value = color | 0xFF000000u;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto* line = reinterpret_cast<quint32*>(bits + y * stride) + left;
            for (int i = 0; i < count; ++i)
                line[i] = value;
        }
    }
}

void CopyRows(uchar* target, qsizetype targetStride, const uchar* source, qsizetype sourceStride,
    QPoint sourceOffset, const QRect* parts, int count)
{
    if (count <= 0)
        return;
    const int top = parts[0].top();
    const int bottom = parts[0].bottom();
    const int dx = sourceOffset.x();
    const auto rowAt = [&](int y) {
        return std::pair { reinterpret_cast<quint32*>(target + y * targetStride),
            reinterpret_cast<const quint32*>(source + (y + sourceOffset.y()) * sourceStride) };
    };
    // Two thin strips (a drag step's), each by code of its own: each instruction then walks one
    // steady stride, which the processor fetches ahead; one loop over both was slower.
    if (count == 2 && parts[0].width() <= 4 && parts[1].width() <= 4) {
        const int a = parts[0].left(), aWidth = parts[0].width();
        const int b = parts[1].left(), bWidth = parts[1].width();
        for (int y = top; y <= bottom; ++y) {
            const auto [to, from] = rowAt(y);
            for (int i = 0; i < aWidth; ++i)
                to[a + i] = from[a + dx + i];
            for (int i = 0; i < bWidth; ++i)
                to[b + i] = from[b + dx + i];
        }
        return;
    }
    for (int y = top; y <= bottom; ++y) {
        const auto [to, from] = rowAt(y);
        for (int p = 0; p < count; ++p) {
            const int left = parts[p].left();
            const int width = parts[p].width();
            if (width <= 4) {
                for (int i = 0; i < width; ++i)
                    to[left + i] = from[left + dx + i];
            } else {
                std::memcpy(to + left, from + left + dx, size_t(width) * 4);
            }
        }
    }
}

} // namespace ImagePixels
