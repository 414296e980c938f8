#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

// Converting a double outside the float range to float is undefined behaviour in C++; these
// make the IEEE outcome explicit.

// The nearest float; a magnitude beyond the float range becomes an infinity of its sign.
inline float RoundToFloat(double value)
{
#if defined(__SSE2__)
    // The processor's conversion is the IEEE one: one instruction, no branch.
    return _mm_cvtss_f32(_mm_cvtsd_ss(_mm_setzero_ps(), _mm_set_sd(value)));
#else
    const float inRange
        = static_cast<float>(std::min(std::max(value, -double(FLT_MAX)), double(FLT_MAX)));
    const float beyond = std::copysign(std::numeric_limits<float>::infinity(), inRange);
    return std::fabs(value) > double(FLT_MAX) ? beyond : inRange;
#endif
}

// The nearest float, or nothing when the value is not finite or lies outside the float range.
inline std::optional<float> FiniteFloat(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        return std::nullopt;
    return static_cast<float>(value);
}
