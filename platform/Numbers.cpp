#include "Numbers.h"

#include "model/Decimal.h"
#include "model/Translate.h"

#include <QLocale>

QString FieldNumber(double value, int width, int decimals)
{
    return QString::fromStdString(FormatFixed(value, width, decimals, "."));
}

namespace {

uint64_t SeparatorChanges = 0;

// The user's decimal separator, worked out again only when the default locale changes: a
// repaint shows a dozen numbers.
const std::string& DisplaySeparator()
{
    static QLocale known(QLocale::c());
    static std::string separator = ".";
    static bool set = false;
    const QLocale locale;
    if (!set || locale != known) {
        known = locale;
        std::string now = locale.decimalPoint().toStdString();
        if (!set || now != separator)
            ++SeparatorChanges;
        separator = std::move(now);
        set = true;
    }
    return separator;
}

} // namespace

QString DisplayNumber(double value, int width, int decimals)
{
    return QString::fromStdString(FormatFixed(value, width, decimals, DisplaySeparator()));
}

QString DisplayLongNumber(long double value, int width, int decimals)
{
    return QString::fromStdString(FormatFixedLong(value, width, decimals, DisplaySeparator()));
}

uint64_t DisplayNumberStyle()
{
    DisplaySeparator();
    return (SeparatorChanges << 32) | LanguageGeneration();
}

std::optional<double> ReadNumber(const QString& text)
{
    // In a language whose numbers are written with a decimal comma, "12,5" is 12.5: a lone
    // comma, with no point beside it, is taken for the point before the strict reader sees
    // it. English, and every other text, reads as it always has.
    if (TranslationsInForce() && QLocale().decimalPoint() == QLatin1Char(',')
        && text.count(QLatin1Char(',')) == 1 && !text.contains(QLatin1Char('.'))) {
        QString mapped = text;
        mapped.replace(QLatin1Char(','), QLatin1Char('.'));
        return ParseDecimal(mapped.toStdString());
    }
    return ParseDecimal(text.toStdString());
}
