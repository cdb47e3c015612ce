#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace fringolab {

// A real number in the x87 extended format, computed in integers so that it
// gives the same results on every processor: a sign, a 15-bit exponent and a
// 64-bit significand with an explicit integer bit. Every operation is exact
// and then rounded once to the nearest, ties to even, with gradual underflow
// to denormals and overflow to infinity, as the x87 unit does with its
// default control word.
//
// It converts from integers and doubles exactly and implicitly; to double and
// int only explicitly, since those conversions round or cut. A long double
// does not convert at all: where it is wider, it would silently compute
// something else.
class SoftExtended {
public:
    static constexpr int exponentBias = 16383;
    static constexpr int maxBiasedExponent = 0x7FFF;
    // The exponent of the last significand bit of a denormal.
    static constexpr int denormalLsbExponent = 1 - exponentBias - 63;

    constexpr SoftExtended() = default;
    template <std::integral Integer>
    constexpr SoftExtended(Integer value); // NOLINT: exact, so implicit
    constexpr SoftExtended(double value);  // NOLINT: exact, so implicit
    SoftExtended(long double) = delete;
    SoftExtended(float) = delete;

    // The value with exactly these bits, as the x87 unit stores it.
    static constexpr SoftExtended fromBits(std::uint16_t signAndExponent, std::uint64_t significand)
    {
        SoftExtended value;
        value.signAndExponent_ = signAndExponent;
        value.significand_ = significand;
        return value;
    }
    constexpr std::uint16_t signAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }

    constexpr bool isNegative() const { return signAndExponent_ >> 15; }
    constexpr int biasedExponent() const { return signAndExponent_ & maxBiasedExponent; }
    constexpr bool isFinite() const { return biasedExponent() != maxBiasedExponent; }
    constexpr bool isNaN() const { return !isFinite() && significand_ << 1 != 0; }
    constexpr bool isInfinite() const { return !isFinite() && significand_ << 1 == 0; }
    constexpr bool isZero() const { return biasedExponent() == 0 && significand_ == 0; }
    // The exponent of the significand's last bit: a finite value is
    // significand() · 2^lsbExponent() exactly.
    constexpr int lsbExponent() const
    {
        return (biasedExponent() == 0 ? 1 : biasedExponent()) - exponentBias - 63;
    }

    static constexpr SoftExtended infinity(bool negative)
    {
        return fromBits(static_cast<std::uint16_t>(negative << 15 | maxBiasedExponent), std::uint64_t{1} << 63);
    }
    // The x87 unit's answer to an invalid operation: a negative quiet NaN.
    static constexpr SoftExtended invalid() { return fromBits(0xFFFF, std::uint64_t{3} << 62); }

    // Rounds magnitude · 2^lsbExponent to the format. `sticky` says that
    // something nonzero lies below the magnitude's last bit.
    static constexpr SoftExtended rounded(bool negative, int lsbExponent, unsigned __int128 magnitude,
                                          bool sticky = false);

    // Rounded to the nearest double, ties to even.
    explicit constexpr operator double() const;
    // Cut toward zero; the x87 "integer indefinite" INT_MIN when out of range.
    explicit constexpr operator int() const;

    friend constexpr SoftExtended operator-(SoftExtended value)
    {
        value.signAndExponent_ ^= 0x8000;
        return value;
    }
    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return a + -b; }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b);
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);
    friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return (a <=> b) == 0; }

private:
    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

SoftExtended sqrt(SoftExtended value);

