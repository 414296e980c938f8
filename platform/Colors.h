#pragma once

#include <QColor>

// The program's named colours. Pixel tests and the cursor drag compare by RGB only.
inline const QColor clBlack { 0, 0, 0 };
inline const QColor clWhite { 255, 255, 255 };
inline const QColor clRed { 255, 0, 0 };
inline const QColor clGreen { 0, 128, 0 };
inline const QColor clBlue { 0, 0, 255 };
inline const QColor clYellow { 255, 255, 0 };
inline const QColor clMaroon { 128, 0, 0 };
inline const QColor clSilver { 192, 192, 192 };
inline const QColor clGray { 128, 128, 128 };

// The system's button-face colour, the background of forms and panels.
QColor ButtonFaceColor();

inline bool SameRgb(const QColor& a, const QColor& b)
{
    return a.isValid() && b.isValid() && (a.rgb() & 0xFFFFFF) == (b.rgb() & 0xFFFFFF);
}
