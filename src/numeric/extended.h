#pragma once

#include "numeric/extended_literal.h"

#include <cmath>
#include <cstdint>
#include <optional>

// The physics runs in x87 extended precision: the fringe positions, ring
// outlines and ruler ticks are only right to the pixel with a 64-bit
// significand, rounded after every operation. Where long double is that
// format it is used as it is; elsewhere (or when FRINGOLAB_PORTABLE_EXTENDED
// asks for it) the program's own SoftExtended gives the same results bit for
// bit.
#if FRINGOLAB_PORTABLE_EXTENDED || __LDBL_MANT_DIG__ != 64
#define FRINGOLAB_SOFT_EXTENDED 1
#include "numeric/soft_extended_math.h"
#else
#define FRINGOLAB_SOFT_EXTENDED 0
#endif

namespace fringolab {

#if FRINGOLAB_SOFT_EXTENDED
using Extended = SoftExtended;
#else
using Extended = long double;
#endif

// An extended literal, exact by construction: 0xc.90fdaa22168c235p-2_ext.
consteval Extended operator""_ext(const char* text)
{
    const ExtendedLiteral literal = parseExtendedLiteral(text);
    Extended value = static_cast<Extended>(literal.significand);
    for (int i = 0; i < literal.exponent; ++i)
        value = value * 2;
    for (int i = 0; i > literal.exponent; --i)
        value = value / 2;
    return value;
}

// The elementary functions in extended precision, whichever type that is.
namespace extended {

// π and 1/π rounded to the extended significand.
inline constexpr Extended pi = 0xc.90fdaa22168c235p-2_ext;
inline constexpr Extended inversePi = 0xa.2f9836e4e44152ap-5_ext;

#if FRINGOLAB_SOFT_EXTENDED
inline Extended sin(Extended x) { return fringolab::sin(x); }
inline Extended cos(Extended x) { return fringolab::cos(x); }
inline Extended atan(Extended x) { return fringolab::atan(x); }
inline Extended exp(Extended x) { return fringolab::exp(x); }
inline Extended sqrt(Extended x) { return fringolab::sqrt(x); }
inline Extended abs(Extended x) { return x.isNegative() ? -x : x; }
inline bool signbit(Extended x) { return x.isNegative(); }
#else
inline Extended sin(Extended x) { return std::sin(x); }
inline Extended cos(Extended x) { return std::cos(x); }
inline Extended atan(Extended x) { return std::atan(x); }
inline Extended exp(Extended x) { return std::exp(x); }
inline Extended sqrt(Extended x) { return std::sqrt(x); }
inline Extended abs(Extended x) { return std::fabs(x); }
inline bool signbit(Extended x) { return std::signbit(x); }
#endif

// The magnitude of a finite value as significand · 2^exponent, exactly.
struct Parts {
    std::uint64_t significand;
    int exponent;
};
Parts parts(Extended x);

} // namespace extended

// Every conversion from a real number to a pixel or a level cuts toward zero.
inline int truncToward0(Extended value)
{
    return static_cast<int>(value);
}

// The integer part of a non-negative value from a double approximation of it
// that is off by less than `margin`: given only when every value that close
// has the same integer part, so that it equals the integer part of the exact
// value. Near an integer the caller has to compute the exact value instead.
inline std::optional<int> truncWhenClear(double approximation, double margin)
{
    const double whole = std::floor(approximation);
    if (approximation - whole > margin && whole + 1.0 - approximation > margin)
        return static_cast<int>(whole);
    return std::nullopt;
}

} // namespace fringolab
