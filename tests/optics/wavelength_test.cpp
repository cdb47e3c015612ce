#include "optics/colour_ramp.h"
#include "optics/wavelength.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fringolab {
namespace {

struct SliderCase {
    int position;
    double wavelength;
    const char* caption;
    Colour colour;
};

// Both ends of the range, both sides of every segment boundary, and the
// positions that give whole nanometres exactly.
const SliderCase sliderCases[] = {
    {0, 296.66666666666669, "Wavelength= 296 nm", 0x000000},
    {1, 296.92708333333331, "Wavelength= 296 nm", 0x000000},
    {128, 330.0, "Wavelength= 330 nm", 0x7F0000},
    {150, 335.72916666666669, "Wavelength= 335 nm", 0x950000},
    {256, 363.33333333333331, "Wavelength= 363 nm", 0xFF0000},
    {257, 363.59375, "Wavelength= 363 nm", 0xFF0000},
    {512, 430.0, "Wavelength= 430 nm", 0xFFFF00},
    {513, 430.26041666666669, "Wavelength= 430 nm", 0xFFFF00},
    {600, 452.91666666666669, "Wavelength= 452 nm", 0xA8FF00},
    {768, 496.66666666666669, "Wavelength= 496 nm", 0x00FF00},
    {769, 496.92708333333331, "Wavelength= 496 nm", 0x00FF00},
    {1024, 563.33333333333337, "Wavelength= 563 nm", 0x00FFFF},
    {1025, 563.59375, "Wavelength= 563 nm", 0x00FFFF},
    {1280, 630.0, "Wavelength= 630 nm", 0x0000FF},
    {1281, 630.26041666666663, "Wavelength= 630 nm", 0x0000FF},
    {1535, 696.40625, "Wavelength= 696 nm", 0x000001},
    {1536, 696.66666666666663, "Wavelength= 696 nm", 0x000000},
};

TEST(WavelengthSlider, GivesWavelengthCaptionAndColourOfEachPosition)
{
    for (const SliderCase& c : sliderCases) {
        SCOPED_TRACE(c.position);
        const double wavelength = wavelengthAtPosition(c.position);
        EXPECT_DOUBLE_EQ(wavelength, c.wavelength);
        EXPECT_EQ(wavelengthCaption(wavelength), c.caption);
        EXPECT_EQ(rampColour(c.position), c.colour);
    }
}

TEST(WavelengthSlider, HitsWholeNanometresExactlyWhereTheyFallOnAPosition)
{
    EXPECT_EQ(wavelengthAtPosition(128), 330.0);
    EXPECT_EQ(wavelengthAtPosition(512), 430.0);
    EXPECT_EQ(wavelengthAtPosition(1280), 630.0);
}

// 3.84 is 96/25, so the caption's number is 330 + floor(25 (p - 128) / 96): a
// wavelength a hair below a whole number must not show the number above it.
TEST(WavelengthSlider, CaptionNeverRoundsUpAtAnyPosition)
{
    for (int position = 0; position <= 1536; ++position) {
        const int offset = 25 * (position - 128);
        const int floorDiv = offset / 96 - (offset % 96 < 0 ? 1 : 0);
        ASSERT_EQ(wavelengthCaption(wavelengthAtPosition(position)),
                  "Wavelength= " + std::to_string(330 + floorDiv) + " nm")
            << "position " << position;
    }
}

// Within a segment one channel moves by 1 per position; at each corner two
// neighbouring positions share the colour. A segment off by one breaks this.
TEST(ColourRamp, ChangesOneChannelByAtMostOnePerPosition)
{
    auto channelStep = [](Colour a, Colour b) {
        int sum = 0;
        for (int shift : {0, 8, 16})
            sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        return sum;
    };
    for (int position = 1; position <= 1536; ++position)
        ASSERT_LE(channelStep(rampColour(position - 1), rampColour(position)), 1) << "position " << position;
}

} // namespace
} // namespace fringolab
