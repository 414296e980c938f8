#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The one lifting task the program describes. Values are metric (cm, kg, degrees).
// Fields marked "derived" are written only by ComputeLimit().
struct TLiftTask {
    float LoadKg;
    float H;
    float V;
    float D;
    float A;
    int32_t FrequencyIndex; // into FrequencyLabels, 0..17
    int32_t DurationIndex; // into DurationLabels, 0..2
    int32_t CouplingIndex; // 0 Good, 1 Fair, 2 Poor
    float Limit; // derived: RWL (1991) or AL (1981), kg
    float HM; // derived multipliers
    float VM;
    float DM;
    float AM;
    float FM;
    float CM;
    float LoadMargin; // derived: 1 - LoadKg / Limit, or 0 when Limit is 0
    bool MetricUnits;
    bool Model1991;
    // The 1991 equation's cut-offs applied: HM, VM, DM and AM are 0 beyond its ranges (H 63 cm,
    // V 175 cm, D 175 cm, A 135 degrees) instead of the formulas as written there.
    bool CutOffs;
    float HConst; // model constants, rewritten by every ComputeLimit()
    float DConst;
    float DCoef;
    float VCoef;
    float VPlotLow;
    float VPlotHigh;
    float LoadConstant;
};

inline constexpr int FrequencyCount = 18;
inline constexpr int DurationCount = 3;
inline constexpr int CouplingCount = 3;

// The factors of the equations: the four measured inputs, each with its curve, the frequency and
// the coupling.
enum class LiftFactor { H, V, D, A, F, C };
// The field of the measured input H, V, D or A (H for the others).
float TLiftTask::*InputField(LiftFactor factor);

extern const std::array<std::string_view, FrequencyCount> FrequencyLabels;
extern const std::array<std::string_view, DurationCount> DurationLabels;

// Row: FrequencyIndex. Column: 2 * DurationIndex for V < 75 cm, 2 * DurationIndex + 1 for V >= 75.
extern const float FrequencyMultiplierTable[FrequencyCount][2 * DurationCount];

// Puts the default inputs into the record; touches no derived field.
void InitLiftTask(TLiftTask& task);
// A record with the default inputs, computed.
TLiftTask DefaultLiftTask();

// Recomputes every derived field and model constant of the record from its inputs.
void ComputeLimit(TLiftTask& task);

// True where the 1991 equation sets the multiplier of this input value to 0 (H, V, D, A; false
// for F and C).
bool BeyondCutOff(LiftFactor factor, double value);

// The lifting index load / limit, or nothing where it is undefined: a limit that is zero or not
// finite, or a quotient beyond the double range.
std::optional<double> LiftingIndex(double load, double limit);
