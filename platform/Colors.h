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

class QWidget;

// The button face of the standard light desktop palette: the background of forms, panels and
// drawn areas. It is fixed, so a dark system palette never puts black text on a dark face.
QColor ButtonFaceColor();

// Gives a form (and every control in it) the fixed light colours: button face, black text,
// white edit fields. Highlight and the rest follow the system, as do menus and standard
// dialogs, which are windows of their own and do not inherit this palette.
void UseFormPalette(QWidget* form);

inline bool SameRgb(const QColor& a, const QColor& b)
{
    return a.isValid() && b.isValid() && (a.rgb() & 0xFFFFFF) == (b.rgb() & 0xFFFFFF);
}
