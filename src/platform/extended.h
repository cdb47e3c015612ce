#pragma once

#include <cmath>
#include <limits>
#include <optional>

// The physics runs in x87 extended precision: the fringe positions, ring outlines
// and ruler ticks are only right to the pixel with a 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Fringolab needs long double to be the 80-bit x87 extended type "
              "(64-bit significand); build for x86-64 with GCC or Clang");

namespace fringolab {

// Every conversion from a real number to a pixel or a level cuts toward zero.
inline int truncToward0(long double value)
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
