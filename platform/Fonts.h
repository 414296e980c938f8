#pragma once

#include <QFont>
#include <QStringList>

#include <functional>

// Maps the font names the forms ask for onto fonts a Debian desktop has: "Arial" to the
// metric-compatible Liberation Sans, "MS Sans Serif" to a plain sans of similar width.
void InstallFontSubstitutions();

// The font, condensed just enough that each text fits the width, where the substitute font
// is wider than the one a form was laid out with; unchanged when they fit already.
QFont CondensedToFit(const QFont& font, const QStringList& texts, int width);

class QWidget;

// Gives the widget CondensedToFit of its font for the texts and the width that `room` tells when
// its window is first shown, before that window is first painted. Measuring in a condensed face
// loads that face, which a dialog that may never be opened need not pay for at start-up.
void CondenseToFitWhenShown(QWidget* widget, const QStringList& texts, std::function<int()> room);
