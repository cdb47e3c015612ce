#pragma once

#include <cmath>
#include <optional>

namespace fringolab {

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
