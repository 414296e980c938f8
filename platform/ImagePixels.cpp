#include "ImagePixels.h"

#include <cstring>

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
    // A thin upright strip (a drag line, an axis) is walked column by column.
    if (count <= 4) {
        const quint32 mask = color & 0x00FFFFFFu;
        const quint32 value = color | 0xFF000000u;
        const qsizetype step = stride / 4;
        for (int x = left; x < left + count; ++x) {
            auto* pixel = reinterpret_cast<quint32*>(bits + rect.top() * stride) + x;
            auto* const end = pixel + step * rect.height();
            if (op == Op::Xor)
                for (; pixel != end; pixel += step)
                    *pixel ^= mask;
            else
                for (; pixel != end; pixel += step)
                    *pixel = value;
        }
        return;
    }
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

void Copy(uchar* target, qsizetype targetStride, const uchar* source, qsizetype sourceStride,
    int width, int height)
{
    if (width <= 4) {
        for (int row = 0; row < height; ++row) {
            auto* to = reinterpret_cast<quint32*>(target + row * targetStride);
            const auto* from = reinterpret_cast<const quint32*>(source + row * sourceStride);
            for (int i = 0; i < width; ++i)
                to[i] = from[i];
        }
        return;
    }
    const size_t bytes = size_t(width) * 4;
    for (int row = 0; row < height; ++row)
        std::memcpy(target + row * targetStride, source + row * sourceStride, bytes);
}

} // namespace ImagePixels
