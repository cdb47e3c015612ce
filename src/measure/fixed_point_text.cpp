#include "measure/fixed_point_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace fringolab {

namespace {

std::uint64_t powerOfTen(int exponent)
{
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// printf rounds exact halves to even, so the rounding is done here in integers:
// the magnitude is significand * 2^-shift exactly, with a 64-bit significand.
std::string roundedMagnitudeText(long double magnitude, int decimals, bool& roundsToZero)
{
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int shift = 64 - exponent;
    if (shift <= 0) {
        // At 2^63 and above every long double is a whole number: nothing to round.
        char text[64];
        std::snprintf(text, sizeof text, "%.*Lf", decimals, magnitude);
        roundsToZero = false;
        return text;
    }
    const std::uint64_t unit = powerOfTen(decimals);
    const unsigned __int128 scaled = static_cast<unsigned __int128>(significand) * unit;
    // Below 2^-128 of a unit the scaled value is under a half.
    const unsigned __int128 rounded =
        shift >= 128 ? 0 : (scaled >> shift) + ((scaled >> (shift - 1)) & 1);
    roundsToZero = rounded == 0;
    std::string text = std::to_string(static_cast<std::uint64_t>(rounded / unit));
    if (decimals > 0) {
        const std::string fractionDigits = std::to_string(static_cast<std::uint64_t>(rounded % unit));
        text += '.';
        text.append(decimals - fractionDigits.size(), '0');
        text += fractionDigits;
    }
    return text;
}

} // namespace

std::string fixedPointText(long double value, int decimals, int width)
{
    bool roundsToZero = false;
    std::string text = roundedMagnitudeText(std::fabs(value), decimals, roundsToZero);
    if (std::signbit(value) && !roundsToZero)
        text.insert(text.begin(), '-');
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

} // namespace fringolab
