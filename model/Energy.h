#pragma once

#include <optional>

// The Energy tab's fields as numbers. Only the body mass and the walking data enter
// a formula; the rest is kept for the activities that have none yet.
struct TEnergyInputs {
    double BodyMass = 0; // kg
    double LiftLowerHeight = 0; // m
    double LiftUpperHeight = 0; // m
    double LiftLoad = 0; // kg
    double Gender = 0; // 0 female, 1 male
    double PushDistance = 0; // m
    double PushForce = 0; // kg
    double WalkSpeed = 0; // m/s
    double WalkGrade = 0; // %
    double WalkTime = 0; // min
};

// Activity indices, in the order of the activity list.
enum EnergyActivity {
    ActivitySitting = 0,
    ActivityStanding = 1,
    ActivityLift = 2,
    ActivityLower = 3,
    ActivityWalking = 4,
    ActivityCarrying = 5,
    ActivityPushPull = 6,
};

// The metabolic energy expenditure in kcal/min for one activity. Walking adds a term that grows
// with the walking time to the standing rate. Activities without a formula, and no selection
// (-1), give nothing. The sitting product and the walking sum are worked out in long double
// (extended precision here) and returned so, to be formatted from that value; only the
// standing rate and the walking term are rounded to a double.
std::optional<long double> EstimateEnergy(int activityIndex, const TEnergyInputs& inputs);
