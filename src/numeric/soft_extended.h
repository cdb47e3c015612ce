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
//
// Nothing here throws, and the functions say so: where exceptions are handled
// outside the processor, as on WebAssembly, a call that might throw from a
// block with destructors takes a detour that costs more than the operation.
class SoftExtended {
public:
    static constexpr int exponentBias = 16383;
    static constexpr int maxBiasedExponent = 0x7FFF;
    // The exponent of the last significand bit of a denormal.
    static constexpr int denormalLsbExponent = 1 - exponentBias - 63;

    constexpr SoftExtended() = default;
    template <std::integral Integer>
    constexpr SoftExtended(Integer value) noexcept; // NOLINT: exact, so implicit
    constexpr SoftExtended(double value) noexcept;  // NOLINT: exact, so implicit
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
    // Finite, not denormal, and with its integer bit set: the common case,
    // which every operation takes on a short path of 64-bit steps.
    constexpr bool isNormal() const
    {
        return biasedExponent() - 1u < maxBiasedExponent - 1u && significand_ >> 63 != 0;
    }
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
                                          bool sticky = false) noexcept;
    // Rounds (high + low / 2^64) · 2^(biasedExponent - exponentBias - 63),
    // high's top bit set. Bit 0 of `low` stands for anything nonzero below it
    // as well, which the rounding to 64 bits cannot tell apart.
    static constexpr SoftExtended roundedWords(bool negative, int biasedExponent, std::uint64_t high,
                                               std::uint64_t low) noexcept;

    // Rounded to the nearest double, ties to even.
    explicit constexpr operator double() const noexcept;
    // Cut toward zero; the x87 "integer indefinite" INT_MIN when out of range.
    explicit constexpr operator int() const noexcept;

    friend constexpr SoftExtended operator-(SoftExtended value) noexcept
    {
        value.signAndExponent_ ^= 0x8000;
        return value;
    }
    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) noexcept;
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) noexcept { return a + -b; }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) noexcept;
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) noexcept;
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) noexcept;
    friend constexpr bool operator==(SoftExtended a, SoftExtended b) noexcept { return (a <=> b) == 0; }

private:
    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

SoftExtended sqrt(SoftExtended value) noexcept;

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

// 128-bit intermediate results as two 64-bit words. The operations' short
// paths use these rather than unsigned __int128, whose shifts, products and
// quotients are library calls on WebAssembly and other 32-bit targets.
struct Words {
    std::uint64_t high;
    std::uint64_t low;
};

// a · b from four 32 × 32 → 64-bit products.
constexpr Words productByHalves(std::uint64_t a, std::uint64_t b)
{
    constexpr std::uint64_t lowHalf = 0xFFFFFFFF;
    const std::uint64_t a1 = a >> 32, a0 = a & lowHalf;
    const std::uint64_t b1 = b >> 32, b0 = b & lowHalf;
    const std::uint64_t p00 = a0 * b0;
    const std::uint64_t p01 = a0 * b1;
    const std::uint64_t p10 = a1 * b0;
    const std::uint64_t p11 = a1 * b1;
    // Below 3 · 2^32: no carry is lost.
    const std::uint64_t middle = (p00 >> 32) + (p01 & lowHalf) + (p10 & lowHalf);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | (p00 & lowHalf)};
}

// a · b, with the processor's own 64 × 64 → 128-bit product where it has one.
constexpr Words product(std::uint64_t a, std::uint64_t b)
{
#if defined(__x86_64__) || defined(__aarch64__)
    const u128 p = u128{a} * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    return productByHalves(a, b);
#endif
}

struct QuotientRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// (high · 2^64 + low) / divisor for high < divisor and a divisor with its top
// bit set, so that the quotient fits 64 bits: long division in two 32-bit
// digits, each estimated from the divisor's top half and corrected at most
// twice (Knuth's algorithm D).
constexpr QuotientRemainder quotientOfWords(std::uint64_t high, std::uint64_t low, std::uint64_t divisor)
{
    constexpr std::uint64_t base = std::uint64_t{1} << 32;
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & (base - 1);
    const auto digit = [&](std::uint64_t top, std::uint64_t next) {
        std::uint64_t q = top / divisorHigh;
        std::uint64_t rest = top - q * divisorHigh;
        while (q >= base || q * divisorLow > (rest << 32 | next)) {
            --q;
            rest += divisorHigh;
            if (rest >= base)
                break;
        }
        return q;
    };
    const std::uint64_t q1 = digit(high, low >> 32);
    const std::uint64_t partial = (high << 32 | low >> 32) - q1 * divisor;
    const std::uint64_t q0 = digit(partial, low & (base - 1));
    const std::uint64_t remainder = (partial << 32 | (low & (base - 1))) - q0 * divisor;
    return {q1 << 32 | q0, remainder};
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
                                             bool sticky) noexcept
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

