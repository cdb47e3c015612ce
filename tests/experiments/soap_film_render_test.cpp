/*
 * Tests the soap film in three stages: the thickness profile with its geometry, the colour of a
 * single row, and the drawn film and cross-section. The picture tests work out their expected
 * pixels with the profile and colour functions that the first two stages tie to worked numbers, so
 * when several tests fail, the early ones are the place to start. Canvases are filled with a stale
 * colour before a redraw, so that a pixel left unpainted is noticed. The drain counter runs down
 * from 100 for a fresh film to 1 for a drained one, and film row i lies at y = i + 5.
 */
#include "experiments/soap_film_render.h"

#include "experiments/soap_film_colour.h"
#include "experiments/soap_film_profile.h"
#include "numeric/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace fringolab {
namespace {

// The pictures of the main window: the film 557 x 301, the cross-section 95 x 301.
constexpr int filmWidth = 557;
constexpr int filmHeight = 301;
constexpr int crossWidth = 95;
constexpr int crossHeight = 301;

// What a picture held before the redraw; the redraw must leave none of it.
constexpr Colour stale = 0x123456;

// With red in the lowest byte this is red 0, green 255 and blue 168; the expected shades below
// follow from these three numbers.
constexpr Colour startUpSwatch = 0xA8FF00;

int red(Colour colour) { return colour & 0xFF; }
int green(Colour colour) { return (colour >> 8) & 0xFF; }
int blue(Colour colour) { return (colour >> 16) & 0xFF; }

// ---- thickness profile ---------------------------------------------------

struct ProfileCase {
    // As the counter falls, the film thins at the top and thickens at the bottom: from 100 to 1
    // the first row goes from 1894.6 to 4.7 and the last from 5177.0 to 6420.1.
    int drainCounter;
    double topThickness;    // row 1 (y = 6)
    double middleThickness; // row 145 (y = 150)
    double bottomThickness; // row 290 (y = 295)
    // Half the drawn width of the film, in pixels from the middle column. A constant 2 is part of
    // it, so the two curves stay apart even where the film has almost gone: at counter 1 the rest
    // is cut to 0 and the offset is 2.
    int topOffset;          // g(-1)
    int bottomOffset;       // g(290)
};

TEST(SoapFilmProfile, GivesTheWorkedThicknessesAndCrossSectionOffsets)
{
    const ProfileCase cases[] = {
        {100, 1894.6, 3126.4, 5177.0, 11, 27}, {99, 1878.5, 3113.5, 5178.6, 11, 27},
        {50, 898.1, 2178.6, 5317.4, 6, 28},    {10, 57.6, 576.6, 5867.6, 2, 31},
        {1, 4.7, 171.1, 6420.1, 2, 34},
    };
    const SoapFilmGeometry film = soapFilmGeometry(filmWidth, filmHeight);
    const SoapCrossSectionGeometry cross = soapCrossSectionGeometry(crossWidth, crossHeight);
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.drainCounter);
        // The worked thicknesses have one decimal, so 0.05 is the rounding they carry.
        EXPECT_NEAR(filmThickness(1, c.drainCounter, film), c.topThickness, 0.05);
        EXPECT_NEAR(filmThickness(145, c.drainCounter, film), c.middleThickness, 0.05);
        EXPECT_NEAR(filmThickness(290, c.drainCounter, film), c.bottomThickness, 0.05);
        EXPECT_EQ(crossSectionOffset(-1, c.drainCounter, cross), c.topOffset);
        EXPECT_EQ(crossSectionOffset(290, c.drainCounter, cross), c.bottomOffset);
    }
}

TEST(SoapFilmProfile, GeometryOfTheWindowPictures)
{
    const SoapFilmGeometry film = soapFilmGeometry(filmWidth, filmHeight);
    // Halves lose their fraction: 557 / 2 gives 278 and 301 / 2 gives 150. The radius is 5 less
    // than the half height, and the rows run over twice the radius, 290.
    EXPECT_EQ(film.centreX, 278);
    EXPECT_EQ(film.halfHeight, 150);
    EXPECT_EQ(film.radius, 145);
    EXPECT_EQ(film.rowCount, 290);
    const SoapCrossSectionGeometry cross = soapCrossSectionGeometry(crossWidth, crossHeight);
    EXPECT_EQ(cross.centreX, 47);
    EXPECT_EQ(cross.halfHeight, 150);
    EXPECT_EQ(cross.lastStep, 290);
}

