#include "Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The exponent of a non-zero number in scientific notation (1e399 and 1000e396 give 399,
// 0.001 gives -3). Huge exponents saturate: only the sign and the rough size matter here.
long long DecimalExponent(std::string_view intDigits, std::string_view fracDigits,
    std::string_view expSign, std::string_view expDigits)
{
    constexpr long long Saturated = 1'000'000'000'000'000LL;
    long long exponent = 0;
    for (char c : expDigits)
        exponent = std::min(Saturated, exponent * 10 + (c - '0'));
    if (expSign == "-")
        exponent = -exponent;
    const size_t lead = intDigits.find_first_not_of('0');
    const long long position = lead != std::string_view::npos
        ? (long long)(intDigits.size() - lead) - 1
        : -(long long)fracDigits.find_first_not_of('0') - 1;
    return position + exponent;
}

} // namespace

std::optional<double> ParseDecimal(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;

    const size_t intStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const std::string_view intDigits = text.substr(intStart, i - intStart);

    std::string_view fracDigits;
    if (i < text.size() && text[i] == '.') {
        const size_t fracStart = ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        fracDigits = text.substr(fracStart, i - fracStart);
    }

    std::string_view expSign;
    std::string_view expDigits;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            expSign = text.substr(i, 1);
            ++i;
        }
        const size_t expStart = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        expDigits = text.substr(expStart, i - expStart);
        if (expDigits.empty())
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    // A canonical text for from_chars, which is exact and locale-free.
    std::string canonical;
    canonical.reserve(text.size() + 4);
    if (negative)
        canonical += '-';
    canonical += intDigits.empty() ? std::string_view("0") : intDigits;
    if (!fracDigits.empty()) {
        canonical += '.';
        canonical += fracDigits;
    }
    const bool zeroMantissa
        = intDigits.find_first_not_of('0') == std::string_view::npos
        && fracDigits.find_first_not_of('0') == std::string_view::npos;
    // Any exponent scales a zero mantissa to zero; leaving it out spares from_chars a huge one.
    if (!expDigits.empty() && !zeroMantissa) {
        canonical += 'e';
        canonical += expSign;
        canonical += expDigits;
    }

    double value = 0.0;
    const char* end = canonical.data() + canonical.size();
    const auto [ptr, ec] = std::from_chars(canonical.data(), end, value);
    if (ptr != end)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // The magnitude decides, not the exponent's sign: beyond the double range does not fit,
        // too small to be told from zero reads as zero.
        if (DecimalExponent(intDigits, fracDigits, expSign, expDigits) >= 0)
            return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

// Puts the separator in place of the point and pads to the width by characters, not bytes, so
// a multi-byte separator counts once.
std::string Laid(std::string digits, int width, int decimals, std::string_view decimalSeparator)
{
    const size_t point = digits.find('.');
    if (point != std::string::npos)
        digits.replace(point, 1, decimalSeparator);
    const int shown = int(digits.size())
        - (decimals > 0 && point != std::string::npos ? int(decimalSeparator.size()) - 1 : 0);
    if (shown < width)
        digits.insert(0, size_t(width - shown), ' ');
    return digits;
}

// Fixed point from the value's own digits; the buffer holds the widest value of the type with a
// sign, the point and the decimals the program asks for.
template <typename Real>
std::string Fixed(Real value, int width, int decimals, std::string_view decimalSeparator)
{
    if (!std::isfinite(value))
        return Laid(std::string(UndefinedNumberText), width, 0, decimalSeparator);
    std::array<char, std::numeric_limits<Real>::max_exponent10 + 100> buffer;
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
        std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return std::string(UndefinedNumberText);
    return Laid(std::string(buffer.data(), ptr), width, decimals, decimalSeparator);
}

} // namespace

std::string FormatFixed(double value, int width, int decimals, std::string_view decimalSeparator)
{
    return Fixed(value, width, decimals, decimalSeparator);
}

std::string FormatFixedLong(
    long double value, int width, int decimals, std::string_view decimalSeparator)
{
    return Fixed(value, width, decimals, decimalSeparator);
}

std::string FormatShortest(double value, std::string_view decimalSeparator)
{
    if (!std::isfinite(value))
        return std::string(UndefinedNumberText);
    char buffer[64];
    const double magnitude = std::fabs(value);
    const auto format = magnitude == 0 || (magnitude >= 1e-6 && magnitude < 1e15)
        ? std::chars_format::fixed
        : std::chars_format::scientific;
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    if (ec != std::errc())
        return std::string(UndefinedNumberText);
    std::string digits(buffer, ptr);
    const size_t point = digits.find('.');
    if (point != std::string::npos)
        digits.replace(point, 1, decimalSeparator);
    return digits;
}
