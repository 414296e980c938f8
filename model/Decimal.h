#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one reader of typed numbers. Grammar: leading spaces, an optional sign, digits with an
// optional "." and more digits, an optional exponent ("E"/"e", optional sign, at least one
// digit), nothing after. A lone point or a bare exponent read as 0. The decimal point is "."
// whatever the locale. Texts without any mantissa character, and values outside the double
// range, give nothing.
std::optional<double> ParseDecimal(std::string_view text);

// What a view shows in place of a number that does not exist (a lifting index with a zero
// limit, a non-finite value).
inline constexpr std::string_view UndefinedNumberText = "n/a";

// printf-style fixed point ("%<width>.<decimals>f") with an explicit decimal separator, so the
// C locale never decides it: FormatFixed(25, 4, 1, ".") is "25.0", FormatFixed(0, 4, 1, ".")
// " 0.0". The program's "%f" shows two decimals: FormatFixed(v, 0, 2, sep). Ties round as the
// exact binary value dictates, like printf. A non-finite value gives UndefinedNumberText.
std::string FormatFixed(double value, int width, int decimals, std::string_view decimalSeparator);
// The same for a long double, formatted from its own digits, never through a double.
std::string FormatFixedLong(
    long double value, int width, int decimals, std::string_view decimalSeparator);

// The shortest text that reads back as the same double, in fixed notation from 1e-6 to 1e15
// in magnitude and in scientific notation outside: FormatShortest(0.1, ".") is "0.1",
// FormatShortest(12, ".") "12". A non-finite value gives UndefinedNumberText.
std::string FormatShortest(double value, std::string_view decimalSeparator);