TEST(SoapFilmProfile, RowsSpanTheChordOfTheFrameCircle)
{
    struct RowCase {
        int i;
        SoapFilmRow expected; // y, MoveTo column, LineTo column (not drawn)
    };
    // The half chord w comes from Pythagoras. Row 1 lies 150 - 6 = 144 above the centre, so w² =
    // 145² - 144² = 289 and w = 17, which gives 278 - 17 = 261 and 278 + 17 = 295.
    const RowCase cases[] = {
        {1, {6, 261, 295}},   // w = 17: columns 261 to 294
        {2, {7, 254, 302}},   // radicand 576, a perfect square
        {145, {150, 133, 423}}, // the widest row, columns 133 to 422
        {290, {295, 278, 278}}, // w = 0: no pixel
    };
    const SoapFilmGeometry film = soapFilmGeometry(filmWidth, filmHeight);
    for (const RowCase& c : cases) {
        const SoapFilmRow row = filmRow(c.i, film);
        EXPECT_EQ(row.y, c.expected.y) << "row " << c.i;
        EXPECT_EQ(row.left, c.expected.left) << "row " << c.i;
        EXPECT_EQ(row.right, c.expected.right) << "row " << c.i;
    }
}

// The offsets are taken from a double exponential where it decides; they must
// match the extended product truncated at once for every step and counter,
// including g(m - 10), where the product is exactly 25.
TEST(SoapFilmProfile, CrossSectionOffsetsEqualTheExtendedProduct)
{
    // Covers odd and even heights, small and large, down to 10, the lowest that still has a
    // profile.
    for (int height : {301, 302, 12, 10, 61, 1001}) {
        const SoapCrossSectionGeometry geometry = soapCrossSectionGeometry(95, height);
        for (int drainCounter = 1; drainCounter <= 100; ++drainCounter) {
            // Dividing by an Extended keeps the fraction: at counter 100 and half height 150 the
            // length is 1150 / 4 = 287.5, where whole-number division would give 287.
            const Extended length = (10 * drainCounter + geometry.halfHeight) / Extended(4);
            // Starts at -1 because the first step of the curve needs a point before step 0.
            for (int j = -1; j <= geometry.lastStep; ++j) {
                // For counter 100 and j = 290 in the 301-high picture this is 25 · exp(10 / 287.5)
                // = 25.9, cut to 25, plus 2, so 27. At j = 280 the exponent is 0 and the product
                // exactly 25; an error just below it would give 26 instead of 27.
                const int exact = truncToward0(25 * extended::exp((j - geometry.lastStep + 10) / length)) + 2;
                ASSERT_EQ(crossSectionOffset(j, drainCounter, geometry), exact)
                    << "height " << height << ", T " << drainCounter << ", j " << j;
            }
        }
    }
}

// ---- colour of a row -----------------------------------------------------

TEST(SoapFilmColour, DrainedTopRowInWhiteLightIsNearBlackOrNearWhite)
{
    const double thickness = filmThickness(1, 1, soapFilmGeometry(filmWidth, filmHeight));
    EXPECT_EQ(filmColour(thickness, {.whiteLight = true, .reflection = true}), packColour(11, 14, 22));
    // Transmission gets what reflection leaves of 255 in each channel: 255 - 11 = 244, 255 - 14 =
    // 241 and 255 - 22 = 233.
    EXPECT_EQ(filmColour(thickness, {.whiteLight = true, .reflection = false}), packColour(244, 241, 233));
}