namespace softfloat {

using u128 = unsigned __int128;

// std::bit_cast, which not every standard library of the targets has yet.
template <typename To, typename From>
constexpr To bitCast(const From& from)
{
    return __builtin_bit_cast(To, from);
}

constexpr int bitLength(u128 value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// magnitude · 2^lsbExponent (plus a sticky remainder) rounded to the nearest
// `precision`-bit significand, ties to even, no last bit below minLsbExponent.
struct RoundedSignificand {
    std::uint64_t significand; // below 2^precision
    int lsbExponent;
};

constexpr RoundedSignificand roundSignificand(int lsbExponent, u128 magnitude, bool sticky, int precision,
                                              int minLsbExponent)
{
    const int topExponent = lsbExponent + bitLength(magnitude) - 1;
    const int targetLsb = topExponent - (precision - 1) > minLsbExponent ? topExponent - (precision - 1)
                                                                          : minLsbExponent;
    const int shift = targetLsb - lsbExponent;
    if (shift <= 0)
        return {static_cast<std::uint64_t>(magnitude << -shift), targetLsb};
    if (shift > 128)
        return {0, targetLsb}; // less than half of the last place
    u128 kept = shift == 128 ? 0 : magnitude >> shift;
    const u128 dropped = shift == 128 ? magnitude : magnitude - (kept << shift);
    const u128 half = u128{1} << (shift - 1);
    const bool above = dropped > half || (dropped == half && sticky);
    const bool tie = dropped == half && !sticky;
    if (above || (tie && (kept & 1)))
        ++kept;
    int resultLsb = targetLsb;
    if (kept >> precision) {
        kept >>= 1;
        ++resultLsb;
    }
    return {static_cast<std::uint64_t>(kept), resultLsb};
}

constexpr std::uint64_t magnitudeOf(std::integral auto value)
{
    if constexpr (std::is_signed_v<decltype(value)>)
        return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    else
        return static_cast<std::uint64_t>(value);
}

// The significand shifted up until its top bit is set, with its exponent.
struct Normalized {
    std::uint64_t significand;
    int lsbExponent;
};

constexpr Normalized normalized(SoftExtended value)
{
    const int shift = std::countl_zero(value.significand());
    return {value.significand() << shift, value.lsbExponent() - shift};
}

// A NaN operand, made quiet, or the invalid-operation NaN.
constexpr SoftExtended propagatedNaN(SoftExtended a, SoftExtended b)
{
    const SoftExtended nan = a.isNaN() ? a : b;
    return SoftExtended::fromBits(nan.signAndExponent(), nan.significand() | std::uint64_t{1} << 62);
}

} // namespace softfloat

constexpr SoftExtended SoftExtended::rounded(bool negative, int lsbExponent, unsigned __int128 magnitude,
                                             bool sticky)
{
    const auto sign = static_cast<std::uint16_t>(negative << 15);
    if (magnitude == 0) {
        // Only a sticky remainder: far below the smallest denormal.
        return fromBits(sign, 0);
    }
    const softfloat::RoundedSignificand result =
        softfloat::roundSignificand(lsbExponent, magnitude, sticky, 64, denormalLsbExponent);
    if (result.significand >> 63 == 0)
        return fromBits(sign, result.significand); // denormal or zero
    const int biased = result.lsbExponent + 63 + exponentBias;
    if (biased >= maxBiasedExponent)
        return infinity(negative);
    return fromBits(static_cast<std::uint16_t>(sign | biased), result.significand);
}

template <std::integral Integer>
constexpr SoftExtended::SoftExtended(Integer value)
    : SoftExtended(rounded(std::is_signed_v<Integer> && value < 0, 0, softfloat::magnitudeOf(value)))
{
}

constexpr SoftExtended::SoftExtended(double value)
{
    const auto bits = softfloat::bitCast<std::uint64_t>(value);
    const bool negative = bits >> 63;
    const int exponent = static_cast<int>(bits >> 52 & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
        *this = fraction == 0 ? infinity(negative)
                              : fromBits(static_cast<std::uint16_t>(negative << 15 | maxBiasedExponent),
                                         std::uint64_t{1} << 63 | fraction << 11 | std::uint64_t{1} << 62);
        return;
    }
    const std::uint64_t significand = exponent == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    const int lsbExponent = (exponent == 0 ? 1 : exponent) - 1023 - 52;
    *this = rounded(negative, lsbExponent, significand);
}

constexpr SoftExtended::operator double() const
{
    const std::uint64_t sign = std::uint64_t{isNegative()} << 63;
    if (isNaN())
        return softfloat::bitCast<double>(sign | 0x7FF8000000000000 | (significand_ << 1 >> 12));
    if (isInfinite())
        return softfloat::bitCast<double>(sign | 0x7FF0000000000000);
    if (significand_ == 0)
        return softfloat::bitCast<double>(sign);
    const softfloat::RoundedSignificand result =
        softfloat::roundSignificand(lsbExponent(), significand_, false, 53, -1074);
    if (result.significand >> 52 == 0)
        return softfloat::bitCast<double>(sign | result.significand);
    const int biased = result.lsbExponent + 52 + 1023;
    if (biased >= 0x7FF)
        return softfloat::bitCast<double>(sign | 0x7FF0000000000000);
    return softfloat::bitCast<double>(sign | std::uint64_t(biased) << 52 | (result.significand & ((std::uint64_t{1} << 52) - 1)));
}

constexpr SoftExtended::operator int() const
{
    constexpr int indefinite = std::numeric_limits<int>::min();
    if (!isFinite())
        return indefinite;
    // A normal value is 2^31 or more in size from a last bit of 2^-32 up;
    // -2^31 itself is the indefinite value too.
    const int lsb = lsbExponent();
    if (lsb <= -64)
        return 0;
    if (lsb >= -32)
        return indefinite;
    const auto whole = static_cast<int>(significand_ >> -lsb);
    return isNegative() ? -whole : whole;
}

constexpr SoftExtended operator+(SoftExtended a, SoftExtended b)
{
    using softfloat::u128;
    if (!a.isFinite() || !b.isFinite()) {
        if (a.isNaN() || b.isNaN())
            return softfloat::propagatedNaN(a, b);
        if (a.isInfinite() && b.isInfinite() && a.isNegative() != b.isNegative())
            return SoftExtended::invalid();
        return a.isInfinite() ? a : b;
    }
    if (a.significand() == 0 && b.significand() == 0)
        return SoftExtended::fromBits(a.isNegative() && b.isNegative() ? 0x8000 : 0, 0);
    // a is the larger in magnitude.
    if (a.lsbExponent() < b.lsbExponent() ||
        (a.lsbExponent() == b.lsbExponent() && a.significand() < b.significand()))
        std::swap(a, b);
    // 62 spare bits below a's significand: anything of b shifted further only
    // counts as "something below", which is all that the rounding needs.
    constexpr int spare = 62;
    const u128 larger = u128{a.significand()} << spare;
    const int distance = a.lsbExponent() - b.lsbExponent();
    const u128 full = u128{b.significand()} << spare;
    u128 smaller = distance >= 128 ? 0 : full >> distance;
    if (distance >= 128 ? full != 0 : (smaller << distance) != full)
        smaller |= 1;
    const int lsbExponent = a.lsbExponent() - spare;
    if (a.isNegative() == b.isNegative())
        return SoftExtended::rounded(a.isNegative(), lsbExponent, larger + smaller);
    if (larger == smaller)
        return SoftExtended{};
    return SoftExtended::rounded(a.isNegative(), lsbExponent, larger - smaller);
}

constexpr SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    using softfloat::u128;
    const bool negative = a.isNegative() != b.isNegative();
    if (!a.isFinite() || !b.isFinite()) {
        if (a.isNaN() || b.isNaN())
            return softfloat::propagatedNaN(a, b);
        if (a.isZero() || b.isZero())
            return SoftExtended::invalid();
        return SoftExtended::infinity(negative);
    }
    return SoftExtended::rounded(negative, a.lsbExponent() + b.lsbExponent(), u128{a.significand()} * b.significand());
}

