#pragma once

#include "platform/extended.h"

#include <cstdlib>

namespace fringolab {

// The brightness of a fringe from the sine of its phase: |trunc(256 sin)|,
// with a magnitude of 256 limited to 255. 0 is a dark fringe, 255 a bright one.
inline int fringeLevel(long double sine)
{
    const int level = std::abs(truncToward0(256.0L * sine));
    return level > 255 ? 255 : level;
}

} // namespace fringolab
