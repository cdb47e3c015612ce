#include "measure/fixed_point_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace fringolab {
namespace {

struct FixedCase {
    long double value;
    int decimals;
    int width;
    const char* expected;
};

TEST(FixedPointText, RoundsExactHalvesAwayFromZero)
{
    const FixedCase cases[] = {
        {0.25L, 1, 5, "  0.3"},      {0.75L, 1, 5, "  0.8"},      {-0.25L, 1, 5, " -0.3"},
        {2.5L, 0, 1, "3"},           {0.5L, 0, 1, "1"},           {0.0625L, 3, 5, "0.063"},
        {1.0625L, 3, 5, "1.063"},    {-1.0625L, 3, 5, "-1.063"},  {0.03125L, 4, 1, "0.0313"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(fixedPointText(c.value, c.decimals, c.width), c.expected) << static_cast<double>(c.value);
}

// Decimal fractions are not exact in binary: the stored value decides, not the
// decimal text it was written as.
TEST(FixedPointText, DecidesNearHalvesByTheStoredValue)
{
    const FixedCase cases[] = {
        {0.15L, 1, 1, "0.2"},    // stored a little above
        {0.35L, 1, 1, "0.3"},    // stored a little below
        {9.95L, 1, 1, "9.9"},    // stored a little below
        {2.675L, 2, 1, "2.67"},  // stored a little below
        {0.0005L, 3, 1, "0.000"}, {0.0015L, 3, 1, "0.001"},
        {std::nextafter(0.25L, 0.0L), 1, 1, "0.2"}, {std::nextafter(0.25L, 1.0L), 1, 1, "0.3"},
        {std::nextafter(0.0625L, 0.0L), 3, 1, "0.062"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(fixedPointText(c.value, c.decimals, c.width), c.expected) << static_cast<double>(c.value);
}

TEST(FixedPointText, PadsToTheFieldAndWidensForLongerNumbers)
{
    const FixedCase cases[] = {
        {0.0L, 1, 5, "  0.0"},        {0.0L, 3, 5, "0.000"},         {16.4554L, 1, 5, " 16.5"},
        {123.44L, 1, 5, "123.4"},     {12345.6L, 1, 5, "12345.6"},   {9.96L, 1, 3, "10.0"},
        {9.99999L, 3, 5, "10.000"},   {-0.04L, 1, 5, "  0.0"},       {-0.0L, 1, 5, "  0.0"},
        {1e-30L, 3, 5, "0.000"},      {1e20L, 1, 5, "100000000000000000000.0"},
        {0.6L, 3, 5, "0.600"},        {3.0L, 0, 5, "    3"},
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
        const long double value = std::ldexp(0.5L + (random() >> 1) * 0x1p-64L, exponent(random));
        const int decimals = n % 5;
        char expected[128];
        std::snprintf(expected, sizeof expected, "%5.*Lf", decimals, value);
        ASSERT_EQ(fixedPointText(value, decimals, 5), expected) << static_cast<double>(value) << " with " << decimals;
        const std::string unpadded = fixedPointText(value, decimals, 0);
        if (unpadded.find_first_not_of("0.") != std::string::npos) {
            ASSERT_EQ(fixedPointText(-value, decimals, 0), "-" + unpadded);
        }
    }
}

} // namespace
} // namespace fringolab
