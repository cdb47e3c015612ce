/*
 * Tests the Newton's rings pictures from their arithmetic up to the finished pixels. The lens
 * profile, the ring boxes and the ring colours are compared with worked numbers, and whole renders
 * are read back through pixels, pens and clean copies. The render tests go from a light through
 * ringsInputs to Pictures::render, and one of them compares the result with rings painted singly
 * on a second canvas. The pen found on the top view counts as an input, because the outline of the
 * clearing rectangle is drawn with it; tests that look at that outline set the pen before
 * rendering.
 */
#include "experiments/experiment_pictures.h"
#include "experiments/lens_profile.h"
#include "experiments/newton_rings_fringes.h"
#include "experiments/newton_rings_render.h"
#include "optics/wavelength.h"
#include "numeric/extended.h"

#include <gtest/gtest.h>

namespace fringolab {
namespace {

constexpr ExperimentGeometry fixedGeometry{5, 108, 515, 10};
// Equals the third number of fixedGeometry: the profile and gap calls take the length by itself,
// while the renders get the whole geometry, so the two must change together.
constexpr double plateLength = 515.0;
constexpr Colour startUpSwatch = 0xA8FF00;

double wavelengthAtSlider(int position)
{
    return wavelengthAtPosition(position);
}

Colour grey(int level)
{
    return packColour(level, level, level);
}

// Wavelength and slider position come from the same number because the shapes read different ones:
// the parabola's levels follow the position, the cone's the wavelength. Changing one alone would
// make the shapes disagree about the light.
RingLight lightAtSlider(int position, Colour swatch = startUpSwatch)
{
    RingLight light;
    light.light.swatchColour = swatch;
    light.light.currentWavelength = wavelengthAtSlider(position);
    light.sliderPosition = position;
    return light;
}

RingLight whiteLight()
{
    RingLight light = lightAtSlider(600);
    light.light.whiteLight = true;
    return light;
}

NewtonRingsInputs ringsInputs(LensShape shape, int curvature, const RingLight& light)
{
    NewtonRingsInputs inputs;
    inputs.curvature = curvature;
    inputs.shape = shape;
    inputs.light = light;
    inputs.geometry = fixedGeometry;
    return inputs;
}

// The clean copies start out red, so that a missing copy shows.
struct Pictures : ExperimentPictures {
    Pictures()
    {
        sideViewCleanCopy.bitmap().fill(redColour);
        topViewCleanCopy.bitmap().fill(redColour);
    }
    void render(const NewtonRingsInputs& inputs) { renderNewtonRings(inputs, *this); }
};

TEST(LensProfile, MatchesTheWorkedStartAndFirstStep)
{
    const struct {
        LensShape shape;
        double curvature;
        // Measured from the plate's top face and negative upwards, so the first row of the curve
        // is 108 plus this value cut toward zero.
        double startHeight;
        Point start;
        Point firstLineTo;
    } cases[] = {
        {LensShape::Parabola, 10, -132.6125, {5, -24}, {6, -23}},
        {LensShape::Parabola, 40, -33.1531, {5, 75}, {6, 76}},
        {LensShape::Parabola, 200, -6.6306, {5, 102}, {6, 102}},
        {LensShape::Circle, 10, -56.5031, {5, 52}, {6, 52}},
        {LensShape::Circle, 40, -36.9802, {5, 72}, {6, 72}},
        {LensShape::Circle, 200, -13.2169, {5, 95}, {6, 95}},
        {LensShape::Cone, 10, -105, {5, 3}, {6, 4}},
        {LensShape::Cone, 40, -90, {5, 18}, {6, 19}},
        {LensShape::Cone, 200, -10, {5, 98}, {6, 99}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.shape) << ", R " << c.curvature);
        const double y0 = lensStartHeight(c.shape, c.curvature, plateLength);
        // The table holds four decimals, so half a unit of the last one is allowed.
        EXPECT_NEAR(y0, c.startHeight, 5e-5);
        // The cut goes toward zero, not down: the parabola at R = 40 starts at -33.1531, which
        // gives -33 and row 75, where rounding down would give row 74.
        EXPECT_EQ((Point{5, 108 + truncToward0(y0)}), c.start);
        const double y1 = lensProfileY(c.shape, c.curvature, plateLength, 1.0);
        EXPECT_EQ((Point{6, 108 + truncToward0(y1)}), c.firstLineTo);
    }
}

// The outline must touch the plate in the middle and come back to its top face
// at the right end, for every shape and curvature. In plain double arithmetic the
// cone misses the top face by a pixel at some curvatures, such as R = 72.
TEST(LensProfile, TouchesThePlateAndEndsOnItsTopFace)
{
    for (LensShape shape : {LensShape::Parabola, LensShape::Circle, LensShape::Cone}) {
        for (int curvature = 10; curvature <= 200; ++curvature) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(shape) << ", R " << curvature);
            // The middle of the plate is at 257.5, between two whole columns, so both neighbours
            // are checked. The lens may still be a fraction of a pixel above the plate there,
            // which the cut toward zero removes.
            EXPECT_EQ(truncToward0(lensProfileY(shape, curvature, plateLength, 257.0)), 0);
            EXPECT_EQ(truncToward0(lensProfileY(shape, curvature, plateLength, 258.0)), 0);
            EXPECT_EQ(truncToward0(lensProfileY(shape, curvature, plateLength, plateLength)),
                      truncToward0(lensStartHeight(shape, curvature, plateLength)));
        }
    }
    // Compared exactly, because a result a hair short of -74 would be cut to -73 and end the
    // outline one row lower, on 35 instead of 34.
    EXPECT_EQ(lensProfileY(LensShape::Cone, 72, plateLength, plateLength), -74.0);
}

