#include "numeric/soft_extended_math.h"

#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

namespace fringolab {

namespace {

using softfloat::u128;
using softfloat::Words;

// Two-word arithmetic in 64-bit steps, which every target does without a
// library call.
constexpr bool isZero(Words a)
{
    return (a.high | a.low) == 0;
}

constexpr bool lessThan(Words a, Words b)
{
    return a.high < b.high || (a.high == b.high && a.low < b.low);
}

constexpr Words sum(Words a, Words b)
{
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

constexpr Words difference(Words a, Words b)
{
    return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

constexpr Words shiftedLeft(Words a, int shift)
{
    if (shift == 0)
        return a;
    if (shift >= 64)
        return {a.low << (shift - 64), 0};
    return {a.high << shift | a.low >> (64 - shift), a.low << shift};
}

constexpr Words shiftedRight(Words a, int shift)
{
    if (shift == 0)
        return a;
    if (shift >= 128)
        return {0, 0};
    if (shift >= 64)
        return {0, a.high >> (shift - 64)};
    return {a.high >> shift, a.low >> shift | a.high << (64 - shift)};
}

constexpr int leadingZeroCount(Words a)
{
    return a.high != 0 ? std::countl_zero(a.high) : 64 + std::countl_zero(a.low);
}

// A working value with a 128-bit significand: significand · 2^lsbExponent,
// the significand's top bit set unless it is zero. Operations cut rather than
// round; each loses less than 2^-126 of its result.
struct Wide {
    bool negative = false;
    int lsbExponent = 0;
    Words significand{0, 0};
};

Wide normalizedWide(bool negative, int lsbExponent, Words significand)
{
    if (isZero(significand))
        return {negative, 0, {0, 0}};
    const int shift = leadingZeroCount(significand);
    return {negative, lsbExponent - shift, shiftedLeft(significand, shift)};
}

Wide wideOf(SoftExtended x)
{
    return normalizedWide(x.isNegative(), x.lsbExponent() - 64, {x.significand(), 0});
}

Wide wideOf(double x)
{
    return wideOf(SoftExtended(x));
}

SoftExtended rounded(const Wide& w)
{
    if (isZero(w.significand))
        return SoftExtended::fromBits(static_cast<std::uint16_t>(w.negative << 15), 0);
    return SoftExtended::roundedWords(w.negative, w.lsbExponent + 127 + SoftExtended::exponentBias,
                                      w.significand.high, w.significand.low);
}

double approximately(const Wide& w)
{
    return static_cast<double>(rounded(w));
}

Wide operator-(Wide w)
{
    w.negative = !w.negative;
    return w;
}

Wide scaledByPowerOfTwo(Wide w, int exponent)
{
    w.lsbExponent += exponent;
    return w;
}

// The top 128 bits of a 256-bit product, and the 64 below them.
struct ProductTop {
    Words high;
    std::uint64_t next;
};

ProductTop productTop(Words a, Words b)
{
    const Words low = softfloat::product(a.low, b.low);
    const Words cross1 = softfloat::product(a.low, b.high);
    const Words cross2 = softfloat::product(a.high, b.low);
    const Words middle = sum(sum({0, low.high}, {0, cross1.low}), {0, cross2.low});
    return {sum(sum(softfloat::product(a.high, b.high), {0, cross1.high}), sum({0, cross2.high}, {0, middle.high})),
            middle.low};
}

Wide operator*(const Wide& a, const Wide& b)
{
    return normalizedWide(a.negative != b.negative, a.lsbExponent + b.lsbExponent + 128,
                          productTop(a.significand, b.significand).high);
}

Wide operator+(Wide a, Wide b)
{
    if (isZero(b.significand))
        return a;
    if (isZero(a.significand))
        return b;
    if (a.lsbExponent < b.lsbExponent || (a.lsbExponent == b.lsbExponent && lessThan(a.significand, b.significand)))
        std::swap(a, b);
    // One bit of headroom for the carry.
    const Words larger = shiftedRight(a.significand, 1);
    const int distance = a.lsbExponent - b.lsbExponent + 1;
    const Words smaller = shiftedRight(b.significand, distance);
    const Words total = a.negative == b.negative ? sum(larger, smaller) : difference(larger, smaller);
    return normalizedWide(a.negative, a.lsbExponent + 1, total);
}

Wide operator-(const Wide& a, const Wide& b)
{
    return a + -b;
}

Wide dividedBy(const Wide& w, std::uint64_t divisor)
{
    // The quotient to 192 bits, of which the top 128 are kept.
    const u128 dividend = u128{w.significand.high} << 64 | w.significand.low;
    const u128 high = dividend / divisor;
    const u128 low = (dividend % divisor << 64) / divisor;
    const int shift = 128 - softfloat::bitLength(high);
    const u128 significand = shift == 0 ? high : high << shift | low >> (64 - shift);
    return {w.negative, w.lsbExponent - shift,
            {static_cast<std::uint64_t>(significand >> 64), static_cast<std::uint64_t>(significand)}};
}

// The significand alone as a double in [1, 2), and the power of two it
// leaves out, so that estimates work for any exponent.
struct Estimate {
    double leading;
    int exponent;
};

Estimate estimate(const Wide& w)
{
    return {approximately({false, -127, w.significand}), w.lsbExponent + 127};
}

// 1/w by Newton's iteration from a double estimate: 53, 106, then all bits.
Wide reciprocal(const Wide& w)
{
    const Wide two = wideOf(2.0);
    const Estimate start = estimate(w);
    Wide inverse = scaledByPowerOfTwo(wideOf(1.0 / start.leading), -start.exponent);
    inverse.negative = w.negative;
    for (int step = 0; step < 2; ++step)
        inverse = inverse * (two - w * inverse);
    return inverse;
}

// sqrt w for w > 0 as w times 1/sqrt w, which Newton's iteration finds
// without a division.
Wide squareRoot(const Wide& w)
{
    const Wide three = wideOf(3.0);
    const Estimate start = estimate(w);
    const int even = start.exponent & ~1;
    Wide inverse = scaledByPowerOfTwo(wideOf(1.0 / std::sqrt(std::ldexp(start.leading, start.exponent - even))),
                                      -even / 2);
    for (int step = 0; step < 2; ++step)
        inverse = scaledByPowerOfTwo(inverse * (three - w * inverse * inverse), -1);
    return w * inverse;
}

// A number below 4 in size with 126 bits after the point, as a sign and a
// magnitude. The series are summed in it: every step of Horner's rule is one
// product cut to 126 bits and one addition, with no alignment and no
// normalization. Its absolute precision is as good as a wide value's relative
// one for the sums near 1 that it holds; where a result needs relative
// precision, sin r for small r, the caller multiplies by r in wide precision.
struct Fixed {
    bool negative = false;
    Words magnitude{0, 0};
};

constexpr int fixedPointBits = 126;

// |w| < 4: its last bit is worth 2^-126 or less, unless it is zero.
Fixed fixedOf(const Wide& w)
{
    if (isZero(w.significand))
        return {w.negative, {0, 0}};
    return {w.negative, shiftedRight(w.significand, -fixedPointBits - w.lsbExponent)};
}

Wide wideOf(const Fixed& f)
{
    return normalizedWide(f.negative, -fixedPointBits, f.magnitude);
}

Fixed operator+(const Fixed& a, const Fixed& b)
{
    if (a.negative == b.negative)
        return {a.negative, sum(a.magnitude, b.magnitude)};
    if (lessThan(a.magnitude, b.magnitude))
        return {b.negative, difference(b.magnitude, a.magnitude)};
    return {a.negative, difference(a.magnitude, b.magnitude)};
}

Fixed operator*(const Fixed& a, const Fixed& b)
{
    // Bits 126 to 253 of the 256-bit product.
    const ProductTop p = productTop(a.magnitude, b.magnitude);
    return {a.negative != b.negative,
            {p.high.high << 2 | p.high.low >> 62, p.high.low << 2 | p.next >> 62}};
}

// Sum of coefficients[n] · x^n by Horner's rule.
template <std::size_t N>
Fixed polynomial(const std::array<Fixed, N>& coefficients, const Fixed& x)
{
    Fixed total = coefficients[N - 1];
    for (std::size_t n = N - 1; n-- > 0;)
        total = coefficients[n] + x * total;
    return total;
}

// 1/n! for n below N.
template <std::size_t N>
std::array<Wide, N> inverseFactorials()
{
    std::array<Wide, N> values;
    values[0] = wideOf(1.0);
    for (std::size_t n = 1; n < N; ++n)
        values[n] = dividedBy(values[n - 1], n);
    return values;
}

// The terms in the given order, each with the sign that `negative` gives it.
template <std::size_t N>
std::array<Fixed, N> fixedSeries(const auto& term, const auto& negative)
{
    std::array<Fixed, N> coefficients;
    for (std::size_t n = 0; n < N; ++n) {
        const Wide value = term(n);
        coefficients[n] = fixedOf(negative(n) ? -value : value);
    }
    return coefficients;
}

// pi/2 and ln 2, cut after 128 bits.
const Wide halfPi{false, -127, {0xc90fdaa22168c234, 0xc4c6628b80dc1cd1}};
const Wide ln2{false, -128, {0xb17217f7d1cf79ab, 0xc9e3b39803f2f6af}};

// The Taylor series in r^2 of sin r / r and of cos r, enough terms for
// |r| <= pi/4: the first left out is below 2^-130.
struct SineCosineSeries {
    std::array<Fixed, 17> sine;
    std::array<Fixed, 18> cosine;
};

const SineCosineSeries& sineCosineSeries()
{
    static const SineCosineSeries series = [] {
        const std::array<Wide, 36> inverse = inverseFactorials<36>();
        const auto odd = [](std::size_t n) { return n % 2 != 0; };
        return SineCosineSeries{
            fixedSeries<17>([&](std::size_t n) { return inverse[2 * n + 1]; }, odd),
            fixedSeries<18>([&](std::size_t n) { return inverse[2 * n]; }, odd)};
    }();
    return series;
}

Wide sineNearZero(const Wide& r)
{
    return r * wideOf(polynomial(sineCosineSeries().sine, fixedOf(r * r)));
}

Wide cosineNearZero(const Wide& r)
{
    return wideOf(polynomial(sineCosineSeries().cosine, fixedOf(r * r)));
}

// 64 bits of 2/pi from bit `first` on, bit 1 being worth 1/2; the bits at and
// before the point are zero.
std::uint64_t twoOverPiBits(int first)
{
    if (first <= -63)
        return 0;
    if (first <= 0)
        return twoOverPiBits(1) >> (1 - first);
    const int index = (first - 1) / 64;
    const int offset = (first - 1) % 64;
    const std::uint64_t high = softfloat::twoOverPiWords[index] << offset;
    return offset == 0 ? high : high | softfloat::twoOverPiWords[index + 1] >> (64 - offset);
}

// |x| = (quadrant + f) · pi/2 with |f| <= 1/2; r = f · pi/2.
struct Reduced {
    int quadrant; // modulo 4
    Wide r;
};

// x · 2/pi is formed exactly enough from a 384-bit window of 2/pi: the bits
// before it only add multiples of 4, those after it less than 2^-257. Even
// the extended number closest to a multiple of pi/2 keeps well over 128 good
// bits of f that way.
Reduced reduced(SoftExtended x)
{
    if (static_cast<double>(x) <= 0.78 && static_cast<double>(x) >= -0.78)
        return {0, normalizedWide(false, x.lsbExponent() - 64, {x.significand(), 0})};
    const softfloat::Normalized m = softfloat::normalized(x);
    // x = m · 2^q, and window bit 0 (worth 2^-(q-63)) makes the product's
    // binary point fall between words 1 and 2.
    const int first = m.lsbExponent - 63;
    std::array<std::uint64_t, 6> window;
    for (int i = 0; i < 6; ++i)
        window[i] = twoOverPiBits(first + 64 * i);
    std::array<std::uint64_t, 7> product;
    std::uint64_t carry = 0;
    for (int i = 5; i >= 0; --i) {
        const Words term = sum(softfloat::product(m.significand, window[i]), {0, carry});
        product[i + 1] = term.low;
        carry = term.high;
    }
    int quadrant = static_cast<int>(product[1] & 3);
    std::array<std::uint64_t, 5> fraction{product[2], product[3], product[4], product[5], product[6]};
    bool negative = false;
    if (fraction[0] >> 63) {
        // f = fraction - 1: negate the 320-bit number.
        ++quadrant;
        negative = true;
        bool borrow = false;
        for (int i = 4; i >= 0; --i) {
            const std::uint64_t word = fraction[i];
            fraction[i] = 0 - word - borrow;
            borrow = borrow || word != 0;
        }
    }
    int leadingZeros = 0;
    int word = 0;
    while (word < 5 && fraction[word] == 0) {
        ++word;
        leadingZeros += 64;
    }
    if (word == 5)
        return {quadrant & 3, Wide{}};
    const auto at = [&](int i) { return i < 5 ? fraction[i] : std::uint64_t{0}; };
    const int shift = std::countl_zero(fraction[word]);
    leadingZeros += shift;
    // 192 bits from the first set one, of which the top 128 are used.
    const Words high{at(word), at(word + 1)};
    const std::uint64_t next = at(word + 2);
    const Words significand = shift == 0 ? high : sum(shiftedLeft(high, shift), {0, next >> (64 - shift)});
    const Wide f{negative, -leadingZeros - 128, significand};
    return {quadrant & 3, f * halfPi};
}

// The sine (or cosine) of |x| by the reduced argument.
Wide sineOfMagnitude(SoftExtended magnitude, bool cosine)
{
    const Reduced reduction = reduced(magnitude);
    const int quadrant = (reduction.quadrant + (cosine ? 1 : 0)) & 3;
    const Wide value = quadrant % 2 == 0 ? sineNearZero(reduction.r) : cosineNearZero(reduction.r);
    return quadrant >= 2 ? -value : value;
}

SoftExtended magnitudeOf(SoftExtended x)
{
    return x.isNegative() ? -x : x;
}

// Below 2^-33 in size, sin x, atan x and x differ by less than a quarter of
// x's last place: they round to x.
bool roundsToItself(SoftExtended x)
{
    return x.biasedExponent() < SoftExtended::exponentBias - 33;
}

// atan t for t in [0, tan(pi/32)], where 20 terms of the series leave out
// less than 2^-130.
Wide arctangentNearZero(const Wide& t)
{
    static const std::array<Fixed, 20> series = fixedSeries<20>(
        [](std::size_t n) { return dividedBy(wideOf(1.0), 2 * n + 1); }, [](std::size_t n) { return n % 2 != 0; });
    return t * wideOf(polynomial(series, fixedOf(t * t)));
}

// The series of e^r, enough terms for |r| <= ln 2 / 2 (the first left out is
// below 2^-130), and e^(j/32) for every j that reduces such an r to 1/64 or
// less, where 15 terms are enough.
struct ExponentialTable {
    static constexpr int largestStep = 11;
    std::array<Wide, 2 * largestStep + 1> powers;
    std::array<Fixed, 15> shortSeries;
};

const ExponentialTable& exponentialTable()
{
    static const ExponentialTable table = [] {
        const std::array<Wide, 28> inverse = inverseFactorials<28>();
        const auto positive = [](std::size_t) { return false; };
        const std::array<Fixed, 28> series = fixedSeries<28>([&](std::size_t n) { return inverse[n]; }, positive);
        ExponentialTable t;
        for (int j = -ExponentialTable::largestStep; j <= ExponentialTable::largestStep; ++j)
            t.powers[j + ExponentialTable::largestStep] = wideOf(polynomial(series, fixedOf(wideOf(j / 32.0))));
        t.shortSeries = fixedSeries<15>([&](std::size_t n) { return inverse[n]; }, positive);
        return t;
    }();
    return table;
}

} // namespace

SoftExtended sqrt(SoftExtended value) noexcept
{
    if (value.isNaN())
        return softfloat::propagatedNaN(value, value);
    if (value.isZero())
        return value;
    if (value.isNegative())
        return SoftExtended::invalid();
    if (value.isInfinite())
        return value;
    // value = n · 2^(2e) with n in [2^126, 2^128), in two words; the root of
    // n has 64 bits, and n - root^2 tells whether the rest is above a half.
    // It is never exactly a half.
    const softfloat::Normalized m = softfloat::normalized(value);
    const bool oddExponent = (m.lsbExponent - 63) % 2 != 0;
    const softfloat::Words n = oddExponent ? softfloat::Words{m.significand, 0}
                                           : softfloat::Words{m.significand >> 1, m.significand << 63};
    const int halfExponent = (m.lsbExponent - (oddExponent ? 64 : 63)) / 2;
    // n - r^2, a sign and a size.
    struct Excess {
        bool negative;
        softfloat::Words size;
    };
    const auto excess = [&](std::uint64_t r) {
        const softfloat::Words square = softfloat::product(r, r);
        if (square.high > n.high || (square.high == n.high && square.low > n.low))
            return Excess{true, {square.high - n.high - (square.low < n.low), square.low - n.low}};
        return Excess{false, {n.high - square.high - (n.low < square.low), n.low - square.low}};
    };
    // A double estimate within 2^12 of the root, and one step of Newton's
    // iteration on it within 1.
    const double estimate = std::sqrt(static_cast<double>(n.high) * 0x1p64 + static_cast<double>(n.low));
    std::uint64_t root = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    Excess remainder = excess(root);
    const double step = (static_cast<double>(remainder.size.high) * 0x1p64 + static_cast<double>(remainder.size.low)) /
                        (2.0 * static_cast<double>(root));
    // Rounded to the nearest whole step; it is below 2^13.
    const auto whole = static_cast<std::uint64_t>(step + 0.5);
    root = remainder.negative ? root - whole : (root > ~whole ? ~std::uint64_t{0} : root + whole);
    remainder = excess(root);
    while (remainder.negative) {
        --root;
        remainder = excess(root);
    }
    // Up while (root + 1)^2 <= n, that is while n - root^2 >= 2 root + 1.
    const auto nextFits = [&] {
        const softfloat::Words twiceRootAndOne{root >> 63, 2 * root + 1};
        return remainder.size.high > twiceRootAndOne.high ||
               (remainder.size.high == twiceRootAndOne.high && remainder.size.low >= twiceRootAndOne.low);
    };
    while (root != ~std::uint64_t{0} && nextFits()) {
        ++root;
        remainder = excess(root);
    }
    const bool aboveHalf = remainder.size.high != 0 || remainder.size.low > root;
    const bool inexact = (remainder.size.high | remainder.size.low) != 0;
    const std::uint64_t rest = (aboveHalf ? std::uint64_t{1} << 63 : 0) | (inexact ? 1 : 0);
    return SoftExtended::roundedWords(false, halfExponent + SoftExtended::exponentBias + 63, root, rest);
}

SoftExtended sin(SoftExtended x) noexcept
{
    if (!x.isFinite())
        return x.isNaN() ? softfloat::propagatedNaN(x, x) : SoftExtended::invalid();
    if (roundsToItself(x))
        return x;
    const Wide value = sineOfMagnitude(magnitudeOf(x), false);
    return rounded(x.isNegative() ? -value : value);
}

SoftExtended cos(SoftExtended x) noexcept
{
    if (!x.isFinite())
        return x.isNaN() ? softfloat::propagatedNaN(x, x) : SoftExtended::invalid();
    return rounded(sineOfMagnitude(magnitudeOf(x), true));
}

SoftExtended atan(SoftExtended x) noexcept
{
    if (x.isNaN())
        return softfloat::propagatedNaN(x, x);
    if (roundsToItself(x))
        return x;
    // Beyond 2^70, atan x is pi/2 less under 2^-70: the same to the last place.
    if (x.biasedExponent() > SoftExtended::exponentBias + 70)
        return rounded(x.isNegative() ? -halfPi : halfPi);
    // atan t = pi/2 - atan(1/t), and atan t = 2 atan(t / (1 + sqrt(1 + t^2))),
    // three times, bring t into [0, tan(pi/32)].
    const SoftExtended magnitude = magnitudeOf(x);
    const bool inverted = magnitude > SoftExtended(1);
    Wide t = inverted ? reciprocal(wideOf(magnitude)) : wideOf(magnitude);
    const Wide one = wideOf(1.0);
    for (int halving = 0; halving < 3; ++halving)
        t = t * reciprocal(one + squareRoot(one + t * t));
    Wide angle = scaledByPowerOfTwo(arctangentNearZero(t), 3);
    if (inverted)
        angle = halfPi - angle;
    return rounded(x.isNegative() ? -angle : angle);
}

SoftExtended exp(SoftExtended x) noexcept
{
    if (x.isNaN())
        return softfloat::propagatedNaN(x, x);
    if (x.isInfinite())
        return x.isNegative() ? SoftExtended{} : x;
    // e^x is 1 to the last place below 2^-66, infinite above 11357.3 and
    // below half the smallest denormal under -11399.5.
    if (x.biasedExponent() < SoftExtended::exponentBias - 66)
        return SoftExtended(1);
    if (x > SoftExtended(11400))
        return SoftExtended::infinity(false);
    if (x < SoftExtended(-11500))
        return SoftExtended{};
    // e^x = 2^k e^(j/32) e^s with |j| <= 11 and |s| <= 1/64 (and a hair); s is
    // within 2^-113 of exact, as k ln 2 is.
    const int k = static_cast<int>(std::round(static_cast<double>(x) / std::numbers::ln2));
    const Wide r = wideOf(x) - wideOf(static_cast<double>(k)) * ln2;
    const int j = static_cast<int>(std::round(approximately(r) * 32));
    const Wide s = r - wideOf(j / 32.0);
    const ExponentialTable& table = exponentialTable();
    const Wide power = table.powers[j + ExponentialTable::largestStep] *
                       wideOf(polynomial(table.shortSeries, fixedOf(s)));
    return rounded(scaledByPowerOfTwo(power, k));
}

} // namespace fringolab
