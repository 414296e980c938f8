/*
 * Writes fixed light colours over a form's palette, from which its child controls inherit them.
 */
#include "Colors.h"

#include <QPalette>
#include <QWidget>

#include <utility>

QColor ButtonFaceColor() { return { 239, 239, 239 }; }

void UseFormPalette(QWidget* form)
{
    // The standard light desktop palette's values, so a form looks the same on any desktop.
    const std::pair<QPalette::ColorRole, QColor> fixed[] = {
        { QPalette::Window, ButtonFaceColor() },
        { QPalette::Button, ButtonFaceColor() },
        { QPalette::Light, clWhite },
        { QPalette::Midlight, { 202, 202, 202 } },
        { QPalette::Mid, { 184, 184, 184 } },
        { QPalette::Dark, { 159, 159, 159 } },
        { QPalette::Shadow, { 118, 118, 118 } },
        { QPalette::WindowText, clBlack },
        { QPalette::ButtonText, clBlack },
        { QPalette::Text, clBlack },
        { QPalette::Base, clWhite },
    };
    // The form's present palette is the base, so a role missing from the table keeps the colour it
    // had.
    QPalette palette = form->palette();
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        for (const auto& [role, color] : fixed)
            palette.setColor(group, role, color);
    // Disabled gets the two backgrounds alone: the whole table would give it black text too, and a
    // disabled control would read like an enabled one.
    for (const QPalette::ColorRole role : { QPalette::Window, QPalette::Button })
        palette.setColor(QPalette::Disabled, role, ButtonFaceColor());
    form->setPalette(palette);
}
