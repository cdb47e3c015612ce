// The fast level functions take the double-precision sine where it settles
// the level and must never differ from the extended sine: above all at the
// phases where 256 |sin| lies next to an integer, a few units of the last
// place either side, and over every phase the pictures have.
#include "optics/fringe_level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace fringolab {
namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
constexpr long double twoPi = 2 * pi;

int extendedLevel(long double phase)
{
    return fringeLevel(std::sin(phase));
}

void expectPhaseLevel(long double phase)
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
        long double sine;
        int level;
    };
    const LevelCase cases[] = {{0.0L, 0},          {1.0L / 256, 1},     {0.99L / 256, 0},   {-0.99L / 256, 0},
                               {-1.0L / 256, 1},   {255.5L / 256, 255}, {1.0L, 255},        {-1.0L, 255},
                               {-200.9L / 256, 200}};
    for (const LevelCase& level : cases)
        EXPECT_EQ(fringeLevel(level.sine), level.level) << static_cast<double>(level.sine);
}

// Phases where 256 |sin| is as close to each integer as the phase can get,
// near zero and up to the largest phases the pictures reach and beyond.
TEST(PhaseLevel, AgreesWithTheExtendedSineNextToEveryLevelStep)
{
    for (int step = 0; step <= 256; ++step) {
        const long double edge = std::asin(step / 256.0L);
        for (int turns : {0, 1, 7, 21, 100, 411, 800, 20000}) {
            for (long double base : {edge + turns * pi, (turns + 1) * pi - edge}) {
                long double phase = base;
                for (int ulps = 0; ulps < 4; ++ulps)
                    phase = std::nextafter(phase, 0.0L);
                for (int ulps = -4; ulps <= 4; ++ulps) {
                    expectPhaseLevel(phase);
                    expectPhaseLevel(-phase);
                    phase = std::nextafter(phase, 1e9L);
                }
            }
        }
    }
}

TEST(CycleLevel, AgreesWithTheExtendedSineNextToEveryLevelStep)
{
    for (int step = 0; step <= 256; ++step) {
        const long double edge = std::asin(step / 256.0L) / twoPi;
        for (int halfTurns : {0, 1, 3, 14, 151, 900, 8191, 8192, 30000}) {
            for (long double base : {edge + halfTurns / 2.0L, (halfTurns + 1) / 2.0L - edge}) {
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
            const double wavelength = (position - 128) / 3.84L + 330;
            for (int column = 0; column <= 515; ++column) {
                const double gapRatio = static_cast<long double>(20 * column) / 505;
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
    for (long double phase : {0x1p20L - 0.5L, 0x1p20L, 0x1p20L + 0.25L, 1.0e9L + 0.25L, 0x1p70L})
        expectPhaseLevel(phase);
}

} // namespace
} // namespace fringolab
