/*
 * Picks one activity's formula by its index and works it out from the inputs.
 */
#include "Energy.h"


std::optional<long double> EstimateEnergy(int activityIndex, const TEnergyInputs& inputs)
{
    const long double bodyMass = inputs.BodyMass;
    const double standingRate = double(0.024L * bodyMass);
    switch (activityIndex) {
    case ActivitySitting:
        return 0.023L * bodyMass;
    case ActivityStanding:
        return standingRate;
    case ActivityWalking: {
        const long double speed = inputs.WalkSpeed;
        // At 70 kg, 1 m/s, no grade and 1 min this is 0.01 * (177.8 + 51) = 2.288, for 3.968 in
        // total.
        const double walkingTerm = double(0.01L
            * (2.54L * bodyMass * speed * speed + 51 + 0.379L * bodyMass * inputs.WalkGrade * speed)
            * inputs.WalkTime);
        return (long double)standingRate + walkingTerm;
    }
    default:
        return std::nullopt;
    }
}