constexpr SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    using softfloat::u128;
    const bool negative = a.isNegative() != b.isNegative();
    if (!a.isFinite() || !b.isFinite()) {
        if (a.isNaN() || b.isNaN())
            return softfloat::propagatedNaN(a, b);
        if (a.isInfinite() && b.isInfinite())
            return SoftExtended::invalid();
        return a.isInfinite() ? SoftExtended::infinity(negative) : SoftExtended::fromBits(negative << 15, 0);
    }
    if (b.significand() == 0)
        return a.significand() == 0 ? SoftExtended::invalid() : SoftExtended::infinity(negative);
    if (a.significand() == 0)
        return SoftExtended::fromBits(negative << 15, 0);
    // Both significands in [2^63, 2^64): the quotient of a · 2^64 by b has 64
    // or 65 bits; one more step makes it 65, a bit below the last kept one.
    const softfloat::Normalized x = softfloat::normalized(a);
    const softfloat::Normalized y = softfloat::normalized(b);
    u128 quotient = (u128{x.significand} << 64) / y.significand;
    u128 remainder = (u128{x.significand} << 64) % y.significand;
    int lsbExponent = x.lsbExponent - y.lsbExponent - 64;
    if (quotient >> 64 == 0) {
        remainder <<= 1;
        quotient <<= 1;
        if (remainder >= y.significand) {
            remainder -= y.significand;
            quotient |= 1;
        }
        --lsbExponent;
    }
    return SoftExtended::rounded(negative, lsbExponent, quotient, remainder != 0);
}

constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b)
{
    if (a.isNaN() || b.isNaN())
        return std::partial_ordering::unordered;
    if (a.isZero() && b.isZero())
        return std::partial_ordering::equivalent;
    if (a.isNegative() != b.isNegative())
        return a.isNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
    // Within one sign the encoding orders the magnitudes.
    const auto magnitudeOrder = [](SoftExtended x, SoftExtended y) {
        if (x.biasedExponent() != y.biasedExponent())
            return x.biasedExponent() <=> y.biasedExponent();
        return x.significand() <=> y.significand();
    };
    const std::strong_ordering order = a.isNegative() ? magnitudeOrder(b, a) : magnitudeOrder(a, b);
    return order;
}

} // namespace fringolab