constexpr SoftExtended SoftExtended::roundedWords(bool negative, int biasedExponent, std::uint64_t high,
                                                  std::uint64_t low) noexcept
{
    if (biasedExponent < 1 || biasedExponent >= maxBiasedExponent)
        return rounded(negative, biasedExponent - exponentBias - 127,
                       softfloat::u128{high} << 64 | low); // denormal or infinite
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    if (low > half || (low == half && (high & 1))) {
        if (++high == 0) {
            high = half;
            if (++biasedExponent == maxBiasedExponent)
                return infinity(negative);
        }
    }
    return fromBits(static_cast<std::uint16_t>(negative << 15 | biasedExponent), high);
}

// Every integer of up to 64 bits has an exact extended value.
template <std::integral Integer>
constexpr SoftExtended::SoftExtended(Integer value) noexcept
{
    const std::uint64_t magnitude = softfloat::magnitudeOf(value);
    if (magnitude == 0)
        return;
    const int shift = std::countl_zero(magnitude);
    const bool negative = std::is_signed_v<Integer> && value < 0;
    *this = fromBits(static_cast<std::uint16_t>(negative << 15 | (exponentBias + 63 - shift)), magnitude << shift);
}

constexpr SoftExtended::SoftExtended(double value) noexcept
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
    // Every double, denormals too, is a normal extended value (or zero).
    const std::uint64_t significand = exponent == 0 ? fraction : fraction | std::uint64_t{1} << 52;
    if (significand == 0) {
        *this = fromBits(static_cast<std::uint16_t>(negative << 15), 0);
        return;
    }
    const int shift = std::countl_zero(significand);
    const int topExponent = (exponent == 0 ? 1 : exponent) - 1023 - 52 + 63 - shift;
    *this = fromBits(static_cast<std::uint16_t>(negative << 15 | (topExponent + exponentBias)), significand << shift);
}

constexpr SoftExtended::operator double() const noexcept
{
    const std::uint64_t sign = std::uint64_t{isNegative()} << 63;
    if (isNaN())
        return softfloat::bitCast<double>(sign | 0x7FF8000000000000 | (significand_ << 1 >> 12));
    if (isInfinite())
        return softfloat::bitCast<double>(sign | 0x7FF0000000000000);
    if (significand_ == 0)
        return softfloat::bitCast<double>(sign);
    const int doubleExponent = biasedExponent() - exponentBias + 1023;
    if (isNormal() && doubleExponent >= 1 && doubleExponent < 0x7FF) {
        // 53 of the 64 bits, rounded by the 11 below; a carry out of the top
        // moves into the exponent field, and from the largest into infinity.
        constexpr std::uint64_t half = std::uint64_t{1} << 10;
        const std::uint64_t kept = significand_ >> 11;
        const std::uint64_t dropped = significand_ & (2 * half - 1);
        const std::uint64_t roundedUp = dropped > half || (dropped == half && (kept & 1)) ? 1 : 0;
        return softfloat::bitCast<double>(
            (sign | std::uint64_t(doubleExponent) << 52 | (kept & ((std::uint64_t{1} << 52) - 1))) + roundedUp);
    }
    const softfloat::RoundedSignificand result =
        softfloat::roundSignificand(lsbExponent(), significand_, false, 53, -1074);
    if (result.significand >> 52 == 0)
        return softfloat::bitCast<double>(sign | result.significand);
    const int biased = result.lsbExponent + 52 + 1023;
    if (biased >= 0x7FF)
        return softfloat::bitCast<double>(sign | 0x7FF0000000000000);
    return softfloat::bitCast<double>(sign | std::uint64_t(biased) << 52 |
                                      (result.significand & ((std::uint64_t{1} << 52) - 1)));
}

constexpr SoftExtended::operator int() const noexcept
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

