#include "experiments/fringe_phase_level.h"

#include "optics/fringe_level.h"

#include <algorithm>
#include <cmath>

namespace fringolab {

int phaseLevel(long double phase)
{
    // The extended sine costs about fifteen times the double one, yet only the
    // integer part of 256 |sin| counts. Rounding the phase to double moves it by
    // at most 2^-53 |phase|, and the double sine is within 2^-52 of the sine of
    // that, so 256 |sin| comes out within 2^-45 |phase| + 2^-44; twice that is
    // the margin. Only a value that close to an integer needs the extended sine,
    // and then the level is exactly what the extended sine alone would give.
    const double approximatePhase = static_cast<double>(phase);
    const double scaled = 256.0 * std::fabs(std::sin(approximatePhase));
    const double margin = 0x1p-44 * (std::fabs(approximatePhase) + 2.0);
    const double whole = std::floor(scaled);
    if (scaled - whole > margin && whole + 1.0 - scaled > margin)
        return std::min(255, static_cast<int>(whole));
    return fringeLevel(std::sin(phase));
}

} // namespace fringolab
