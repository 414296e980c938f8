#pragma once

#include <QFont>
#include <QStringList>

// Maps the font names the forms ask for onto fonts a Debian desktop has: "Arial" to the
// metric-compatible Liberation Sans, "MS Sans Serif" to a plain sans of similar width.
void InstallFontSubstitutions();

// The font, condensed just enough that each text fits the width, where the substitute font
// is wider than the one a form was laid out with; unchanged when they fit already.
QFont CondensedToFit(const QFont& font, const QStringList& texts, int width);