namespace softfloat {

// The operations for any operands: NaNs, infinities, zeros, denormals.
constexpr SoftExtended anySum(SoftExtended a, SoftExtended b) noexcept
{
    if (!a.isFinite() || !b.isFinite()) {
        if (a.isNaN() || b.isNaN())
            return propagatedNaN(a, b);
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

constexpr SoftExtended anyProduct(SoftExtended a, SoftExtended b) noexcept
{
    const bool negative = a.isNegative() != b.isNegative();
    if (!a.isFinite() || !b.isFinite()) {
        if (a.isNaN() || b.isNaN())
            return propagatedNaN(a, b);
        if (a.isZero() || b.isZero())
            return SoftExtended::invalid();
        return SoftExtended::infinity(negative);
    }
    return SoftExtended::rounded(negative, a.lsbExponent() + b.lsbExponent(), u128{a.significand()} * b.significand());
}

constexpr SoftExtended anyQuotient(SoftExtended a, SoftExtended b) noexcept
{
    const bool negative = a.isNegative() != b.isNegative();
    if (!a.isFinite() || !b.isFinite()) {
        if (a.isNaN() || b.isNaN())
            return propagatedNaN(a, b);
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
    const Normalized x = normalized(a);
    const Normalized y = normalized(b);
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

} // namespace softfloat

// Both operands normal: the aligned sum or difference in two words, the
// smaller operand's bits beyond them folded into the lowest bit, which keeps
// the rounding right with 62 bits to spare.
constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) noexcept
{
    if (!a.isNormal() || !b.isNormal())
        return softfloat::anySum(a, b);
    // a is the larger in magnitude.
    if (a.biasedExponent() < b.biasedExponent() ||
        (a.biasedExponent() == b.biasedExponent() && a.significand() < b.significand()))
        std::swap(a, b);
    const int distance = a.biasedExponent() - b.biasedExponent();
    const std::uint64_t y = b.significand();
    std::uint64_t yHigh = 0;
    std::uint64_t yLow = 0;
    if (distance == 0) {
        yHigh = y;
    } else if (distance < 64) {
        yHigh = y >> distance;
        yLow = y << (64 - distance);
    } else if (distance < 128) {
        yLow = y >> (distance - 64);
        if (distance > 64 && y << (128 - distance) != 0)
            yLow |= 1;
    } else {
        yLow = 1;
    }
    const std::uint64_t x = a.significand();
    int exponent = a.biasedExponent();
    if (a.isNegative() == b.isNegative()) {
        std::uint64_t high = x + yHigh;
        std::uint64_t low = yLow;
        if (high < x) {
            // The carry: one bit more on top.
            low = low >> 1 | high << 63 | (low & 1);
            high = high >> 1 | std::uint64_t{1} << 63;
            ++exponent;
        }
        return SoftExtended::roundedWords(a.isNegative(), exponent, high, low);
    }
    const std::uint64_t low = 0 - yLow;
    std::uint64_t high = x - yHigh - (yLow != 0 ? 1 : 0);
    if (high == 0) {
        // Only when the operands are within one place of each other: the
        // difference is exact in the low word.
        if (low == 0)
            return SoftExtended{};
        const int shift = std::countl_zero(low);
        return SoftExtended::roundedWords(a.isNegative(), exponent - 64 - shift, low << shift, 0);
    }
    const int shift = std::countl_zero(high);
    if (shift != 0)
        high = high << shift | low >> (64 - shift);
    return SoftExtended::roundedWords(a.isNegative(), exponent - shift, high, low << shift);
}

constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) noexcept
{
    if (!a.isNormal() || !b.isNormal())
        return softfloat::anyProduct(a, b);
    const bool negative = a.isNegative() != b.isNegative();
    // Both significands in [2^63, 2^64): the product is in [2^126, 2^128).
    softfloat::Words p = softfloat::product(a.significand(), b.significand());
    int exponent = a.biasedExponent() + b.biasedExponent() - SoftExtended::exponentBias + 1;
    if (p.high >> 63 == 0) {
        p = {p.high << 1 | p.low >> 63, p.low << 1};
        --exponent;
    }
    return SoftExtended::roundedWords(negative, exponent, p.high, p.low);
}

constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) noexcept
{
    if (!a.isNormal() || !b.isNormal())
        return softfloat::anyQuotient(a, b);
    const bool negative = a.isNegative() != b.isNegative();
    const std::uint64_t x = a.significand();
    const std::uint64_t y = b.significand();
    const int exponent = a.biasedExponent() - b.biasedExponent() + SoftExtended::exponentBias;
    // A power of two (halving, above all) only moves the exponent.
    if (y == std::uint64_t{1} << 63)
        return SoftExtended::roundedWords(negative, exponent, x, 0);
    if (x < y) {
        // x · 2^64 / y in [2^63, 2^64); of the rest r / y only whether it
        // is at, above or below a half counts.
        const softfloat::QuotientRemainder q = softfloat::quotientOfWords(x, 0, y);
        const bool halfOrMore = q.remainder >= y - q.remainder;
        const bool beyondHalf = halfOrMore ? q.remainder != y - q.remainder : q.remainder != 0;
        const std::uint64_t low = (halfOrMore ? std::uint64_t{1} << 63 : 0) | (beyondHalf ? 1 : 0);
        return SoftExtended::roundedWords(negative, exponent - 1, q.quotient, low);
    }
    // x / y in [1, 2): 1 and then (x - y) · 2^64 / y, shifted down a place.
    const softfloat::QuotientRemainder q = softfloat::quotientOfWords(x - y, 0, y);
    const std::uint64_t high = std::uint64_t{1} << 63 | q.quotient >> 1;
    const std::uint64_t low = q.quotient << 63 | (q.remainder != 0 ? 1 : 0);
    return SoftExtended::roundedWords(negative, exponent, high, low);
}

constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) noexcept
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
