#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

// Writes the pixels of an opaque 32-bit image directly, as the aliased painter sets them for
// opaque fills, lines along an axis and single pixels, without the painter's set-up per call:
// a drag step XORs two thin strips, and a curve sets hundreds of single pixels.
namespace ImagePixels {

enum class Op { Set, Xor };

// True when the canvas may write this image's pixels itself: one logical pixel is one device
// pixel and each pixel is one opaque 32-bit RGB value.
bool Writable(const QImage& image);

// Sets (or XORs with the colour's RGB, keeping each pixel's alpha, as the painter's XOR does)
// the pixels of `rect` that lie inside the image and inside `clip`.
void Fill(QImage& image, QRect rect, const QRect& clip, QRgb color, Op op);

// Copies the 32-bit pixels of `count` rectangles of the target that span the same rows, one row
// of all of them at a time: a row of a tall strip lies on a page of its own, then visited once.
// The target's pixel (x, y) comes from the source's (x, y) + `sourceOffset`.
void CopyRows(uchar* target, qsizetype targetStride, const uchar* source, qsizetype sourceStride,
    QPoint sourceOffset, const QRect* parts, int count);

} // namespace ImagePixels
