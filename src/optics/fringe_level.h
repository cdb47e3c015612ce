#pragma once

#include "numeric/extended.h"

#include <cstdlib>

namespace fringolab {

// 2π to the full extended significand, as every phase is formed in extended
// precision.
inline constexpr Extended twoPi = 2 * extended::pi;

// The brightness of a fringe from the sine of its phase: |trunc(256 sin)|,
// with a magnitude of 256 limited to 255. 0 is a dark fringe, 255 a bright one.
inline int fringeLevel(Extended sine)
{
    const int level = std::abs(truncToward0(256 * sine));
    return level > 255 ? 255 : level;
}

// The level of a fringe whose phase is the given angle in radians: always
// fringeLevel(sin(phase)) with the sine taken in extended precision, but
// several times faster wherever double precision settles the level.
int phaseLevel(Extended phase);

// The level of a fringe `cycles` wavelengths deep, whose phase 2π · cycles is
// formed in extended precision: always phaseLevel(2π · cycles), and faster
// again, as the whole turns drop out exactly before any rounding.
int cycleLevel(double cycles);

} // namespace fringolab
