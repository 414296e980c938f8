#include "Numbers.h"

#include "model/Decimal.h"

#include <QLocale>

QString FieldNumber(double value, int width, int decimals)
{
    return QString::fromStdString(FormatFixed(value, width, decimals, "."));
}

namespace {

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
        separator = locale.decimalPoint().toStdString();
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

std::optional<double> ReadNumber(const QString& text)
{
    return ParseDecimal(text.toStdString());
}
