#pragma once

#include <string>

namespace fringolab {

// A double in the fewest decimal digits that read back as the same value, as
// std::to_chars writes it: fixed or scientific, whichever is shorter.
std::string shortestDecimal(double value);

} // namespace fringolab
