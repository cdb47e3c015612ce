/*
 * Checks shadeColour, which darkens for negative amounts and lightens for positive ones, on worked
 * colours and then on all 256 channel values with all amounts from -255 to 255.
 */
#include "optics/colour_shading.h"

#include <gtest/gtest.h>

namespace fringolab {
namespace {

struct ShadeCase {
    Colour colour;
    int amount;
    Colour expected;
};

TEST(ShadeColour, GivesTheWorkedResults)
{
    // For the channel 0xA8 = 168 and amount -100, 168 · 155 / 255 is 102.1, cut to 102 = 0x66. The
    // last case shows that the top byte is dropped even when the amount is 0.
    const ShadeCase cases[] = {
        {0x0000FF, -100, 0x00009B}, {0x0000FF, 100, 0x6464FF}, {0xA8FF00, -100, 0x669B00},
        {0xA8FF00, -1, 0xA7FE00},   {0xFFFFFF, -128, 0x7F7F7F}, {0x555555, -108, 0x313131},
        {0xFFFFFF, -255, 0x000000}, {0x0000FF, 255, 0xFFFFFF},  {0x12345678, 0, 0x00345678},
    };
    for (const ShadeCase& c : cases)
        EXPECT_EQ(shadeColour(c.colour, c.amount), c.expected) << std::hex << c.colour << " " << std::dec << c.amount;
}

// Every channel value and every amount, against the exact rational result
// computed independently in 64-bit integers.
TEST(ShadeColour, IsExactForEveryChannelAndAmount)
{
    for (int amount = -255; amount <= 255; ++amount) {
        for (long long x = 0; x <= 255; ++x) {
            // No operand is negative, so the integer division rounds down in both branches.
            const long long expected = amount < 0 ? (x * (amount + 255)) / 255 : x + ((255 - x) * amount) / 255;
            // The top byte is set on purpose: the expected result has it clear.
            const Colour colour = static_cast<Colour>(x | (x << 8) | (x << 16) | 0xAB000000u);
            const Colour result = shadeColour(colour, amount);
            ASSERT_EQ(result, static_cast<Colour>(expected | (expected << 8) | (expected << 16)))
                << "channel " << x << " amount " << amount;
        }
    }
}

} // namespace
} // namespace fringolab
