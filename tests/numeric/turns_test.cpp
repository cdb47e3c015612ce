/*
 * Tests sinTurns and cosTurns, which take an angle in whole turns, first on angles with known
 * results, on symmetry and on non-finite input, then against the standard library on random
 * angles.
 */
#include "numeric/turns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace fringolab {
namespace {

TEST(Turns, ExactAtTheQuartersAndEvenAndOdd)
{
    struct Case {
        double turns;
        double sine;
        double cosine;
    };
    const Case cases[] = {
        {0.0, 0.0, 1.0},       {0.25, 1.0, 0.0},   {0.5, 0.0, -1.0},  {0.75, -1.0, 0.0},
        {-0.25, -1.0, 0.0},    {1e6 + 0.5, 0.0, -1.0}, {1.0 / 12, 0.5, std::sqrt(3.0) / 2},
        {0.125, std::sqrt(0.5), std::sqrt(0.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        EXPECT_NEAR(sinTurns(c.turns), c.sine, 2e-16);
        EXPECT_NEAR(cosTurns(c.turns), c.cosine, 2e-16);
    }
    // Symmetry must hold exactly, so these comparisons allow no tolerance.
    for (double turns : {0.1, 3.7, 123.456, 1e-9}) {
        EXPECT_EQ(sinTurns(-turns), -sinTurns(turns)) << turns;
        EXPECT_EQ(cosTurns(-turns), cosTurns(turns)) << turns;
    }
    EXPECT_TRUE(std::isnan(sinTurns(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(cosTurns(std::numeric_limits<double>::quiet_NaN())));
}

// Within a unit in the last place of 1 of the library's sine and cosine of
// the exactly reduced angle, over the phases the films reach.
TEST(Turns, AgreeWithTheLibrary)
{
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> turnsOf(-700.0, 700.0);
    for (int i = 0; i < 200000; ++i) {
        // Every third angle is scaled to within 0.7 turns, so that small angles are tested too.
        const double turns = turnsOf(random) * (i % 3 == 0 ? 1e-3 : 1.0);
        // Reducing before multiplying by 2 pi keeps the library's argument within half a turn. At
        // 700 turns the product would be about 4398, where rounding alone can shift the angle by
        // some 4e-13, far beyond the tolerance.
        const double rest = turns - std::round(turns); // exact
        ASSERT_NEAR(sinTurns(turns), std::sin(2.0 * std::numbers::pi * rest), 4e-16) << turns;
        ASSERT_NEAR(cosTurns(turns), std::cos(2.0 * std::numbers::pi * rest), 4e-16) << turns;
    }
}

} // namespace
} // namespace fringolab
