#pragma once

#include "numeric/extended.h"

#include <cmath>

namespace fringolab::testing {

// nextAbove and nextBelow: the neighbours of a finite value x >= 0, one last
// place up or down.
#if FRINGOLAB_SOFT_EXTENDED
// Finite non-negative values in order of size are consecutive integers
// (denormals first, then exponent and significand).
inline unsigned __int128 orderCode(Extended x)
{
    const unsigned __int128 exponentPart =
        x.biasedExponent() == 0 ? 0 : static_cast<unsigned __int128>(x.biasedExponent() - 1) << 63;
    return exponentPart + x.significand();
}

inline Extended fromOrderCode(unsigned __int128 code)
{
    const std::uint64_t top = std::uint64_t{1} << 63;
    if (code < top)
        return Extended::fromBits(0, static_cast<std::uint64_t>(code));
    return Extended::fromBits(static_cast<std::uint16_t>(code >> 63), top | static_cast<std::uint64_t>(code % top));
}

inline Extended nextAbove(Extended x) { return fromOrderCode(orderCode(x) + 1); }
inline Extended nextBelow(Extended x) { return fromOrderCode(orderCode(x) - 1); }
#else
inline Extended nextAbove(Extended x) { return std::nextafter(x, HUGE_VALL); }
inline Extended nextBelow(Extended x) { return std::nextafter(x, 0.0L); }
#endif

// asin s in extended precision for s in [0, 1].
inline Extended arcSine(Extended s)
{
#if FRINGOLAB_SOFT_EXTENDED
    // One Newton step on the extended sine from the double arcsine doubles
    // its 53 good bits.
    if (s == 1)
        return extended::pi / 2;
    const Extended start = std::asin(static_cast<double>(s));
    return start - (extended::sin(start) - s) / extended::cos(start);
#else
    return std::asin(s);
#endif
}

// The same value as a long double, exactly, for comparing with the C library:
// here long double has at least 64 significand bits.
inline long double asLongDouble(Extended x)
{
    const extended::Parts parts = extended::parts(x);
    const long double magnitude = std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
    return extended::signbit(x) ? -magnitude : magnitude;
}

} // namespace fringolab::testing
