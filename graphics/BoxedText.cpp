/*
 * Frames a text. Both sizes are measured first because the outline's far corner depends on them,
 * and the text is written after the frame is closed.
 */
#include "BoxedText.h"

#include "platform/Canvas.h"

int DrawBoxedText(int x, int y, const QString& text, Canvas& canvas)
{
    const int w = canvas.textWidth(text);
    const int h = canvas.textHeight(text);
    const int left = x - 2;
    const int top = y - 1;
    const int right = x + w + 2;
    const int bottom = y + h + 1;
    canvas.moveTo(left, top);
    canvas.lineTo(right, top);
    canvas.lineTo(right, bottom);
    canvas.lineTo(left, bottom);
    canvas.lineTo(left, top);
    canvas.textOut(x, y, text);
    return w + 4;
}
