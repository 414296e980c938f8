/*
 * Checks that a memo hands back its kept value while the inputs stay the same, and calls the maker
 * again once they differ in bits, type or number. The tests pass a Counted's make() through a
 * lambda, so the returned number and the count of calls together tell a kept value from a fresh
 * one.
 */
#include "platform/Memo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Counts how often the memo makes its value.
struct Counted {
    int made = 0;
    int make() { return ++made; }
};

TEST(Memo, MakesAgainOnlyWhenAnInputChangesToTheBit)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double firstA;
        int firstB;
        double thenA;
        int thenB;
        bool madeAgain;
    };
    // Plain == would get two of these wrong: 0.0 == -0.0 holds although the sign bit differs, and
    // a NaN does not equal itself, so it would be made again needlessly.
    const Case cases[] = {
        { "the same inputs", 1.5, 2, 1.5, 2, false },
        { "the first input changes", 1.5, 2, 1.25, 2, true },
        { "the last input changes", 1.5, 2, 1.5, 3, true },
        { "0 becomes -0 (they print differently)", 0.0, 2, -0.0, 2, true },
        { "a NaN stays the same NaN", nan, 2, nan, 2, false },
        { "the smallest step of a double", 1.0, 2, std::nextafter(1.0, 2.0), 2, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Memo<int> memo;
        Counted counter;
        EXPECT_EQ(memo.get([&] { return counter.make(); }, c.firstA, c.firstB), 1);
        const int second = memo.get([&] { return counter.make(); }, c.thenA, c.thenB);
        EXPECT_EQ(counter.made, c.madeAgain ? 2 : 1);
        // make() returns its own count, so a kept value reads 1 and a fresh one 2.
        EXPECT_EQ(second, counter.made);
    }
}

TEST(Memo, AFloatAndAnotherNumberOfInputsAreOtherKeys)
{
    Memo<int> memo;
    Counted counter;
    memo.get([&] { return counter.make(); }, 0.5f, 7);
    memo.get([&] { return counter.make(); }, 0.5f, 7);
    EXPECT_EQ(counter.made, 1);
    // One input fewer, even with the same leading bits, is another key.
    memo.get([&] { return counter.make(); }, 0.5f);
    EXPECT_EQ(counter.made, 2);
    memo.get([&] { return counter.make(); }, -0.5f);
    EXPECT_EQ(counter.made, 3);
    // The step from a float to a bool and the step from true to false each make a value: 3 + 2 =
    // 5.
    memo.get([&] { return counter.make(); }, true);
    memo.get([&] { return counter.make(); }, false);
    EXPECT_EQ(counter.made, 5);
}

} // namespace
