/*
 * Checks the text of a number with a given count of decimals, right-aligned in a field of a
 * minimum width. Tables of chosen values pin down exact halves, values just beside them, padding,
 * carries and the sign of zero. A run of random values then compares the results with snprintf,
 * which can serve as a reference only where the two agree on rounding.
 */
#include "measure/fixed_point_text.h"

#include "numeric/extended_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace fringolab {
namespace {

struct FixedCase {
    Extended value;
    int decimals;
    int width;
    const char* expected;
};

TEST(FixedPointText, RoundsExactHalvesAwayFromZero)
{
    // These values are sums of powers of two, so the halves are stored exactly. Rounding halves to
    // even would fail here: 0.25 would give 0.2, and 2.5 would give 2.
    const FixedCase cases[] = {
        {0.25, 1, 5, "  0.3"},      {0.75, 1, 5, "  0.8"},      {-0.25, 1, 5, " -0.3"},
        {2.5, 0, 1, "3"},           {0.5, 0, 1, "1"},           {0.0625, 3, 5, "0.063"},
        {1.0625, 3, 5, "1.063"},    {-1.0625, 3, 5, "-1.063"},  {0.03125, 4, 1, "0.0313"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(fixedPointText(c.value, c.decimals, c.width), c.expected) << static_cast<double>(c.value);
}

// Decimal fractions are not exact in binary: the stored value decides, not the
// decimal text it was written as.
TEST(FixedPointText, DecidesNearHalvesByTheStoredValue)
{
    // The quotients are formed in Extended because a double literal may fall on the other side of
    // the half: 0.15 as a double lies slightly below it and would give 0.1.
    const FixedCase cases[] = {
        {Extended(15) / 100, 1, 1, "0.2"},    // stored a little above
        {Extended(35) / 100, 1, 1, "0.3"},    // stored a little below
        {Extended(995) / 100, 1, 1, "9.9"},   // stored a little below
        {Extended(2675) / 1000, 2, 1, "2.67"}, // stored a little below
        {Extended(5) / 10000, 3, 1, "0.000"}, {Extended(15) / 10000, 3, 1, "0.001"},
        {testing::nextBelow(0.25), 1, 1, "0.2"}, {testing::nextAbove(0.25), 1, 1, "0.3"},
        {testing::nextBelow(0.0625), 3, 1, "0.062"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(fixedPointText(c.value, c.decimals, c.width), c.expected) << static_cast<double>(c.value);
}

TEST(FixedPointText, PadsToTheFieldAndWidensForLongerNumbers)
{
    // The width is a minimum: 9.99999 with three decimals carries to 10.000, six characters in a
    // field of five. A value that rounds to zero loses its minus sign, as -0.04 does. The values
    // 10^20 and 2^70 exceed a 64-bit integer, yet every digit must appear.
    const FixedCase cases[] = {
        {0, 1, 5, "  0.0"},
        {0, 3, 5, "0.000"},
        {Extended(164554) / 10000, 1, 5, " 16.5"},
        {Extended(12344) / 100, 1, 5, "123.4"},
        {Extended(123456) / 10, 1, 5, "12345.6"},
        {Extended(996) / 100, 1, 3, "10.0"},
        {Extended(999999) / 100000, 3, 5, "10.000"},
        {Extended(-4) / 100, 1, 5, "  0.0"},
        {-0.0, 1, 5, "  0.0"},
        {1e-30, 3, 5, "0.000"},
        {Extended(10000000000) * 10000000000, 1, 5, "100000000000000000000.0"},
        {0x1p70, 2, 5, "1180591620717411303424.00"},
        {Extended(6) / 10, 3, 5, "0.600"},
        {3, 0, 5, "    3"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(fixedPointText(c.value, c.decimals, c.width), c.expected) << static_cast<double>(c.value);
}

// Away from exact halves the result is the correctly rounded one, which the C
// library also gives; random full-precision values are never exact halves.
TEST(FixedPointText, AgreesWithTheCLibraryAwayFromHalves)
{
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> exponent(-12, 40);
    for (int n = 0; n < 20000; ++n) {
        // Setting the top bit keeps the integer in [2^63, 2^64), so the scaled value lies between
        // 2^(e-1) and 2^e for the drawn exponent e, from 2^-13 up to 2^40.
        const Extended value = Extended(random() | std::uint64_t{1} << 63) * std::ldexp(1.0, exponent(random) - 64);
        const int decimals = n % 5;
        char expected[128];
        std::snprintf(expected, sizeof expected, "%5.*Lf", decimals, testing::asLongDouble(value));
        ASSERT_EQ(fixedPointText(value, decimals, 5), expected) << static_cast<double>(value) << " with " << decimals;
        const std::string unpadded = fixedPointText(value, decimals, 0);
        // Text made only of zeros and a point is a rounded zero, which takes no minus sign, so the
        // mirrored check leaves it out.
        if (unpadded.find_first_not_of("0.") != std::string::npos) {
            ASSERT_EQ(fixedPointText(-value, decimals, 0), "-" + unpadded);
        }
    }
}

} // namespace
} // namespace fringolab
