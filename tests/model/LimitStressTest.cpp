/*
 * Feeds ComputeLimit random records, including infinities, NaN and arbitrary bit patterns, and
 * asserts rules that must hold whatever the numbers are. RandomInput supplies the float inputs
 * while the indices stay within their tables. The record is computed twice, and its results are
 * then compared with the first run, the frequency table and the model's fixed values.
 */
#include "model/LiftTask.h"
#include "tests/StressScale.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

// A value from everywhere a typed or dragged input can land: ordinary, huge, tiny, not finite.
float RandomInput(std::mt19937& rng)
{
    // 1e-45f becomes the smallest subnormal float. 74.99999f lies just below the height where the
    // frequency column switches, and 312.5 is the angle at which 1 - 0.0032 * A reaches 0.
    static const float Extremes[]
        = { 0.0f, -0.0f, 1e38f, -1e38f, FLT_MAX, -FLT_MAX, FLT_MIN, -FLT_MIN, 1e-45f,
              std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
              std::numeric_limits<float>::quiet_NaN(), 25.0f, 75.0f, 74.99999f, 312.5f };
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
    case 0:
        return Extremes[std::uniform_int_distribution<size_t>(0, std::size(Extremes) - 1)(rng)];
    case 1:
        return std::uniform_real_distribution<float>(-500.0f, 500.0f)(rng);
    case 2: {
        // Drawing the exponent evenly gives tiny and huge magnitudes the same chance; an even draw
        // over the values themselves would hardly produce small ones.
        const float magnitude
            = std::pow(10.0f, std::uniform_real_distribution<float>(-40, 38)(rng));
        return std::bernoulli_distribution(0.5)(rng) ? magnitude : -magnitude;
    }
    default: {
        // Any bit pattern at all.
        const uint32_t bits = std::uniform_int_distribution<uint32_t>()(rng);
        float value;
        // Copying the bytes is the defined way to read an integer's bits as a float.
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    }
}

// Compares bits because NaN is unequal to itself under ==, while 0 and -0 would count as equal.
bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(LimitStress, RandomRecordsKeepTheRules)
{
    // A fixed seed lets a failing record come up again under the same number in the next run.
    std::mt19937 rng(20260412);
    const int count = StressCount(100000);
    for (int i = 0; i < count; ++i) {
        TLiftTask LiftTask {};
        LiftTask.H = RandomInput(rng);
        LiftTask.V = RandomInput(rng);
        LiftTask.D = RandomInput(rng);
        LiftTask.A = RandomInput(rng);
        LiftTask.LoadKg = RandomInput(rng);
        LiftTask.FrequencyIndex = std::uniform_int_distribution<int>(0, FrequencyCount - 1)(rng);
        LiftTask.DurationIndex = std::uniform_int_distribution<int>(0, DurationCount - 1)(rng);
        LiftTask.CouplingIndex = std::uniform_int_distribution<int>(0, CouplingCount - 1)(rng);
        LiftTask.Model1991 = std::bernoulli_distribution(0.5)(rng);
        ComputeLimit(LiftTask);
        const TLiftTask first = LiftTask;
        // The second run starts with the derived fields already filled, so a result that depended
        // on them would differ.
        ComputeLimit(LiftTask);
        const TLiftTask& t = LiftTask;
        SCOPED_TRACE(testing::Message()
            << "record " << i << ": H " << t.H << " V " << t.V << " D " << t.D << " A " << t.A
            << " load " << t.LoadKg << (t.Model1991 ? " 1991" : " 1981"));

        // The same inputs give the same outputs, bit for bit.
        ASSERT_TRUE(SameFloat(first.Limit, t.Limit));
        ASSERT_TRUE(SameFloat(first.LoadMargin, t.LoadMargin));
        // Frequency and coupling come from their tables and rules alone.
        if (t.Model1991) {
            // Two columns per duration, the second for V from 75 up. A NaN height fails the
            // comparison and takes the first.
            const int column = 2 * t.DurationIndex + (t.V >= 75 ? 1 : 0);
            ASSERT_EQ(t.FM, FrequencyMultiplierTable[t.FrequencyIndex][column]);
            ASSERT_TRUE(t.CM == 1.0f || t.CM == 0.95f || t.CM == 0.9f);
        } else {
            ASSERT_EQ(t.AM, 1.0f);
            ASSERT_EQ(t.CM, 1.0f);
            ASSERT_LE(t.FM, 1.0f);
        }
        // Below the constant the horizontal factor is 1; a finite input never gives a NaN
        // multiplier.
        if (t.H < t.HConst) {
            ASSERT_EQ(t.HM, 1.0f);
        }
        for (const auto& [input, multiplier] :
            { std::pair { t.H, t.HM }, { t.V, t.VM }, { t.D, t.DM } }) {
            if (std::isfinite(input)) {
                ASSERT_FALSE(std::isnan(multiplier));
            }
        }
        // Also true for -0, which a negative factor can produce.
        if (t.Limit == 0.0f) {
            ASSERT_EQ(t.LoadMargin, 0.0f);
        }
    }
}

} // namespace
