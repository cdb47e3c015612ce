// The fast level functions take the double-precision sine where it settles
// the level and must never differ from the extended sine: above all at the
// phases where 256 |sin| lies next to an integer, a few units of the last
// place either side, and over every phase the pictures have.
#include "optics/fringe_level.h"
#include "optics/wavelength.h"

#include "numeric/extended_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fringolab {
namespace {

using testing::nextAbove;
using testing::nextBelow;
constexpr Extended pi = extended::pi;

int extendedLevel(Extended phase)
{
    return fringeLevel(extended::sin(phase));
}

void expectPhaseLevel(Extended phase)
{
    ASSERT_EQ(phaseLevel(phase), extendedLevel(phase)) << static_cast<double>(phase);
}

void expectCycleLevel(double cycles)
{
    ASSERT_EQ(cycleLevel(cycles), extendedLevel(twoPi * cycles)) << cycles;
}

TEST(FringeLevel, TruncatesTowardZeroAndLimitsTo255)
{
    struct LevelCase {
        Extended sine;
        int level;
    };
    const LevelCase cases[] = {{0, 0},
                               {Extended(1) / 256, 1},
                               {Extended(99) / 25600, 0},
                               {Extended(-99) / 25600, 0},
                               {Extended(-1) / 256, 1},
                               {Extended(2555) / 2560, 255},
                               {1, 255},
                               {-1, 255},
                               {Extended(-2009) / 2560, 200}};
    for (const LevelCase& level : cases)
        EXPECT_EQ(fringeLevel(level.sine), level.level) << static_cast<double>(level.sine);
}

// Phases where 256 |sin| is as close to each integer as the phase can get,
// near zero and up to the largest phases the pictures reach and beyond.
TEST(PhaseLevel, AgreesWithTheExtendedSineNextToEveryLevelStep)
{
    for (int step = 0; step <= 256; ++step) {
        const Extended edge = testing::arcSine(step / Extended(256));
        for (int turns : {0, 1, 7, 21, 100, 411, 800, 20000}) {
            for (Extended base : {edge + turns * pi, (turns + 1) * pi - edge}) {
                Extended phase = base;
                for (int ulps = 0; ulps < 4 && phase > 0; ++ulps)
                    phase = nextBelow(phase);
                for (int ulps = -4; ulps <= 4; ++ulps) {
                    expectPhaseLevel(phase);
                    expectPhaseLevel(-phase);
                    phase = nextAbove(phase);
                }
            }
        }
    }
}

TEST(CycleLevel, AgreesWithTheExtendedSineNextToEveryLevelStep)
{
    for (int step = 0; step <= 256; ++step) {
        const Extended edge = testing::arcSine(step / Extended(256)) / twoPi;
        for (int halfTurns : {0, 1, 3, 14, 151, 900, 8191, 8192, 30000}) {
            for (Extended base : {edge + halfTurns / Extended(2), (halfTurns + 1) / Extended(2) - edge}) {
                double cycles = static_cast<double>(base);
                for (int ulps = 0; ulps < 4; ++ulps)
                    cycles = std::nextafter(cycles, 0.0);
                for (int ulps = -4; ulps <= 4; ++ulps) {
                    expectCycleLevel(cycles);
                    expectCycleLevel(-cycles);
                    cycles = std::nextafter(cycles, 1e9);
                }
            }
        }
    }
}

// Quarter and half cycles fall exactly on level steps and on zero.
TEST(CycleLevel, AgreesWithTheExtendedSineOnWholeAndQuarterCycles)
{
    for (int quarters = -40; quarters <= 40; ++quarters)
        expectCycleLevel(quarters / 4.0);
    for (double cycles : {4095.75, 4096.0, 4096.25, 1.0e6 + 0.25, 0x1p52 + 1})
        expectCycleLevel(cycles);
}

// Every column of the air wedge at the spacer thicknesses the program offers,
// over the whole wavelength range.
TEST(CycleLevel, AgreesWithTheExtendedSineOverTheWedgeColumns)
{
    for (double thickness : {25.0, 500.0, 835.0, 1135.0, 3000.0}) {
        for (int position = 0; position <= 1536; position += 5) {
            const double wavelength = wavelengthAtPosition(position);
            for (int column = 0; column <= 515; ++column) {
                const double gapRatio = static_cast<double>(Extended(20 * column) / 505);
                const double phase = thickness * gapRatio / wavelength;
                expectCycleLevel(phase);
                expectPhaseLevel(twoPi * phase);
            }
        }
    }
}

// The soap film's rows run through some 25 cycles in fine steps.
TEST(CycleLevel, AgreesWithTheExtendedSineOverTheSoapFilmRange)
{
    for (double cycles = 0.0; cycles < 25.0; cycles += 4.9e-5) {
        expectCycleLevel(cycles);
        expectPhaseLevel(twoPi * cycles);
    }
}

TEST(PhaseLevel, AgreesWithTheExtendedSineBeyondTheFastRange)
{
    for (Extended phase : {Extended(0x1p20 - 0.5), Extended(0x1p20), Extended(0x1p20 + 0.25), Extended(1.0e9 + 0.25),
                           Extended(0x1p70)})
        expectPhaseLevel(phase);
}

} // namespace
} // namespace fringolab
