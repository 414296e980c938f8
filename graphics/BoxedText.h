#pragma once

#include <QString>

class Canvas;

// Writes the text with its top-left corner at (x, y) inside an outline drawn with the current
// pen from (x - 2, y - 1) to (x + w + 2, y + h + 1), w and h measured in the current font.
// The outline is four lines that start and end at the top-left corner. Returns w + 4; sets no
// pen, font, brush or background mode.
int DrawBoxedText(int x, int y, const QString& text, Canvas& canvas);
