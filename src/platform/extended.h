#pragma once

#include <limits>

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

} // namespace fringolab
