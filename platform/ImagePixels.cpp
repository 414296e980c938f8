#include "ImagePixels.h"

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

} // namespace ImagePixels
