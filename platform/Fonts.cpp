#include "Fonts.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("Arial"),
        QStringList { QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("DejaVu Sans") });
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        QStringList { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
}
