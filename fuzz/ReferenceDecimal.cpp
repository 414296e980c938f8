/*
 * Reads a decimal text in one pass that keeps the significant digits apart from the place of the
 * point, then has strtod round the rebuilt number once. A character that the current state does
 * not accept refuses the whole text, so a trailing blank refuses it too. The exponent is applied
 * only after the pass, when the final position settles far overflow and underflow before the
 * conversion.
 */
#include "ReferenceDecimal.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

enum class State { Blanks, Sign, Integer, Fraction, ExponentMark, ExponentSign, Exponent };

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<double> ReferenceDecimal(std::string_view text)
{
    State state = State::Blanks;
    bool negative = false;
    bool negativeExponent = false;
    std::string significant; // mantissa digits without leading zeros
    int64_t pointShift = 0; // value = 0.significant x 10^(pointShift + exponent)
    int64_t exponent = 0;
    // Digits past this cap are checked but no longer added, so a long exponent cannot overflow the
    // 64-bit count.
    constexpr int64_t ExponentCap = int64_t(1) << 40;

    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (state) {
        case State::Blanks:
            if (c == ' ')
                continue;
            [[fallthrough]];
        case State::Sign:
            // A sign is taken only straight after the blanks; in state Sign a second one falls
            // through to the digits and is refused, as in "+-1".
            if (state == State::Blanks && (c == '+' || c == '-')) {
                negative = c == '-';
                state = State::Sign;
                continue;
            }
            [[fallthrough]];
        case State::Integer:
            if (IsDigit(c)) {
                state = State::Integer;
                if (!significant.empty() || c != '0') {
                    significant += char(c);
                    ++pointShift;
                }
                continue;
            }
            if (c == '.') {
                state = State::Fraction;
                continue;
            }
            if (c == 'e' || c == 'E') {
                state = State::ExponentMark;
                continue;
            }
            return std::nullopt;
        case State::Fraction:
            if (IsDigit(c)) {
                // A zero before the first significant digit moves the point instead of being kept:
                // 0.0012 gives the digits 12 and shift -2, that is 0.12 x 10^-2.
                if (significant.empty() && c == '0')
                    --pointShift;
                else
                    significant += char(c);
                continue;
            }
            if (c == 'e' || c == 'E') {
                state = State::ExponentMark;
                continue;
            }
            return std::nullopt;
        case State::ExponentMark:
            if (c == '+' || c == '-') {
                negativeExponent = c == '-';
                state = State::ExponentSign;
                continue;
            }
            [[fallthrough]];
        case State::ExponentSign:
        case State::Exponent:
            if (!IsDigit(c))
                return std::nullopt;
            state = State::Exponent;
            if (exponent < ExponentCap)
                exponent = exponent * 10 + (c - '0');
            continue;
        }
    }
    // Nothing after the blanks and the sign, or an exponent mark without digits.
    if (state == State::Blanks || state == State::Sign || state == State::ExponentMark
        || state == State::ExponentSign)
        return std::nullopt;

    const double zero = negative ? -0.0 : 0.0;
    if (significant.empty())
        return zero;
    // The range is judged on this sum, since shift and exponent can cancel: 1 with 400 zeros and
    // e-400 has shift 401 and position 1, which is 0.1 x 10^1.
    const int64_t position = pointShift + (negativeExponent ? -exponent : exponent);
    // 0.1 x 10^position is at least 10^(position - 1): beyond 1.8e308 once position > 309.
    if (position > 310)
        return std::nullopt;
    // Below 10^-330 even the largest mantissa rounds to zero.
    if (position < -330)
        return zero;
    const std::string exact
        = std::string(negative ? "-0." : "0.") + significant + "e" + std::to_string(position);
    errno = 0;
    const double value = std::strtod(exact.c_str(), nullptr);
    // Positions 309 and 310 pass the test above but can still overflow: 2e308 has position 309 and
    // becomes infinite here.
    if (std::isinf(value))
        return std::nullopt;
    return value;
}
