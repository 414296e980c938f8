#include "Energy.h"

TEnergyInputs EnergyInputs;

std::optional<double> EstimateEnergy(int activityIndex, const TEnergyInputs& inputs)
{
    const double bodyMass = inputs.BodyMass;
    const double standingRate = 0.024 * bodyMass;
    switch (activityIndex) {
    case ActivitySitting:
        return 0.023 * bodyMass;
    case ActivityStanding:
        return standingRate;
    case ActivityWalking: {
        const double speed = inputs.WalkSpeed;
        const double walkingTerm = 0.01
            * (2.54 * bodyMass * speed * speed + 51 + 0.379 * bodyMass * inputs.WalkGrade * speed)
            * inputs.WalkTime;
        return standingRate + walkingTerm;
    }
    default:
        return std::nullopt;
    }
}
