#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

// Converting a double outside the float range to float is undefined behaviour in C++; these
// make the IEEE outcome explicit.

// The nearest float; a magnitude beyond the float range becomes an infinity of its sign.
// Without a branch on the value: it lies on the path of every multiplier.
inline float RoundToFloat(double value)
{
    const float inRange = static_cast<float>(std::clamp(value, -double(FLT_MAX), double(FLT_MAX)));
    const float beyond = std::copysign(std::numeric_limits<float>::infinity(), inRange);
    return std::fabs(value) > double(FLT_MAX) ? beyond : inRange;
}

// The nearest float, or nothing when the value is not finite or lies outside the float range.
inline std::optional<float> FiniteFloat(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        return std::nullopt;
    return static_cast<float>(value);
}
