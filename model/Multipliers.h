#pragma once

#include "FloatConv.h"

#include <cmath>

// The multipliers of the lifting equations one by one, as ComputeLimit() stores them: each is
// worked out in double and rounded once to float. The composite job uses the same functions.
// They are inline and free of branches that depend on the values, so that a whole computation
// takes a few nanoseconds whatever the task.

struct TModelConstants {
    float HConst, DConst, DCoef, VCoef, VPlotLow, VPlotHigh, LoadConstant;
};

inline constexpr TModelConstants Constants1991 { 25.0f, 0.82f, 4.5f, 0.003f, 0.775f, 0.625f,
    23.0f };
inline constexpr TModelConstants Constants1981 { 15.0f, 0.7f, 7.5f, 0.004f, 0.7f, 0.5f, 40.0f };

// The reference height of the vertical multiplier, the frequency column and the Fair coupling.
inline constexpr double ReferenceHeight = 75.0; // cm
inline constexpr double AsymmetrySlope = 0.0032; // per degree

inline float HorizontalMultiplier(const TModelConstants& c, double h)
{
    const float formula = RoundToFloat(double(c.HConst) / h);
    return h < c.HConst ? 1.0f : formula;
}

inline float VerticalMultiplier(const TModelConstants& c, double v)
{
    return RoundToFloat(1.0 - double(c.VCoef) * std::fabs(v - ReferenceHeight));
}

inline float DistanceMultiplier(const TModelConstants& c, double d)
{
    // The distance at which the formula reaches 1 (25 cm in both models), from the constants.
    const double flatDistance = double(c.DCoef) / (1.0 - double(c.DConst));
    const float formula = RoundToFloat(double(c.DConst) + double(c.DCoef) / d);
    return flatDistance > d ? 1.0f : formula;
}

// 1991 equation only (the 1981 guideline has neither factor).
inline float AsymmetryMultiplier1991(double a) { return RoundToFloat(1.0 - AsymmetrySlope * a); }

inline float CouplingMultiplier1991(int couplingIndex, double v)
{
    const float fair = v < ReferenceHeight ? 0.95f : 1.0f;
    return couplingIndex == 1 ? fair : couplingIndex == 2 ? 0.9f : 1.0f;
}

// The column of FrequencyMultiplierTable for a duration and the height of the hands: the
// V >= 75 cm column of the pair, or the V < 75 one.
inline int FrequencyColumn(int durationIndex, bool atOrAboveReferenceHeight)
{
    return 2 * durationIndex + (atOrAboveReferenceHeight ? 1 : 0);
}
inline bool AtOrAboveReferenceHeight(double v) { return v >= ReferenceHeight; }
