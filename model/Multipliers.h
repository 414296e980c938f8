#pragma once

#include "FloatConv.h"

#include <algorithm>
#include <cmath>

// The multipliers of the lifting equations one by one, as ComputeLimit() stores them: each is
// worked out in double and rounded once to float. The composite job uses the same functions.
// They are inline and short, with no range checks where the values cannot leave the float
// range, so that a whole computation takes a few nanoseconds.

struct TModelConstants {
    float HConst, DConst, DCoef, VCoef, VPlotLow, VPlotHigh, LoadConstant;
};

inline constexpr TModelConstants Constants1991 { 25.0f, 0.82f, 4.5f, 0.003f, 0.775f, 0.625f,
    23.0f };
inline constexpr TModelConstants Constants1981 { 15.0f, 0.7f, 7.5f, 0.004f, 0.7f, 0.5f, 40.0f };

// The ranges the 1991 equation covers (cm, degrees): beyond each maximum the equation sets its
// multiplier to 0, while the formulas as written go on.
struct EquationRange1991 {
    double hMin, hMax, vMax, dMin, dMax, aMax;
};
inline constexpr EquationRange1991 Range1991 { 25, 63, 175, 25, 175, 135 };

// The reference height of the vertical multiplier, the frequency column and the Fair coupling.
inline constexpr double ReferenceHeight = 75.0; // cm
inline constexpr double AsymmetrySlope = 0.0032; // per degree

// Below the constant the formula would pass 1; dividing by the larger of the two gives 1 there
// exactly (and NaN for NaN), and a quotient in [0, 1] that needs no range check.
inline float HorizontalMultiplier(const TModelConstants& c, double h)
{
    return static_cast<float>(double(c.HConst) / std::max(h, double(c.HConst)));
}

inline float VerticalMultiplier(const TModelConstants& c, double v)
{
    return RoundToFloat(1.0 - double(c.VCoef) * std::fabs(v - ReferenceHeight));
}

// A task's own values are floats: the formula then stays within the float range (about 1e36
// at most) and rounds without a range check.
inline float VerticalMultiplier(const TModelConstants& c, float v)
{
    return static_cast<float>(1.0 - double(c.VCoef) * std::fabs(double(v) - ReferenceHeight));
}

inline float DistanceMultiplier(const TModelConstants& c, double d)
{
    // The distance at which the formula reaches 1 (25 cm in both models), from the constants.
    // The formula is worked out at that distance at least, where it lies within [DConst, 1].
    const double flatDistance = double(c.DCoef) / (1.0 - double(c.DConst));
    const float formula
        = static_cast<float>(double(c.DConst) + double(c.DCoef) / std::max(d, flatDistance));
    return flatDistance > d ? 1.0f : formula;
}

// 1991 equation only (the 1981 guideline has neither factor).
inline float AsymmetryMultiplier1991(double a) { return RoundToFloat(1.0 - AsymmetrySlope * a); }
inline float AsymmetryMultiplier1991(float a)
{
    return static_cast<float>(1.0 - AsymmetrySlope * double(a));
}

// Rows Good, Fair, Poor and any other index (none); columns V >= 75 cm, V < 75 cm.
inline constexpr int CouplingRows1991 = 4;
inline constexpr float CouplingTable1991[CouplingRows1991][2]
    = { { 1.0f, 1.0f }, { 1.0f, 0.95f }, { 0.9f, 0.9f }, { 1.0f, 1.0f } };

constexpr unsigned CouplingRow1991(int couplingIndex)
{
    return std::min(unsigned(couplingIndex), unsigned(CouplingRows1991 - 1));
}

constexpr float CouplingMultiplier1991(int couplingIndex, double v)
{
    return CouplingTable1991[CouplingRow1991(couplingIndex)][v < ReferenceHeight ? 1 : 0];
}

// The column of FrequencyMultiplierTable for a duration and the height of the hands: the
// V >= 75 cm column of the pair, or the V < 75 one.
constexpr int FrequencyColumn(int durationIndex, bool atOrAboveReferenceHeight)
{
    return 2 * durationIndex + (atOrAboveReferenceHeight ? 1 : 0);
}
constexpr bool AtOrAboveReferenceHeight(double v) { return v >= ReferenceHeight; }