TEST(NewtonRingsRender, ConeOutlineClosesOnTheTopFace)
{
    Pictures pictures;
    // At R = 72 the cone starts 74 above the plate, so its top face lies on row 108 - 74 = 34 and
    // its right end in column 5 + 515 = 520.
    pictures.render(ringsInputs(LensShape::Cone, 72, lightAtSlider(600)));
    // The curve ends at (520, 34), on the top face's row, not one row below.
    EXPECT_EQ(pictures.sideView.bitmap().pixel(520, 34), blackColour);
    EXPECT_EQ(pictures.sideView.bitmap().pixel(520, 35), whiteColour);
    EXPECT_EQ(pictures.sideView.bitmap().pixel(300, 34), blackColour);
}

TEST(RingBox, MatchesTheWorkedEllipseArguments)
{
    // Each step inwards moves all four sides by one pixel: ring 100 turns {5, -191, 520, 323} into
    // {105, -91, 420, 223}. The box stays centred on row 66, half the picture height of 133
    // without its fraction.
    EXPECT_EQ(ringBox(fixedGeometry, 133, 0.0), (Rect{5, -191, 520, 323}));
    EXPECT_EQ(ringBox(fixedGeometry, 133, 1.0), (Rect{6, -190, 519, 322}));
    EXPECT_EQ(ringBox(fixedGeometry, 133, 100.0), (Rect{105, -91, 420, 223}));
    // The innermost ring is a box of no height.
    EXPECT_EQ(ringBox(fixedGeometry, 133, 257.0), (Rect{262, 66, 263, 66}));
}

struct RingLevelCase {
    int ring;
    int level;
};

void expectRingLevels(LensShape shape, std::initializer_list<RingLevelCase> cases)
{
    // A white swatch shows each level as a grey of that value.
    const RingLight light = lightAtSlider(600, whiteColour);
    for (const RingLevelCase& c : cases) {
        SCOPED_TRACE(c.ring);
        const double gap = ringGap(shape, 40, plateLength, c.ring);
        EXPECT_EQ(ringColour(shape, light, gap), grey(c.level));
    }
}

TEST(RingColour, ParabolaLevelsFollowTheSliderPosition)
{
    expectRingLevels(LensShape::Parabola,
                     {{0, 78}, {1, 99}, {2, 228}, {3, 248}, {100, 89}, {200, 252}, {257, 0}});
}

TEST(RingColour, ConeLevelsFollowTheWavelengthAndLeaveTheCentreLit)
{
    expectRingLevels(LensShape::Cone, {{0, 201}, {1, 242}, {100, 39}, {200, 142}, {257, 43}});
}

TEST(RingColour, WhiteLightTakesOneLevelPerChannel)
{
    const struct {
        LensShape shape;
        int ring;
        // The lowest byte is red and the third one blue: 0xCC3DFD means red 253, green 61 and blue
        // 204.
        Colour colour;
    } cases[] = {
        {LensShape::Parabola, 0, 0xCC3DFD},
        {LensShape::Cone, 0, 0x43FEBE},
        {LensShape::Cone, 3, 0xFF8DFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.shape) << ", ring " << c.ring);
        EXPECT_EQ(ringColour(c.shape, whiteLight(), ringGap(c.shape, 40, plateLength, c.ring)), c.colour);
    }
}

