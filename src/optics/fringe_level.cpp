#include "optics/fringe_level.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

// A drag of the wavelength slider asks for hundreds of levels per render and
// the soap film for hundreds per tick, and the extended sine costs about
// fifteen times a double-precision one. Only the integer part of 256 |sin|
// counts, though, so a double-precision estimate with a proven error bound
// settles the level except within that bound of an integer; there alone the
// extended sine is taken, and the level is always the one it gives.
//
// Error budget for |sin|, phase reduced to r in [0, pi/2] first:
// - reduction: the phase is moved by at most 2^-51 (the rounding of r to
//   double and of 2 pi to double; the whole turns or half turns drop out
//   exactly);
// - for cycleLevel, the extended product 2 pi * cycles itself is within
//   2^-63 * 2 pi * 2^12 < 2^-48 of the exact phase for the cycles it takes;
// - the Taylor series to r^21 leaves out less than 2^-59 on [0, pi/2];
// - its evaluation: every term passes fewer than 40 roundings of 2^-53 each,
//   and the terms add up to at most sinh(pi/2) < 2.31, so less than 2^-46.
// Together that is below 2^-45, or 2^-37 in 256 |sin|; the margin is twice it,
// which also leaves room for the extended sine's own error of a few 2^-64.

namespace fringolab {

namespace {

constexpr double quickLevelMargin = 0x1p-36;

// Beyond these the reduction above is no longer exact, or its bound no longer
// holds; such phases take the extended sine.
constexpr Extended quickPhaseLimit = 0x1p20_ext;
constexpr double quickCycleLimit = 0x1p12;

// Adding and taking away 1.5 * 2^52 rounds a double below 2^51 in size to the
// nearest integer.
constexpr double nearestIntegerShift = 0x1.8p52;

// (-1)^j / (2j + 1)!, the Taylor coefficients of sin r by powers of r^2.
constexpr std::array<double, 11> sineSeries = [] {
    std::array<double, 11> coefficients{};
    double term = 1.0;
    for (int j = 0; j < 11; ++j) {
        coefficients[j] = j % 2 == 0 ? term : -term;
        term /= (2.0 * j + 2.0) * (2.0 * j + 3.0);
    }
    return coefficients;
}();

// 256 sin r for r in [0, pi/2], by Estrin's scheme: the pairs of terms are
// independent, so the evaluation waits on four products in a row instead of ten.
double scaledSine(double r)
{
    const std::array<double, 11>& c = sineSeries;
    const double s = r * r;
    const double s2 = s * s;
    const double s4 = s2 * s2;
    const double s8 = s4 * s4;
    const double low = (c[1] + c[2] * s) + (c[3] + c[4] * s) * s2;
    const double high = (c[5] + c[6] * s) + (c[7] + c[8] * s) * s2;
    const double top = c[9] + c[10] * s;
    const double tail = (low + high * s4) + top * s8;
    return 256.0 * (r + r * (s * tail));
}

// The level, where an estimate of 256 |sin| within the margin settles it.
std::optional<int> settledLevel(double scaled)
{
    // 255 and 256 both make 255.
    if (scaled > 255.0 + quickLevelMargin)
        return 255;
    const int whole = static_cast<int>(scaled);
    const double fraction = scaled - whole;
    // Anything below 1 in size truncates to 0, whatever its sign.
    if ((whole == 0 || fraction > quickLevelMargin) && fraction < 1.0 - quickLevelMargin)
        return whole;
    return std::nullopt;
}

// pi as a 40-bit head, so that k times it is exact in extended precision for
// every k below 2^24, and the rest.
constexpr Extended piHead = 0x1.921fb54442p+1_ext;
constexpr Extended piTail = extended::pi - piHead;
// The same rounding to an integer for extended values below 2^62.
constexpr Extended nearestIntegerShiftExtended = 0x1.8p63_ext;

} // namespace

int phaseLevel(Extended phase)
{
    if (extended::abs(phase) < quickPhaseLimit) {
        // sin(phase) = ±sin(phase - k pi). phase - k * piHead is exact (both
        // are multiples of the phase's last place and the difference is below
        // 2), so only the tail and the final rounding to double add error.
        const Extended halfTurns = (phase * extended::inversePi + nearestIntegerShiftExtended) - nearestIntegerShiftExtended;
        const double reduced = static_cast<double>((phase - halfTurns * piHead) - halfTurns * piTail);
        if (const std::optional<int> level = settledLevel(scaledSine(std::fabs(reduced))))
            return *level;
    }
    return fringeLevel(extended::sin(phase));
}

int cycleLevel(double cycles)
{
    if (std::fabs(cycles) < quickCycleLimit) {
        // |sin 2 pi c| = |sin 2 pi f| with f the distance to the nearest whole
        // cycle, and = |sin 2 pi (1/2 - f)|. Both subtractions are exact.
        const double wholeCycles = (cycles + nearestIntegerShift) - nearestIntegerShift;
        const double fromWhole = std::fabs(cycles - wholeCycles);
        const double folded = std::min(fromWhole, 0.5 - fromWhole);
        if (const std::optional<int> level = settledLevel(scaledSine(2 * std::numbers::pi * folded)))
            return *level;
    }
    return fringeLevel(extended::sin(twoPi * cycles));
}

} // namespace fringolab