TEST(SoapFilmColour, SingleWavelengthShadesTheSwatch)
{
    struct ColourCase {
        const char* what;
        double thickness; // in 600 nm light
        Colour swatch;
        Colour reflected;
        Colour transmitted;
    };
    // The level is 256 · |sin(2π · thickness / wavelength)|, cut to a whole number and limited to
    // 255. At 100 nm the angle is 60°, which gives 221.7 and so 221, and blue becomes 168 · 221 /
    // 255 = 145, or 0x91. Transmission uses 255 - 221 = 34, and blue becomes 22, or 0x16.
    const ColourCase cases[] = {
        {"half a wavelength: sine 0", 300.0, startUpSwatch, blackColour, startUpSwatch},
        {"whole wavelengths: sine 0", 3000.0, startUpSwatch, blackColour, startUpSwatch},
        {"quarter wavelength: level 256 limited to 255", 150.0, startUpSwatch, startUpSwatch, blackColour},
        {"sixth of a wavelength: level 221", 100.0, startUpSwatch, 0x91DD00, 0x162200},
        {"black and white: greys", 100.0, whiteColour, 0xDDDDDD, 0x222222},
        {"the top byte of the swatch is dropped", 150.0, 0xFF0000FF, 0x0000FF, blackColour},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.what);
        SoapLight light{.currentWavelength = 600.0, .swatchColour = c.swatch};
        // The same light is switched from reflection to transmission, so nothing else can account
        // for the difference between the two colours.
        light.reflection = true;
        EXPECT_EQ(filmColour(c.thickness, light), c.reflected);
        light.reflection = false;
        EXPECT_EQ(filmColour(c.thickness, light), c.transmitted);
    }
}

TEST(SoapFilmColour, WhiteLightIgnoresTheSwatchAndTheWavelength)
{
    // The two lights differ in both fields at once, so a dependence on either one would show.
    const SoapLight plain{.whiteLight = true, .currentWavelength = 600.0, .swatchColour = whiteColour};
    const SoapLight tinted{.whiteLight = true, .currentWavelength = 400.0, .swatchColour = startUpSwatch};
    for (double thickness : {4.7, 171.1, 898.1, 6420.1})
        EXPECT_EQ(filmColour(thickness, plain), filmColour(thickness, tinted)) << thickness;
}

// ---- pictures ------------------------------------------------------------

class SoapFilmPicture : public ::testing::Test {
protected:
    // Runs after the two canvases declared below have been constructed, so they can be filled
    // here.
    SoapFilmPicture()
    {
        film.bitmap().fill(stale);
        cross.bitmap().fill(stale);
    }

    // Passes the sizes the canvases were built with; the geometry the tests compute for themselves
    // relies on the same constants.
    void render(const SoapFilmInputs& inputs) { renderSoapFilm(inputs, filmWidth, filmHeight, film, cross); }

    Canvas film{filmWidth, filmHeight};
    Canvas cross{crossWidth, crossHeight};
};

struct LightCase {
    const char* what;
    SoapFilmInputs inputs;
};

// Two tests below pick entry 1 by its index and need its film to be coloured, not black, at the
// middle row. New cases therefore belong at the end.
const LightCase lightCases[] = {
    {"fresh, reflected 600 nm",
     {.drainCounter = 100, .light = {.reflection = true, .currentWavelength = 600.0, .swatchColour = startUpSwatch}}},
    {"half drained, transmitted 450 nm",
     {.drainCounter = 50, .light = {.reflection = false, .currentWavelength = 450.0, .swatchColour = 0x0080FF}}},
    {"drained, reflected white light", {.drainCounter = 1, .light = {.whiteLight = true, .reflection = true}}},
    {"drained, transmitted white light", {.drainCounter = 1, .light = {.whiteLight = true, .reflection = false}}},
};

