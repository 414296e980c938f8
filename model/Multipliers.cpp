#include "Multipliers.h"

#include "FloatConv.h"

#include <cmath>

namespace {

constexpr double AsymmetrySlope = 0.0032; // per degree

} // namespace

float HorizontalMultiplier(const TModelConstants& c, double h)
{
    return h < c.HConst ? 1.0f : RoundToFloat(double(c.HConst) / h);
}

float VerticalMultiplier(const TModelConstants& c, double v)
{
    return RoundToFloat(1.0 - double(c.VCoef) * std::fabs(v - ReferenceHeight));
}

float DistanceMultiplier(const TModelConstants& c, double d)
{
    // The distance at which the formula reaches 1 (25 cm in both models), from the constants.
    const double flatDistance = double(c.DCoef) / (1.0 - double(c.DConst));
    return flatDistance > d ? 1.0f : RoundToFloat(double(c.DConst) + double(c.DCoef) / d);
}

float AsymmetryMultiplier1991(double a) { return RoundToFloat(1.0 - AsymmetrySlope * a); }

float CouplingMultiplier1991(int couplingIndex, double v)
{
    switch (couplingIndex) {
    case 1:
        return v < ReferenceHeight ? 0.95f : 1.0f;
    case 2:
        return 0.9f;
    default:
        return 1.0f;
    }
}

int FrequencyColumn(int durationIndex, bool atOrAboveReferenceHeight)
{
    return 2 * durationIndex + (atOrAboveReferenceHeight ? 1 : 0);
}
