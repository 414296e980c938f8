/*
 * Checks the conversion between decimal text and double in both directions. ParseDecimal reads a
 * whole text or returns nothing, accepts only a point as separator and rounds to the nearest
 * double. FormatFixed writes a fixed number of decimals for display, and FormatShortest writes the
 * digits that ParseDecimal needs to get the same value back. Both writers take the separator as an
 * argument and show a value that is not finite as n/a.
 */
#include "model/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

struct ParseCase {
    const char* text;
    std::optional<double> value;
};

// Spaces may lead but not follow, and a tab is not a space here. A mantissa without digits reads
// as 0 (\".\", \"e5\"), but a sign alone or an exponent without digits is refused. Too small a
// value becomes 0 with its sign kept; too large a value is refused instead of becoming infinity.
const ParseCase ParseCases[] = {
    { "25", 25.0 },
    { " 25", 25.0 },
    { "   +25", 25.0 },
    { "25.", 25.0 },
    { "2.5e1", 25.0 },
    { "1.5e2", 150.0 },
    { "1.5E+2", 150.0 },
    { "25e-1", 2.5 },
    { ".5", 0.5 },
    { "+.5", 0.5 },
    { "-0.25", -0.25 },
    { ".", 0.0 },
    { "e5", 0.0 },
    { "-e5", -0.0 },
    { "0e999999999999999999", 0.0 },
    { "0.1", 0.1 },
    { "1e-400", 0.0 },
    { "123456789012345678901234567890", 123456789012345678901234567890.0 },
    { "", std::nullopt },
    { "   ", std::nullopt },
    { "+", std::nullopt },
    { "-", std::nullopt },
    { "- 5", std::nullopt },
    { "25 ", std::nullopt },
    { "2,5", std::nullopt },
    { "25cm", std::nullopt },
    { "1.2.3", std::nullopt },
    { "1e", std::nullopt },
    { "1e+", std::nullopt },
    { "1e 5", std::nullopt },
    { "0x10", std::nullopt },
    { "inf", std::nullopt },
    { "nan", std::nullopt },
    { "\t25", std::nullopt },
    { "25\n", std::nullopt },
    { "++5", std::nullopt },
    { "1e400", std::nullopt },
    { "-1e309", std::nullopt },
    { "abc", std::nullopt },
};

TEST(ParseDecimal, GrammarAndValue)
{
    for (const ParseCase& c : ParseCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const std::optional<double> value = ParseDecimal(c.text);
        // Ends the test on a mismatch, as the lines below read both optionals.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_EQ(*value, *c.value);
            // -0.0 equals 0.0 under ==, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(*value), std::signbit(*c.value));
        }
    }
}

// Out of range is decided by the value's magnitude, however the digits and the exponent spell it.
TEST(ParseDecimal, RangeIsDecidedByMagnitude)
{
    // With 400 zeros neither the digits nor the exponent decides alone: 1e400 times 1e-1 is still
    // too large, while 1e-401 times 1e90 is 1e-311, which a double can hold.
    const std::string zeros(400, '0');
    const struct {
        std::string text;
        std::optional<double> value;
    } cases[] = {
        { "1" + zeros + "e-1", std::nullopt }, // 1e399
        { "-1" + zeros + "e-1", std::nullopt },
        { "0." + zeros + "1", 0.0 }, // 1e-401
        { "-0." + zeros + "1", -0.0 },
        { "0." + zeros + "1e90", 1e-311 }, // a subnormal, still told from zero
        { "0." + zeros + "1e800", std::nullopt }, // 1e399
        { "1" + zeros + "e-800", 0.0 }, // 1e-400
        { "1e-99999999999999999999", 0.0 },
        { "1e99999999999999999999", std::nullopt },
        { "0.1e-323", 0.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.size() > 40 ? c.text.substr(0, 3) + "..." + c.text.substr(c.text.size() - 8)
                                        : c.text);
        const std::optional<double> value = ParseDecimal(c.text);
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_EQ(*value, *c.value);
            EXPECT_EQ(std::signbit(*value), std::signbit(*c.value));
        }
    }
}