// The rings as the canvas draws them one by one: the reference for the series.
void paintRingsOneByOne(const NewtonRingsInputs& inputs, Canvas& topView)
{
    // Comes before the loop touches the pen, so the outline takes the colour and width the caller
    // left on the canvas.
    topView.rectangle(0, 0, inputs.mainWindow.outerWidth, inputs.mainWindow.outerHeight);
    // The limit is 257.5, so the last ring is 257. The order matters: rings lie one pixel apart
    // but the pen is two wide, so each ring partly covers the one outside it.
    for (double ring = 0.0; ring <= plateLength / Extended(2); ring = ring + 1.0) {
        topView.pen.colour =
            ringColour(inputs.shape, inputs.light, ringGap(inputs.shape, inputs.curvature, plateLength, ring));
        topView.pen.width = 2;
        const Rect box = ringBox(inputs.geometry, topView.height(), ring);
        topView.ellipse(box.left, box.top, box.right, box.bottom);
    }
}

TEST(NewtonRingsRender, RingSeriesPaintsLikeOneEllipseAfterAnother)
{
    const std::pair<const char*, RingLight> lights[] = {
        {"slider 0", lightAtSlider(0)},
        {"slider 600", lightAtSlider(600)},
        {"slider 1536", lightAtSlider(1536, 0x0000FF)},
        {"white light", whiteLight()},
    };
    for (LensShape shape : {LensShape::Parabola, LensShape::Circle, LensShape::Cone}) {
        // R = 72 is here for the cone, whose end height is sensitive to rounding at that
        // curvature.
        for (int curvature : {10, 40, 72, 200}) {
            for (const auto& [name, light] : lights) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(shape) << ", R " << curvature << ", " << name);
                const NewtonRingsInputs inputs = ringsInputs(shape, curvature, light);
                Pictures pictures;
                pictures.topView.pen = {0x336699, 1};
                pictures.render(inputs);
                // Starts with the same pen as the rendered top view; otherwise the two clearing
                // outlines would differ even if the rings agreed.
                Canvas reference(555, 133);
                reference.pen = {0x336699, 1};
                paintRingsOneByOne(inputs, reference);
                // Stops at the first picture that differs, so one mistake does not repeat itself
                // through the 48 combinations.
                ASSERT_EQ(pictures.topView.bitmap(), reference.bitmap());
                EXPECT_EQ(pictures.topView.pen.colour, reference.pen.colour);
                EXPECT_EQ(pictures.topView.pen.width, 2);
            }
        }
    }
}

TEST(NewtonRingsRender, LeavesTheInnermostRingsPen)
{
    Pictures pictures;
    // Differs from the expected result in both colour and width, so a pen that was never changed,
    // or was put back afterwards, fails.
    pictures.topView.pen = {redColour, 1};
    pictures.render(ringsInputs(LensShape::Cone, 40, lightAtSlider(600)));
    // The cone's centre ring has level 43.
    EXPECT_EQ(pictures.topView.pen.colour, shadeColour(startUpSwatch, 43 - 255));
    EXPECT_EQ(pictures.topView.pen.width, 2);
}

TEST(NewtonRingsRender, CornersOutsideTheOutermostRingKeepTheBrushColour)
{
    Pictures pictures;
    // Grey beforehand, so white corners can only come from the clearing rectangle and not from a
    // fresh canvas.
    pictures.topView.bitmap().fill(greyColour);
    // One pixel wide, which keeps the outline on row 0 and column 0 and off the nearby corner
    // points.
    pictures.topView.pen = {redColour, 1};
    pictures.render(ringsInputs(LensShape::Parabola, 40, lightAtSlider(600)));
    const Bitmap& picture = pictures.topView.bitmap();
    for (Point corner : {Point{1, 1}, Point{3, 40}, Point{8, 2}, Point{553, 1}, Point{550, 130}, Point{2, 131}})
        EXPECT_EQ(picture.pixel(corner.x, corner.y), whiteColour) << corner.x << ", " << corner.y;
    // Where no ring reaches, the clearing outline's top and left edges show, in
    // the pen found on the canvas.
    for (Point edge : {Point{2, 0}, Point{552, 0}, Point{0, 2}, Point{0, 100}})
        EXPECT_EQ(picture.pixel(edge.x, edge.y), redColour) << edge.x << ", " << edge.y;
}

TEST(NewtonRingsRender, CleanCopiesHoldTheFinishedPictures)
{
    Pictures pictures;
    pictures.render(ringsInputs(LensShape::Circle, 40, whiteLight()));
    // Equality also fixes the order of work: a copy taken before the last line or ring was drawn
    // would differ from the picture.
    EXPECT_EQ(pictures.sideViewCleanCopy.bitmap(), pictures.sideView.bitmap());
    EXPECT_EQ(pictures.topViewCleanCopy.bitmap(), pictures.topView.bitmap());
}

} // namespace
} // namespace fringolab
