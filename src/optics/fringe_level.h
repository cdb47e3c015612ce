#pragma once

#include "platform/extended.h"

#include <cstdlib>
#include <numbers>

namespace fringolab {

// 2π to the full extended significand, as every phase is formed in extended
// precision.
inline constexpr long double twoPi = 2 * std::numbers::pi_v<long double>;

// The brightness of a fringe from the sine of its phase: |trunc(256 sin)|,
// with a magnitude of 256 limited to 255. 0 is a dark fringe, 255 a bright one.
inline int fringeLevel(long double sine)
{
    const int level = std::abs(truncToward0(256.0L * sine));
    return level > 255 ? 255 : level;
}

// The level of a fringe whose phase is the given angle in radians: always
// fringeLevel(sin(phase)) with the sine taken in extended precision, but
// several times faster wherever double precision settles the level.
int phaseLevel(long double phase);

// The level of a fringe `cycles` wavelengths deep, whose phase 2π · cycles is
// formed in extended precision: always phaseLevel(2π · cycles), and faster
// again, as the whole turns drop out exactly before any rounding.
int cycleLevel(double cycles);

} // namespace fringolab