TEST(ParseDecimal, ReadsTheNearestDouble)
{
    // One step above the double nearest to 0.3, then the largest finite double and the smallest
    // positive one: a reader that rounded on the way would miss them.
    EXPECT_EQ(ParseDecimal("0.30000000000000004"), 0.30000000000000004);
    EXPECT_EQ(ParseDecimal("1.7976931348623157e308"), 1.7976931348623157e308);
    EXPECT_EQ(ParseDecimal("4.9e-324"), 4.9e-324);
}

// The width is a minimum, filled with spaces on the left; 0 means no padding. The separator is a
// string because it may take more than one byte.
struct FormatCase {
    double value;
    int width;
    int decimals;
    const char* separator;
    const char* text;
};

// Rounding works on the binary value, so 0.35 gives 0.3 and 123.45 gives 123.5. A negative value
// that rounds to zero keeps its sign, and n/a is padded like a number.
const FormatCase FormatCases[] = {
    { 25, 4, 1, ".", "25.0" },
    { 0, 4, 1, ".", " 0.0" },
    { 9.84, 4, 1, ".", " 9.8" },
    { 29.527559, 4, 1, ".", "29.5" },
    { -5, 4, 1, ".", "-5.0" },
    { -0.04, 4, 1, ".", "-0.0" },
    { 123.45, 4, 1, ".", "123.5" }, // 123.45 is a little above the half in binary
    { 0.25, 4, 1, ".", " 0.2" }, // an exact half goes to even, like printf
    { 0.35, 4, 1, ".", " 0.3" }, // 0.35 is a little below the half in binary
    { 1, 4, 2, ".", "1.00" },
    { 0.5411, 4, 2, ".", "0.54" },
    { -0.275, 4, 2, ".", "-0.28" },
    { 0, 5, 2, ".", " 0.00" },
    { 22, 5, 2, ".", "22.00" },
    { 1.68, 0, 2, ",", "1,68" },
    { 1234567.891, 0, 2, ".", "1234567.89" },
    { 20.24, 4, 1, ",", "20,2" },
    { 9.84, 4, 1, "\xD9\xAB", " 9\xD9\xAB" "8" }, // a two-byte separator counts as one character
    { 123456, 4, 1, ".", "123456.0" }, // wider than the field: never cut
    { 1e20, 4, 2, ".", "100000000000000000000.00" },
    { std::nan(""), 4, 2, ".", " n/a" },
    { INFINITY, 0, 2, ".", "n/a" },
};

TEST(FormatFixed, PrintfFixedPointWithExplicitSeparator)
{
    for (const FormatCase& c : FormatCases) {
        SCOPED_TRACE(std::string("value ") + std::to_string(c.value));
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals, c.separator), c.text);
    }
}

// Field texts that the reader must give back exactly.
TEST(FormatShortest, ReadsBackAsTheSameValue)
{
    // 100000 stays in plain digits although 1e+05 would be shorter, while very small and very
    // large values use an exponent of at least two digits.
    const struct {
        double value;
        const char* separator;
        const char* text;
    } cases[] = {
        { 0.1, ".", "0.1" },
        { 12, ".", "12" },
        { 100000, ".", "100000" },
        { -3.5, ",", "-3,5" },
        { 0, ".", "0" },
        { 1e-7, ".", "1e-07" },
        { 1e300, ".", "1e+300" },
        { INFINITY, ".", "n/a" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatShortest(c.value, c.separator), c.text);
        // ParseDecimal refuses a comma and n/a, so only finite values written with a point can
        // make the trip back.
        if (std::string_view(c.separator) == "." && std::isfinite(c.value)) {
            EXPECT_EQ(ParseDecimal(FormatShortest(c.value, ".")), c.value);
        }
    }
    // Values that need many digits, or lie at the bottom of the range, where one digit too few
    // would read back as a neighbouring double.
    for (const double value : { 1.0 / 3, 2.0 / 3 * 1e14, 0.30000000000000004, 4.9e-324 })
        EXPECT_EQ(ParseDecimal(FormatShortest(value, ".")), value);
}

} // namespace
