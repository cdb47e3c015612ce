#include "experiments/soap_fast_fringe_level.h"

#include "experiments/soap_quick_trunc.h"
#include "optics/fringe_level.h"

#include <algorithm>
#include <cmath>

namespace fringolab {

namespace {

// Below this phase, rounding it to double moves it by at most 2^-44, so the
// double sine, times 256, is within 2e-11 of the extended one.
constexpr long double quickPhaseLimit = 1000.0L;
constexpr double quickLevelMargin = 2e-9;

} // namespace

int fastFringeLevel(long double phase)
{
    // The extended sine decides the level but costs ten times the double one,
    // and only the integer part of 256 |sin| matters.
    if (std::fabs(phase) < quickPhaseLimit) {
        const double scaled = 256.0 * std::fabs(std::sin(static_cast<double>(phase)));
        if (const std::optional<int> level = truncWhenClear(scaled, quickLevelMargin))
            return std::min(255, *level);
    }
    return fringeLevel(std::sin(phase));
}

} // namespace fringolab
