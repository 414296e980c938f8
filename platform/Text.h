#pragma once

#include <QString>

#include <string_view>

// The model's texts (label tables, markers) are UTF-8 string views.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
