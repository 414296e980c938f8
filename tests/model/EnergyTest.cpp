/*
 * Pins down the energy rates that EstimateEnergy returns for sitting, standing and walking. A
 * table of inputs built by Walker goes through EstimateEnergy and is compared as text after
 * FormatFixedLong, so the formula and the rounding are checked together. Separate tests cover how
 * walking time enters the rate, which activities give an empty result, which fields have no
 * effect, and what is shown when the numbers leave the double range.
 */
#include "model/Energy.h"
#include "model/Decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct EstimateCase {
    const char* name;
    // A plain int, because EstimateEnergy also has to answer for numbers that match no activity,
    // such as -1.
    int activity;
    TEnergyInputs inputs;
    const char* shown; // as the result box shows it: two decimals
};

TEnergyInputs Walker(double bodyMass, double speed, double grade, double minutes)
{
    TEnergyInputs inputs;
    inputs.BodyMass = bodyMass;
    inputs.WalkSpeed = speed;
    inputs.WalkGrade = grade;
    inputs.WalkTime = minutes;
    return inputs;
}

// For 70 kg, sitting gives 0.023 * 70 = 1.61 and standing 0.024 * 70 = 1.68. One minute of walking
// adds 3.07 to the standing rate, hence 4.75; ten minutes add 30.70, hence 32.38. A negative mass
// is not clamped.
const EstimateCase EstimateCases[] = {
    { "sitting 70 kg", ActivitySitting, Walker(70, 0, 0, 0), "1.61" },
    { "standing 70 kg", ActivityStanding, Walker(70, 0, 0, 0), "1.68" },
    { "walking 1.2 m/s flat for 1 min", ActivityWalking, Walker(70, 1.2, 0, 1), "4.75" },
    { "walking 1.2 m/s flat for 10 min", ActivityWalking, Walker(70, 1.2, 0, 10), "32.38" },
    { "walking 1.2 m/s at 5 % for 1 min", ActivityWalking, Walker(70, 1.2, 5, 1), "6.34" },
    { "walking for no time is standing", ActivityWalking, Walker(70, 1.2, 5, 0), "1.68" },
    { "sitting with no body mass", ActivitySitting, Walker(0, 0, 0, 0), "0.00" },
    { "standing with no body mass", ActivityStanding, Walker(0, 0, 0, 0), "0.00" },
    { "negative mass flows through", ActivitySitting, Walker(-70, 0, 0, 0), "-1.61" },
    { "walking with nothing typed", ActivityWalking, Walker(0, 0, 0, 0), "0.00" },
    // 1.495 and 4.215 lie just above the tie in extended precision, just below it in double.
    { "sitting 65 kg at extended precision", ActivitySitting, Walker(65, 0, 0, 0), "1.50" },
    { "walking sum at extended precision", ActivityWalking, Walker(75, 1, 0, 1), "4.22" },
};

TEST(EstimateEnergy, ComputesTheRatesOfSittingStandingAndWalking)
{
    for (const EstimateCase& c : EstimateCases) {
        SCOPED_TRACE(c.name);
        const std::optional<long double> rate = EstimateEnergy(c.activity, c.inputs);
        // An assertion, since dereferencing an empty optional below would be undefined behaviour.
        ASSERT_TRUE(rate.has_value());
        EXPECT_EQ(FormatFixedLong(*rate, 0, 2, "."), c.shown);
    }
}

TEST(EstimateEnergy, WalkingAddsATermProportionalToTheTimeToTheStandingRate)
{
    const long double standing = *EstimateEnergy(ActivityStanding, Walker(70, 1.2, 0, 1));
    const long double oneMinute = *EstimateEnergy(ActivityWalking, Walker(70, 1.2, 0, 1));
    const long double tenMinutes = *EstimateEnergy(ActivityWalking, Walker(70, 1.2, 0, 10));
    // 0.01 * (2.54 * 70 * 1.2^2 + 51) = 3.07032 per minute; the error is a few ulps.
    EXPECT_NEAR(oneMinute - standing, 3.07032, 1e-12);
    // Ten times the one-minute term. The tolerance grows tenfold too, as rounding error scales
    // with the value.
    EXPECT_NEAR(tenMinutes - standing, 30.7032, 1e-11);
    // With no minutes the whole walking term vanishes, the part from the grade included, so exact
    // equality holds.
    EXPECT_EQ(*EstimateEnergy(ActivityWalking, Walker(70, 1.2, 5, 0)), standing);
}

TEST(EstimateEnergy, GivesNothingForActivitiesWithoutAFormulaOrNoSelection)
{
    const TEnergyInputs inputs = Walker(70, 1.2, 5, 1);
    for (int activity : { -1, int(ActivityLift), int(ActivityLower), int(ActivityCarrying),
             int(ActivityPushPull), 7 }) {
        SCOPED_TRACE(activity);
        EXPECT_FALSE(EstimateEnergy(activity, inputs).has_value());
    }
}

TEST(EstimateEnergy, IgnoresTheFieldsThatEnterNoFormula)
{
    const TEnergyInputs plain = Walker(70, 1.2, 5, 3);
    TEnergyInputs busy = plain;
    busy.LiftLowerHeight = 0.3;
    busy.LiftUpperHeight = 1.4;
    busy.LiftLoad = 20;
    busy.Gender = 1;
    busy.PushDistance = 12;
    busy.PushForce = 30;
    for (int activity : { int(ActivitySitting), int(ActivityStanding), int(ActivityWalking) }) {
        SCOPED_TRACE(activity);
        // Compared exactly, so a field with even a tiny weight in the formula would be noticed.
        EXPECT_EQ(EstimateEnergy(activity, busy), EstimateEnergy(activity, plain));
    }
}

// Speed enters squared: a mass and a speed of 1e300 give a product near 1e900. The last check
// counts characters: 0.023 * 1.7e308 is about 3.9e306, so 307 digits, the separator and two
// decimals make 310.
TEST(EstimateEnergy, HugeInputsGiveARateTheDisplayShowsAsUndefined)
{
    // Overflow to infinity, and infinity minus infinity, must still reach the display as a
    // marker, never as "inf" or "nan".
    const long double overflowing = *EstimateEnergy(ActivityWalking, Walker(1e300, 1e300, 0, 1));
    const long double undefined
        = *EstimateEnergy(ActivityWalking, Walker(1e200, 1e200, -1e200, 1));
    EXPECT_EQ(FormatFixedLong(overflowing, 0, 2, "."), UndefinedNumberText);
    EXPECT_EQ(FormatFixedLong(undefined, 0, 2, "."), UndefinedNumberText);
    // The largest double sitting rate still shows all its digits.
    EXPECT_EQ(FormatFixedLong(*EstimateEnergy(ActivitySitting, Walker(1.7e308, 0, 0, 0)), 0, 2,
                  ".")
                  .size(),
        310u);
}

} // namespace
