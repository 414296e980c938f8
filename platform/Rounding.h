#pragma once

#include <climits>
#include <cmath>

// A real value becomes a coordinate by rounding to nearest, an exact half going to the even
// neighbour (the default floating-point rounding mode). Values outside the int range,
// infinities included, are clamped first, and NaN gives 0: converting them unchecked would be
// undefined behaviour.
inline int RoundToInt(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);
    if (rounded >= double(INT_MAX))
        return INT_MAX;
    if (rounded <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(rounded);
}

// Clamps to a range that the painter handles exactly; beyond it nothing is visible anyway.
inline constexpr int CoordinateLimit = 1 << 22;

inline int ClampCoordinate(long long value)
{
    if (value > CoordinateLimit)
        return CoordinateLimit;
    if (value < -CoordinateLimit)
        return -CoordinateLimit;
    return static_cast<int>(value);
}