// Inside the border every pixel is the colour of its row (or the black frame)
// within the row's chord, and white or frame outside it; away from the frame
// the middle half of each chord shows its row colour exactly.
TEST_F(SoapFilmPicture, RowsLieOnTheirChordsInTheirColours)
{
    const SoapFilmGeometry geometry = soapFilmGeometry(filmWidth, filmHeight);
    for (const LightCase& c : lightCases) {
        SCOPED_TRACE(c.what);
        render(c.inputs);
        const Bitmap& picture = film.bitmap();
        for (int y = 1; y < filmHeight - 1; ++y) {
            const int i = y - 5;
            // The picture has more lines than the film has rows: y = 1 gives i = -4, above the
            // circle, where no chord exists. Such lines must not reach filmRow or filmThickness.
            const bool filmRowHere = i >= 1 && i <= geometry.rowCount;
            const SoapFilmRow row = filmRowHere ? filmRow(i, geometry) : SoapFilmRow{y, 0, 0};
            const Colour rowColour =
                filmRowHere ? filmColour(filmThickness(i, c.inputs.drainCounter, geometry), c.inputs.light) : whiteColour;
            for (int x = 1; x < filmWidth - 1; ++x) {
                const Colour pixel = picture.pixel(x, y);
                const bool onChord = x >= row.left && x < row.right;
                const Colour expected = onChord ? rowColour : whiteColour;
                // Black is accepted everywhere because the exact pixels of the frame circle are
                // not predicted here. That alone would also pass an all-black picture, which is
                // why the middle of each chord is checked exactly further down.
                ASSERT_TRUE(pixel == expected || pixel == blackColour)
                    << "pixel " << x << "," << y << " is " << std::hex << pixel << ", row colour " << expected;
            }
            // Leaving out a quarter at each end keeps clear of the frame. The widest row runs from
            // 133 to 423, so a quarter is 72 and columns 205 to 350 are compared.
            const int quarter = (row.right - row.left) / 4;
            // Closer to the top and bottom of the circle the frame runs nearly level and can cover
            // the middle of a chord too.
            if (y >= 10 && y <= 290) {
                for (int x = row.left + quarter; x < row.right - quarter; ++x)
                    ASSERT_EQ(picture.pixel(x, y), rowColour) << "pixel " << x << "," << y;
            }
        }
    }
}

TEST_F(SoapFilmPicture, WhiteFillInABlackBorder)
{
    render(lightCases[1].inputs);
    const Bitmap& picture = film.bitmap();
    for (int x = 0; x < filmWidth; ++x) {
        EXPECT_EQ(picture.pixel(x, 0), blackColour) << x;
        EXPECT_EQ(picture.pixel(x, filmHeight - 1), blackColour) << x;
    }
    for (int y = 0; y < filmHeight; ++y) {
        EXPECT_EQ(picture.pixel(0, y), blackColour) << y;
        EXPECT_EQ(picture.pixel(filmWidth - 1, y), blackColour) << y;
    }
    // White right inside two opposite corners shows that the border is one pixel thick there and
    // that the fill reaches it.
    EXPECT_EQ(picture.pixel(1, 1), whiteColour);
    EXPECT_EQ(picture.pixel(filmWidth - 2, filmHeight - 2), whiteColour);
}

// The frame circle is drawn after the rows: the ends of the widest row (columns
// 133 and 422 of row 150) are black although the row there is coloured.
TEST_F(SoapFilmPicture, FrameCoversTheEndsOfTheRows)
{
    const SoapFilmInputs inputs = lightCases[1].inputs;
    const SoapFilmGeometry geometry = soapFilmGeometry(filmWidth, filmHeight);
    // Guards the checks on the row's ends: if the row itself were black, they would pass without
    // any frame.
    ASSERT_NE(filmColour(filmThickness(145, inputs.drainCounter, geometry), inputs.light), blackColour);
    render(inputs);
    const Bitmap& picture = film.bitmap();
    EXPECT_EQ(picture.pixel(133, 150), blackColour);
    EXPECT_EQ(picture.pixel(422, 150), blackColour);
    // The top and bottom of the circle, 145 above and below the centre at row 150.
    EXPECT_EQ(picture.pixel(278, 5), blackColour);
    EXPECT_EQ(picture.pixel(278, 295), blackColour);
    // Three pixels beyond each end of the row it is white again, so neither the row nor the frame
    // spreads outwards.
    EXPECT_EQ(picture.pixel(130, 150), whiteColour);
    EXPECT_EQ(picture.pixel(425, 150), whiteColour);
}

// A wavelength that fits a whole number of times into row 145: that row is
// black in reflection and the plain swatch colour in transmission.
TEST_F(SoapFilmPicture, ZeroSineRowIsBlackReflectedAndSwatchTransmitted)
{
    const int drainCounter = 100;
    const double thickness = filmThickness(145, drainCounter, soapFilmGeometry(filmWidth, filmHeight));
    // With thickness / 5 as the wavelength, about 3126.4 / 5 = 625.3 nm, the angle is five full
    // turns. The sine is then zero but for rounding, which the cut to a whole level removes.
    SoapFilmInputs inputs{.drainCounter = drainCounter,
                          .light = {.currentWavelength = thickness / 5, .swatchColour = startUpSwatch}};
    for (bool reflection : {true, false}) {
        SCOPED_TRACE(reflection ? "reflection" : "transmission");
        inputs.light.reflection = reflection;
        render(inputs);
        // Three columns well inside the chord from 133 to 422, away from the frame at its ends.
        for (int x : {180, 278, 380})
            EXPECT_EQ(film.bitmap().pixel(x, 150), reflection ? blackColour : startUpSwatch) << x;
    }
}

