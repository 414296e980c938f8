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
    return ParseDecimal(text.toStdString());
}
