#include "optics/cie_tables.h"
#include "optics/film_colour_function.h"
#include "optics/film_colour_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace fringolab {
namespace {

int channel(Colour colour, int index)
{
    return (colour >> (8 * index)) & 0xFF;
}

// The largest difference between two colours over their three channels.
int channelDistance(Colour a, Colour b)
{
    int distance = 0;
    for (int index = 0; index < 3; ++index)
        distance = std::max(distance, std::abs(channel(a, index) - channel(b, index)));
    return distance;
}

struct GapColours {
    double gap;
    Colour reflected;
    Colour transmitted;
};

// Worked independently, in a script of another language, from the CIE tables
// as colord-data ships them: sums over the 95 samples of each 5 nm band's
// average reflectance, the sRGB matrix, clipping, the transfer function and
// rounding half up. Each channel may differ by 1 where a value lies on a
// rounding boundary. Far beyond the first orders daylight's fringes are out of
// step across each band, and both lights are a neutral grey.
TEST(FilmColours, MatchAnIndependentComputationFromThePublishedTables)
{
    const GapColours cases[] = {
        {0, packColour(0, 0, 0), packColour(255, 255, 255)},
        {50, packColour(128, 148, 174), packColour(229, 218, 200)},
        {100, packColour(216, 236, 253), packColour(152, 111, 37)},
        {150, packColour(255, 253, 222), packColour(0, 39, 142)},
        {250, packColour(171, 59, 99), packColour(203, 250, 241)},
        {300, packColour(0, 89, 229), packColour(255, 244, 127)},
        {450, packColour(255, 224, 0), packColour(0, 138, 255)},
        {550, packColour(174, 45, 248), packColour(200, 252, 68)},
        {800, packColour(255, 96, 237), packColour(0, 241, 108)},
        {1000, packColour(228, 198, 215), packColour(130, 177, 153)},
        {1500, packColour(134, 203, 195), packColour(226, 171, 179)},
        {5000, packColour(188, 187, 188), packColour(187, 188, 187)},
        {17500, packColour(188, 187, 188), packColour(187, 188, 187)},
        {20000, packColour(187, 188, 187), packColour(188, 187, 188)},
        {30000, packColour(189, 187, 188), packColour(186, 188, 187)},
        {40000, packColour(187, 187, 188), packColour(188, 188, 187)},
    };
    for (const GapColours& c : cases) {
        const FilmColours colours = filmColours(c.gap);
        EXPECT_LE(channelDistance(colours.reflected, c.reflected), 1) << c.gap << " nm reflected";
        EXPECT_LE(channelDistance(colours.transmitted, c.transmitted), 1) << c.gap << " nm transmitted";
    }
}

TEST(FilmColours, NoGapIsBlackInReflectionAndWhiteInTransmission)
{
    EXPECT_EQ(filmColours(0.0), (FilmColours{blackColour, whiteColour}));
    const Xyz white = daylightXyz();
    EXPECT_DOUBLE_EQ(white.y, 1.0);
    // D65's white point.
    EXPECT_NEAR(white.x, 0.9505, 0.001);
    EXPECT_NEAR(white.z, 1.089, 0.001);
}

TEST(FilmColours, ReflectedAndTransmittedLightAddUpToTheIlluminant)
{
    const Xyz white = daylightXyz();
    for (double gap : {0.0, 37.5, 120.0, 333.3, 1000.0, 12345.6}) {
        const Xyz reflected = reflectedXyz(gap);
        const Xyz transmitted = transmittedXyz(gap);
        EXPECT_NEAR(reflected.x + transmitted.x, white.x, 1e-12) << gap;
        EXPECT_NEAR(reflected.y + transmitted.y, white.y, 1e-12) << gap;
        EXPECT_NEAR(reflected.z + transmitted.z, white.z, 1e-12) << gap;
    }
}

// Past a few orders the colours wash out: both lights carry about half of
// daylight, so they approach the same mid grey (linear 0.5 is about 188).
TEST(FilmColours, HighOrdersTendToGrey)
{
    const auto spread = [](Colour colour) {
        const int red = channel(colour, 0), green = channel(colour, 1), blue = channel(colour, 2);
        return std::max({red, green, blue}) - std::min({red, green, blue});
    };
    EXPECT_GT(spread(filmColours(500.0).reflected), 100);
    for (double gap = 3000.0; gap <= 8000.0; gap += 97.0) {
        const FilmColours colours = filmColours(gap);
        EXPECT_LE(spread(colours.reflected), 12) << gap;
        EXPECT_LE(spread(colours.transmitted), 12) << gap;
        EXPECT_LE(channelDistance(colours.reflected, packColour(188, 188, 188)), 12) << gap;
    }
    // And they stay grey: no false fringes come back at large gaps, as they
    // would from single wavelengths 5 nm apart (at 20 µm those gave a
    // yellowish green, 183, 193, 112). The pictures' table says the same.
    const SpectralColourTable& table = SpectralColourTable::instance();
    for (double gap = 5000.0; gap <= 70000.0; gap += 13.7) {
        for (const FilmColours& colours : {filmColours(gap), table.at(gap)}) {
            ASSERT_LE(channelDistance(colours.reflected, packColour(188, 188, 188)), 3) << gap;
            ASSERT_LE(channelDistance(colours.transmitted, packColour(188, 188, 188)), 3) << gap;
        }
    }
}

// A real film's two faces, summed as complex amplitudes at normal incidence:
// the first reflects r = (n − 1) / (n + 1), the second −r after crossing the
// first face twice (1 − r²), each wavelength's share averaged over its 5 nm
// band by brute force.
Xyz fresnelFilmXyz(double gap, double refractiveIndex, bool reflected)
{
    const double r = (refractiveIndex - 1.0) / (refractiveIndex + 1.0);
    constexpr int steps = 200;
    Xyz sum;
    double daylightY = 0.0;
    for (int i = 0; i < cieSampleCount; ++i) {
        double share = 0.0;
        for (int step = 0; step < steps; ++step) {
            const double wavelength = cieWavelength(i) + cieWavelengthStep * ((step + 0.5) / steps - 0.5);
            const double phase = 4.0 * std::numbers::pi * gap / wavelength;
            const std::complex<double> amplitude = r - (1.0 - r * r) * r * std::polar(1.0, phase);
            const double reflectance = std::norm(amplitude);
            share += (reflected ? reflectance : 1.0 - reflectance) / steps;
        }
        const CieSample& sample = cieSamples[i];
        sum.x += sample.daylight * share * sample.x;
        sum.y += sample.daylight * share * sample.y;
        sum.z += sample.daylight * share * sample.z;
        daylightY += sample.daylight * sample.y;
    }
    return {sum.x / daylightY, sum.y / daylightY, sum.z / daylightY};
}

// View > Realistic contrast: the colours a real air film between glass, or a
// soap film, shows. Its fringes are weak: at most about 15 % (glass) or 8 %
// (soap) of daylight is reflected, and what passes is nearly white.
TEST(FilmColours, AtRealisticContrastFollowTheFresnelFormulaForTwoFaces)
{
    for (const double index : {glassIndex, soapIndex}) {
        const ReflectionScale contrast = fresnelReflection(index);
        for (const double gap : {0.0, 50.0, 129.5, 268.0, 450.0, 800.0, 1500.0, 20000.0}) {
            SCOPED_TRACE(::testing::Message() << "n = " << index << ", gap " << gap << " nm");
            const FilmColours colours = filmColours(gap, contrast);
            const Colour reflected = colourOfLinear(linearRgbOfXyz(fresnelFilmXyz(gap, index, true)));
            const Colour transmitted = colourOfLinear(linearRgbOfXyz(fresnelFilmXyz(gap, index, false)));
            EXPECT_LE(channelDistance(colours.reflected, reflected), 1);
            EXPECT_LE(channelDistance(colours.transmitted, transmitted), 1);
            // The pictures' table agrees.
            const FilmColours tabulated = SpectralColourTable::instance().at(gap, contrast);
            EXPECT_LE(channelDistance(tabulated.reflected, colours.reflected), 1);
            EXPECT_LE(channelDistance(tabulated.transmitted, colours.transmitted), 1);
        }
    }
    // Stretched, the transmitted first-order colour at 129.5 nm is a deep
    // purple; a real film passes almost all of the light.
    EXPECT_LT(channel(filmColours(129.5).transmitted, 1), 10);
    const Colour passed = filmColours(129.5, fresnelReflection(glassIndex)).transmitted;
    for (int index = 0; index < 3; ++index)
        EXPECT_GE(channel(passed, index), 225) << index;
    // Reflected, the brightest fringe is about 15 % of daylight.
    EXPECT_NEAR(fresnelReflection(glassIndex).of(1.0), 0.1537, 0.0001);
    EXPECT_NEAR(fresnelReflection(soapIndex).of(1.0), 0.0786, 0.0001);
    EXPECT_LT(fresnelReflection(glassIndex).of(0.0), 1e-4);
}

// The pictures take their colours from the table; it may be one step off the
// full sum, never more, over the whole range it covers and beyond.
TEST(SpectralColourTable, StaysWithinOneStepOfTheFullComputation)
{
    const SpectralColourTable& table = SpectralColourTable::instance();
    std::vector<double> gaps;
    for (double gap = 0.0; gap < 2000.0; gap += 0.3)
        gaps.push_back(gap);
    for (double gap = 2000.0; gap < 70000.0; gap += 7.77)
        gaps.push_back(gap);
    gaps.push_back(SpectralColourTable::largestGap);
    gaps.push_back(-256.0);
    for (double gap : gaps) {
        const FilmColours full = filmColours(gap);
        const FilmColours tabulated = table.at(gap);
        ASSERT_LE(channelDistance(tabulated.reflected, full.reflected), 1) << gap;
        ASSERT_LE(channelDistance(tabulated.transmitted, full.transmitted), 1) << gap;
    }
}

TEST(WavelengthColour, FollowsTheSpectrumAndFadesToBlackAtItsEnds)
{
    struct Case {
        double wavelength;
        int dominant; // channel index, or -1 for black
    };
    const Case cases[] = {{296.7, -1}, {340.0, -1}, {450.0, 2}, {530.0, 1}, {620.0, 0}, {696.7, 0}, {900.0, -1}};
    for (const Case& c : cases) {
        const Colour colour = wavelengthColour(c.wavelength);
        if (c.dominant < 0) {
            EXPECT_EQ(colour, blackColour) << c.wavelength;
            continue;
        }
        for (int index = 0; index < 3; ++index) {
            if (index == c.dominant)
                continue;
            EXPECT_GT(channel(colour, c.dominant), channel(colour, index)) << c.wavelength;
        }
    }
    // Dimmer toward the ends of the visible range.
    EXPECT_LT(channel(wavelengthColour(696.7), 0), channel(wavelengthColour(620.0), 0));
    EXPECT_LT(channel(wavelengthColour(380.0), 2), channel(wavelengthColour(450.0), 2));
    EXPECT_GT(channel(wavelengthColour(365.0), 2), 0);
}

TEST(Srgb, RoundsEachChannelToTheNearestStep)
{
    for (int byte = 0; byte <= 255; ++byte) {
        EXPECT_EQ(srgbByte(linearOfByte(byte)), byte);
        EXPECT_EQ(std::lround(srgbEncode(linearOfByte(byte)) * 255.0), byte);
    }
    EXPECT_EQ(srgbByte(-0.5), 0);
    EXPECT_EQ(srgbByte(1.7), 255);
    EXPECT_EQ(srgbByte(0.5), 188);
}

TEST(Srgb, ScalingLightWorksInLinearLight)
{
    EXPECT_EQ(scaleLight(0xA8FF00, 1.0), 0xA8FF00u);
    EXPECT_EQ(scaleLight(0xA8FF00, 0.0), blackColour);
    // Half the light of white is mid grey, not 128.
    EXPECT_EQ(scaleLight(whiteColour, 0.5), packColour(188, 188, 188));
}

} // namespace
} // namespace fringolab
