#pragma once

// The multipliers of the lifting equations one by one, as ComputeLimit() stores them: each is
// worked out in double and rounded once to float. The composite job uses the same functions.

struct TModelConstants {
    float HConst, DConst, DCoef, VCoef, VPlotLow, VPlotHigh, LoadConstant;
};

inline constexpr TModelConstants Constants1991 { 25.0f, 0.82f, 4.5f, 0.003f, 0.775f, 0.625f,
    23.0f };
inline constexpr TModelConstants Constants1981 { 15.0f, 0.7f, 7.5f, 0.004f, 0.7f, 0.5f, 40.0f };

// The reference height of the vertical multiplier, the frequency column and the Fair coupling.
inline constexpr double ReferenceHeight = 75.0; // cm

float HorizontalMultiplier(const TModelConstants& c, double h);
float VerticalMultiplier(const TModelConstants& c, double v);
float DistanceMultiplier(const TModelConstants& c, double d);

// 1991 equation only (the 1981 guideline has neither factor).
float AsymmetryMultiplier1991(double a);
float CouplingMultiplier1991(int couplingIndex, double v);

// The column of FrequencyMultiplierTable for a duration and the height of the hands: the
// V >= 75 cm column of the pair, or the V < 75 one.
int FrequencyColumn(int durationIndex, bool atOrAboveReferenceHeight);
inline bool AtOrAboveReferenceHeight(double v) { return v >= ReferenceHeight; }