TEST_F(SoapFilmPicture, BlackAndWhiteGivesGreys)
{
    for (bool reflection : {true, false}) {
        SCOPED_TRACE(reflection ? "reflection" : "transmission");
        render({.drainCounter = 30,
                .light = {.reflection = reflection, .currentWavelength = 520.0, .swatchColour = whiteColour},
                .crossSectionTicked = true});
        // Pure black and white would also have three equal channels, so at least one shade in
        // between must turn up.
        bool sawGrey = false;
        for (Colour pixel : film.bitmap().pixels()) {
            // The stale colour has three different channels, so a pixel that was not repainted
            // fails here as well.
            ASSERT_TRUE(red(pixel) == green(pixel) && green(pixel) == blue(pixel)) << std::hex << pixel;
            sawGrey = sawGrey || (pixel != blackColour && pixel != whiteColour);
        }
        EXPECT_TRUE(sawGrey);
    }
}

// Later drawings on these canvases rely on what a run leaves behind.
TEST_F(SoapFilmPicture, LeavesABlackThinPenAndASolidWhiteBrush)
{
    // The tools are set to values other than the expected ones, so the run has to set them itself
    // and cannot pass on defaults.
    film.brush.colour = greyColour;
    cross.pen = {redColour, 2};
    cross.brush.colour = greyColour;
    render({.drainCounter = 1, .light = {.whiteLight = true}, .crossSectionTicked = true});
    for (const Canvas* canvas : {&film, &cross}) {
        EXPECT_EQ(canvas->pen.colour, blackColour);
        EXPECT_EQ(canvas->pen.width, 1);
        EXPECT_EQ(canvas->brush.colour, whiteColour);
        EXPECT_EQ(canvas->brush.style, BrushStyle::Solid);
    }
    const SoapCrossSectionGeometry geometry = soapCrossSectionGeometry(crossWidth, crossHeight);
    // Row 290 has no width: its line starts and ends at column 278 of row 295, and the frame
    // circle drawn afterwards must leave the pen position there.
    EXPECT_EQ(film.penPos(), (Point{278, 295}));
    // The right-hand curve ends last. At counter 1 the offset of step 290 is 34, so the pen rests
    // at column 47 + 34 = 81.
    EXPECT_EQ(cross.penPos(), (Point{geometry.centreX + crossSectionOffset(geometry.lastStep, 1, geometry), 295}));
}

// Pictures too small for a film (under 12 px high) or for a profile (under
// 10 px high) get their frames only, and nothing else.
TEST(SoapFilmSmallPictures, DrawFramesOnly)
{
    struct SizeCase {
        int width;
        int height;
    };
    // At least 2 x 2: the canvas draws no rectangle one pixel wide or high.
    const SizeCase films[] = {{557, 11}, {557, 10}, {40, 5}, {2, 2}};
    // A height of 9 is the tallest that is still too low for a profile, as 11 is for the film.
    const SizeCase crosses[] = {{95, 9}, {95, 2}, {3, 3}, {2, 2}};
    // The cross-section is ticked so that its canvas is drawn on at all; otherwise the stale
    // pixels would remain and fail the test.
    const SoapFilmInputs inputs{.drainCounter = 1,
                                .light = {.reflection = false, .currentWavelength = 450.0, .swatchColour = 0x0080FF},
                                .crossSectionTicked = true};
    for (const SizeCase& f : films) {
        // The two pictures are sized independently, so each film size meets each cross-section
        // size.
        for (const SizeCase& c : crosses) {
            SCOPED_TRACE(::testing::Message() << "film " << f.width << "x" << f.height << ", cross-section " << c.width
                                            << "x" << c.height);
            Canvas film(f.width, f.height);
            Canvas cross(c.width, c.height);
            film.bitmap().fill(stale);
            cross.bitmap().fill(stale);
            renderSoapFilm(inputs, f.width, f.height, film, cross);
            for (const Canvas* canvas : {&film, &cross})
                for (Colour pixel : canvas->bitmap().pixels())
                    ASSERT_TRUE(pixel == whiteColour || pixel == blackColour) << std::hex << pixel;
            EXPECT_EQ(film.bitmap().pixel(0, 0), blackColour);
            EXPECT_EQ(cross.bitmap().pixel(0, 0), blackColour);
            // The pen must be back to one pixel even when there is nothing to draw inside the
            // frames.
            EXPECT_EQ(film.pen.width, 1);
            EXPECT_EQ(cross.pen.width, 1);
        }
    }
}

