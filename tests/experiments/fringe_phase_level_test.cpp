#include "experiments/fringe_phase_level.h"
#include "optics/fringe_level.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fringolab {
namespace {

int extendedLevel(long double phase)
{
    return fringeLevel(std::sin(phase));
}

// Phases where 256 |sin| lies next to each integer, a few units of the last
// place either side, near zero and up to the largest phases the wedge and the
// rings reach: here the double sine alone would get some levels wrong.
TEST(PhaseLevel, AgreesWithTheExtendedSineNextToEveryLevelStep)
{
    constexpr long double pi = 3.141592653589793238462643383279503L;
    for (int step = 0; step <= 256; ++step) {
        const long double edge = std::asin(step / 256.0L);
        for (int turns : {0, 1, 7, 100, 411, 800}) {
            for (long double base : {edge + turns * pi, (turns + 1) * pi - edge}) {
                long double phase = base;
                for (int ulps = 0; ulps < 4; ++ulps)
                    phase = std::nextafter(phase, 0.0L);
                for (int ulps = -4; ulps <= 4; ++ulps) {
                    ASSERT_EQ(phaseLevel(phase), extendedLevel(phase)) << step << ", " << turns << ", " << ulps;
                    ASSERT_EQ(phaseLevel(-phase), extendedLevel(-phase)) << step << ", " << turns << ", " << ulps;
                    phase = std::nextafter(phase, 1e4L);
                }
            }
        }
    }
}

// The phases of real pictures: every wedge column at the spacer thicknesses
// the program offers, over the whole wavelength range.
TEST(PhaseLevel, AgreesWithTheExtendedSineOverTheWedgeColumns)
{
    constexpr long double twoPi = 6.283185307179586476925286766559L;
    for (double thickness : {25.0, 500.0, 835.0, 1135.0, 3000.0}) {
        for (int position = 0; position <= 1536; position += 5) {
            const double wavelength = (position - 128) / 3.84L + 330;
            for (int column = 0; column <= 515; ++column) {
                const double gapRatio = static_cast<long double>(20 * column) / 505;
                const double phase = thickness * gapRatio / wavelength;
                ASSERT_EQ(phaseLevel(twoPi * phase), extendedLevel(twoPi * phase))
                    << thickness << ", " << position << ", " << column;
            }
        }
    }
}

} // namespace
} // namespace fringolab
