#include "Numbers.h"

#include "model/Decimal.h"

#include <QLocale>

QString FieldNumber(double value, int width, int decimals)
{
    return QString::fromStdString(FormatFixed(value, width, decimals, "."));
}

QString DisplayNumber(double value, int width, int decimals)
{
    const std::string separator = QLocale().decimalPoint().toStdString();
    return QString::fromStdString(FormatFixed(value, width, decimals, separator));
}

QString DisplayLongNumber(long double value, int width, int decimals)
{
    const std::string separator = QLocale().decimalPoint().toStdString();
    return QString::fromStdString(FormatFixedLong(value, width, decimals, separator));
}

std::optional<double> ReadNumber(const QString& text)
{
    return ParseDecimal(text.toStdString());
}
