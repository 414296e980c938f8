#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Numbers written into a field that is read back use "."; numbers only displayed use the
// user's regional decimal separator. Both format like printf's "%<width>.<decimals>f".
QString FieldNumber(double value, int width, int decimals);
QString DisplayNumber(double value, int width, int decimals);
// A long double shown from its own digits, never rounded to a double first.
QString DisplayLongNumber(long double value, int width, int decimals);
// Changes whenever DisplayNumber's decimal separator does (the default locale changed) or the
// language of the texts does, so a text kept with it among its inputs is made again then.
uint64_t DisplayNumberStyle();

// A field's text read as a decimal number (the one strict reader). In a language with a
// decimal comma (not English) a lone comma stands for the point: "12,5" reads as "12.5".
std::optional<double> ReadNumber(const QString& text);
