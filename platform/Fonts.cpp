#include "Fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("Arial"),
        QStringList { QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("DejaVu Sans") });
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        QStringList { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
}

QFont CondensedToFit(const QFont& font, const QStringList& texts, int width)
{
    const auto widest = [&texts](const QFont& candidate) {
        // Laid out as a label lays out its text when it wraps, fractions included.
        const QFontMetricsF metrics(candidate);
        const QRectF room(0, 0, 1e6, 1e6);
        qreal result = 0;
        for (const QString& text : texts)
            result = std::max(result, metrics.boundingRect(room, 0, text).width());
        return result;
    };
    QFont result = font;
    const qreal natural = widest(font);
    if (natural <= width || width <= 0)
        return result;
    // Stretch is a whole percentage and glyph advances round, so step down until it fits,
    // and never beyond a semi-condensed face.
    for (int stretch = int(100 * width / natural); stretch >= QFont::SemiCondensed; --stretch) {
        result.setStretch(stretch);
        if (widest(result) <= width)
            return result;
    }
    return result;
}