TEST_F(SoapFilmPicture, CrossSectionIsLeftAloneWhileNotTicked)
{
    // Pen, brush and position get unusual values, so a run that sets up its tools or draws its
    // frame before looking at the tick is caught.
    cross.pen = {redColour, 2};
    cross.brush = {greyColour, BrushStyle::Clear};
    cross.moveTo(7, 9);
    const Bitmap before = cross.bitmap();
    render({.drainCounter = 40, .light = {.whiteLight = true}, .crossSectionTicked = false});
    EXPECT_TRUE(cross.bitmap() == before);
    EXPECT_EQ(cross.pen.colour, redColour);
    EXPECT_EQ(cross.pen.width, 2);
    EXPECT_EQ(cross.brush.colour, greyColour);
    EXPECT_EQ(cross.brush.style, BrushStyle::Clear);
    EXPECT_EQ(cross.penPos(), (Point{7, 9}));
}

// Step k joins the offset g(k - 1) on row k + 4 to g(k) on row k + 5, so row
// k + 4 holds curve pixels only between g(k - 2) and g(k) from the middle, and
// always the step's first pixel at g(k - 1) on both sides.
TEST_F(SoapFilmPicture, CrossSectionCurvesFollowTheThickness)
{
    const SoapCrossSectionGeometry geometry = soapCrossSectionGeometry(crossWidth, crossHeight);
    // Inside the 3-pixel frame.
    const int left = 3;
    // Columns 3 to 91 remain. The largest offset is 34, so the curves stay between columns 13 and
    // 81 and never meet the frame.
    const int right = crossWidth - 4;
    for (int drainCounter : {100, 50, 1}) {
        SCOPED_TRACE(drainCounter);
        render({.drainCounter = drainCounter, .light = {.whiteLight = true}, .crossSectionTicked = true});
        const Bitmap& picture = cross.bitmap();
        const auto g = [&](int j) { return crossSectionOffset(j, drainCounter, geometry); };
        for (int x = left; x <= right; ++x) {
            // The curves start on row 4, so the row between them and the frame stays empty.
            EXPECT_EQ(picture.pixel(x, 3), whiteColour) << x;
            // The last step ends on row 295, so the white rows below it are 296 and 297.
            for (int y = geometry.lastStep + 6; y <= crossHeight - 4; ++y)
                ASSERT_EQ(picture.pixel(x, y), whiteColour) << x << "," << y;
        }
        for (int k = 0; k <= geometry.lastStep; ++k) {
            const int y = k + 4;
            for (int x = left; x <= right; ++x) {
                const Colour pixel = picture.pixel(x, y);
                // The two curves mirror each other about the middle column, so one distance serves
                // for both sides.
                const int fromMiddle = std::abs(x - geometry.centreX);
                // The offsets never shrink as j grows, so these limits are in order. At counter 1
                // and k = 290 they are 32 and 34, with the step's own start at 33. For k = 0 the
                // lower limit asks for g(-2), a point that is not drawn and only serves as a
                // bound.
                if (fromMiddle < g(k - 2) || fromMiddle > g(k))
                    ASSERT_EQ(pixel, whiteColour) << x << "," << y;
                else
                    ASSERT_TRUE(pixel == whiteColour || pixel == blackColour) << x << "," << y;
            }
            // The range check above would accept a row without any curve, so one pixel on each
            // side has to be black.
            ASSERT_EQ(picture.pixel(geometry.centreX - g(k - 1), y), blackColour) << "left, row " << y;
            ASSERT_EQ(picture.pixel(geometry.centreX + g(k - 1), y), blackColour) << "right, row " << y;
        }
    }
}

} // namespace
} // namespace fringolab
