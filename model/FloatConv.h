#pragma once

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

// Converting a double outside the float range to float is undefined behaviour in C++; these
// make the IEEE outcome explicit.

// The nearest float; a magnitude beyond the float range becomes an infinity of its sign.
inline float RoundToFloat(double value)
{
    if (std::fabs(value) > double(FLT_MAX))
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The nearest float, or nothing when the value is not finite or lies outside the float range.
inline std::optional<float> FiniteFloat(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        return std::nullopt;
    return static_cast<float>(value);
}
