#include "measure/fixed_point_text.h"

#include <cstdint>
#include <vector>

namespace fringolab {

namespace {

std::uint64_t powerOfTen(int exponent)
{
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The digits of significand · 2^exponent, a whole number.
std::string wholeNumberText(std::uint64_t significand, int exponent)
{
    // Base 10^9 limbs, least significant first, doubled `exponent` times.
    constexpr std::uint32_t limbBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs{static_cast<std::uint32_t>(significand % limbBase),
                                     static_cast<std::uint32_t>(significand / limbBase % limbBase),
                                     static_cast<std::uint32_t>(significand / limbBase / limbBase)};
    for (int i = 0; i < exponent; ++i) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint32_t doubled = 2 * limb + carry;
            carry = doubled >= limbBase;
            limb = doubled - carry * limbBase;
        }
        if (carry != 0)
            limbs.push_back(carry);
    }
    while (limbs.size() > 1 && limbs.back() == 0)
        limbs.pop_back();
    std::string text = std::to_string(limbs.back());
    for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
        const std::string digits = std::to_string(*limb);
        text.append(9 - digits.size(), '0');
        text += digits;
    }
    return text;
}

// printf rounds exact halves to even, so the rounding is done here in integers:
// the magnitude is significand * 2^-shift exactly, with a 64-bit significand.
std::string roundedMagnitudeText(Extended magnitude, int decimals, bool& roundsToZero)
{
    const extended::Parts parts = extended::parts(magnitude);
    const std::uint64_t significand = parts.significand;
    const int shift = -parts.exponent;
    if (shift <= 0) {
        // Every value with a last place of 1 or more is a whole number.
        roundsToZero = significand == 0;
        std::string text = wholeNumberText(significand, -shift);
        if (decimals > 0)
            text.append(".").append(decimals, '0');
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

std::string fixedPointText(Extended value, int decimals, int width)
{
    bool roundsToZero = false;
    std::string text = roundedMagnitudeText(extended::abs(value), decimals, roundsToZero);
    if (extended::signbit(value) && !roundsToZero)
        text.insert(text.begin(), '-');
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

} // namespace fringolab
