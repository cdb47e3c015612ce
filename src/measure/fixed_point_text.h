#pragma once

#include "numeric/extended.h"

#include <string>

namespace fringolab {

// `value` with `decimals` digits after the point, rounded to the nearest and
// halves away from zero (decided on the exact binary value, so 0.25 gives
// 0.3 but 0.35, stored a little below 0.35, gives 0.3), right-aligned with
// spaces in a field of `width` characters that a longer number widens.
// A value that rounds to zero is written without a sign. value is finite,
// decimals 0 to 18.
std::string fixedPointText(Extended value, int decimals, int width);

} // namespace fringolab
