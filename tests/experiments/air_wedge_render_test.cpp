#include "experiments/air_wedge_fringes.h"
#include "experiments/air_wedge_geometry.h"
#include "experiments/air_wedge_render.h"
#include "experiments/experiment_pictures.h"
#include "experiments/newton_rings_render.h"
#include "optics/wavelength.h"

#include <gtest/gtest.h>

namespace fringolab {
namespace {

constexpr ExperimentGeometry fixedGeometry{5, 108, 515, 10};
constexpr Colour startUpSwatch = 0xA8FF00;

double wavelengthAtSlider(int position)
{
    return wavelengthAtPosition(position);
}

Colour grey(int level)
{
    return packColour(level, level, level);
}

// The window as start-up leaves it: user-defined spacer 500, slider at 600.
AirWedgeInputs startUpInputs()
{
    AirWedgeInputs inputs;
    inputs.materialIndex = 0;
    inputs.thicknessTable = {500.0, 1135.0, 835.0};
    inputs.light.swatchColour = startUpSwatch;
    inputs.light.currentWavelength = wavelengthAtSlider(600);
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
    double renderWedge(const AirWedgeInputs& inputs) { return renderAirWedge(inputs, *this); }
};

struct SideViewCase {
    double spacer;
    Rect spacerRectangle;
    double angle;
    Point p1;
    Point p2;
    Point p3;
};

TEST(AirWedgeSideView, MatchesTheWorkedSpacerAndPlateCorners)
{
    const SideViewCase cases[] = {
        {0, {510, 108, 556, 108}, 0.0, {520, 108}, {520, 98}, {5, 98}},
        // Below 25 the block has no height, yet the plate already tilts by a pixel.
        {24, {510, 108, 556, 108}, 0.001901, {519, 108}, {519, 98}, {5, 99}},
        {25, {510, 108, 556, 107}, 0.001980, {519, 107}, {519, 97}, {5, 99}},
        {400, {510, 108, 556, 92}, 0.031673, {519, 92}, {519, 82}, {5, 99}},
        {500, {510, 108, 556, 88}, 0.039583, {519, 88}, {519, 78}, {5, 99}},
        // The slider's maximum puts the far corners above the picture.
        {3000, {510, 108, 556, -12}, 0.233297, {506, -11}, {503, -20}, {3, 99}},
    };
    for (const SideViewCase& c : cases) {
        SCOPED_TRACE(c.spacer);
        EXPECT_EQ(spacerBlock(fixedGeometry, c.spacer, 555), c.spacerRectangle);
        const double angle = wedgeAngle(c.spacer, fixedGeometry.plateLength);
        EXPECT_NEAR(angle, c.angle, 5e-7);
        const std::array<Point, 4> plate = wedgePlatePoints(fixedGeometry, angle);
        EXPECT_EQ(plate[0], (Point{5, 108}));
        EXPECT_EQ(plate[1], c.p1);
        EXPECT_EQ(plate[2], c.p2);
        EXPECT_EQ(plate[3], c.p3);
    }
}

TEST(AirWedgeSideView, BothMaterialsAreDrawnAlikeButFringedByTheirOwnThickness)
{
    const std::array<double, 3> table{500.0, 1135.0, 835.0};
    EXPECT_EQ(drawnSpacerThickness(0, table), 500.0);
    EXPECT_EQ(drawnSpacerThickness(1, table), 400.0);
    EXPECT_EQ(drawnSpacerThickness(2, table), 400.0);
    EXPECT_EQ(fringeThickness(0, table), 500.0);
    EXPECT_EQ(fringeThickness(1, table), 1135.0);
    EXPECT_EQ(fringeThickness(2, table), 835.0);

    AirWedgeInputs first = startUpInputs();
    first.materialIndex = 1;
    AirWedgeInputs second = startUpInputs();
    second.materialIndex = 2;
    Pictures firstPictures;
    Pictures secondPictures;
    const double firstAngle = firstPictures.renderWedge(first);
    EXPECT_EQ(secondPictures.renderWedge(second), firstAngle);
    EXPECT_NEAR(firstAngle, 0.031673, 5e-7);
    EXPECT_EQ(firstPictures.sideView.bitmap(), secondPictures.sideView.bitmap());
    EXPECT_NE(firstPictures.topView.bitmap(), secondPictures.topView.bitmap());
}

TEST(AirWedgeFringes, ColumnLevelsAtThickness500AndSlider600)
{
    // A white swatch shows each level as a grey of that value.
    FringeLight light;
    light.swatchColour = whiteColour;
    light.currentWavelength = wavelengthAtSlider(600);
    const struct {
        int column;
        int level;
    } cases[] = {{0, 0}, {1, 69}, {2, 133}, {5, 251}, {10, 98}, {11, 30}, {12, 39}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(wedgeColumnColour(light, 500.0, wedgeGapRatio(c.column, 515)), grey(c.level));
    }
}

TEST(AirWedgeFringes, WhiteLightTakesOneLevelPerChannelAndIgnoresTheSwatch)
{
    FringeLight light;
    light.whiteLight = true;
    for (Colour swatch : {whiteColour, startUpSwatch}) {
        light.swatchColour = swatch;
        EXPECT_EQ(wedgeColumnColour(light, 500.0, wedgeGapRatio(10, 515)), 0x7EBAF5u);
    }
}

TEST(AirWedgeFringes, PlatesInContactAreDark)
{
    for (bool whiteLight : {false, true}) {
        FringeLight light;
        light.whiteLight = whiteLight;
        light.swatchColour = startUpSwatch;
        light.currentWavelength = wavelengthAtSlider(600);
        SCOPED_TRACE(whiteLight);
        // Column 0 is where the plates touch, whatever the spacer.
        for (double thickness : {500.0, 835.0, 1135.0, 3000.0})
            EXPECT_EQ(wedgeColumnColour(light, thickness, wedgeGapRatio(0, 515)), blackColour);
        // With no spacer they touch everywhere.
        for (int column = 0; column <= 515; ++column)
            EXPECT_EQ(wedgeColumnColour(light, 0.0, wedgeGapRatio(column, 515)), blackColour) << column;
    }
}

// The renders of start-up run before a material is selected and, the first of
// them, before the geometry is set; they must not fail, and the pen they leave
// on the top view must be black for the clearing outline of the first visible
// render.
TEST(AirWedgeRender, WithoutMaterialOrPlateTheWedgeLiesFlatAndDark)
{
    struct Case {
        const char* name;
        int materialIndex;
        ExperimentGeometry geometry;
    } cases[] = {
        {"no material", -1, fixedGeometry},
        {"zero geometry", -1, {}},
        {"zero plate with a spacer", 0, {}},
        {"plate as short as the spacer seat", 0, {5, 108, 10, 10}},
    };
    for (bool whiteLight : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (whiteLight ? ", white light" : ""));
            AirWedgeInputs inputs = startUpInputs();
            inputs.materialIndex = c.materialIndex;
            inputs.geometry = c.geometry;
            inputs.light.whiteLight = whiteLight;
            Pictures pictures;
            pictures.topView.pen = {redColour, 2};
            EXPECT_EQ(pictures.renderWedge(inputs), 0.0);
            EXPECT_EQ(pictures.topView.pen.colour, blackColour);
            EXPECT_EQ(pictures.topView.pen.width, 2);
        }
    }
}

// The columns are painted together, row by row; picture and canvas must end up
// exactly as with one MoveTo and LineTo per column, the next drawing on this
// canvas starting from the pen colour and position those calls leave.
TEST(AirWedgeRender, TopViewAndItsCanvasAreAsIfEachColumnWereDrawnInTurn)
{
    for (int penWidth : {1, 2, 3}) {
        for (bool whiteLight : {false, true}) {
            SCOPED_TRACE(testing::Message() << "pen width " << penWidth << (whiteLight ? ", white light" : ""));
            AirWedgeInputs inputs = startUpInputs();
            inputs.light.whiteLight = whiteLight;
            Pictures pictures;
            pictures.topView.pen = {redColour, penWidth};
            pictures.renderWedge(inputs);

            Canvas expected(555, 133);
            expected.pen = {redColour, penWidth};
            expected.rectangle(0, 0, inputs.mainWindow.outerWidth, inputs.mainWindow.outerHeight);
            for (int column = 0; column <= 515; ++column) {
                expected.pen.colour = wedgeColumnColour(inputs.light, 500.0, wedgeGapRatio(column, 515));
                expected.moveTo(5 + column, 5);
                expected.lineTo(5 + column, 128);
            }
            EXPECT_EQ(pictures.topView.bitmap(), expected.bitmap());
            EXPECT_EQ(pictures.topView.pen.colour, expected.pen.colour);
            EXPECT_EQ(pictures.topView.pen.width, penWidth);
            EXPECT_EQ(pictures.topView.penPos(), expected.penPos());
        }
    }
}

TEST(AirWedgeRender, CleanCopiesHoldTheFinishedPictures)
{
    Pictures pictures;
    pictures.renderWedge(startUpInputs());
    EXPECT_EQ(pictures.sideViewCleanCopy.bitmap(), pictures.sideView.bitmap());
    EXPECT_EQ(pictures.topViewCleanCopy.bitmap(), pictures.topView.bitmap());
}

TEST(AirWedgeRender, SpacerBlockIsGreyUpToTheTopOfTheSpacer)
{
    Pictures pictures;
    pictures.renderWedge(startUpInputs());
    // Spacer 500 is 20 pixels high: rows 88 to 107, columns 510 to the right edge.
    EXPECT_EQ(pictures.sideView.bitmap().pixel(540, 100), greyColour);
    EXPECT_EQ(pictures.sideView.bitmap().pixel(540, 88), greyColour);
    EXPECT_EQ(pictures.sideView.bitmap().pixel(540, 80), whiteColour);
}

// Outside the columns the top view keeps the brush colour, except for the top
// and left edges of the clearing outline, drawn in whatever pen was left.
class AirWedgeMargins : public testing::TestWithParam<int> {};

TEST_P(AirWedgeMargins, KeepTheBrushColour)
{
    const int penWidth = GetParam();
    // A 2-pixel column covers x - 1 and x, and one row beyond each end.
    const int lastColumnX = 520;
    const int firstCoveredX = penWidth == 1 ? 5 : 4;
    const int firstCoveredY = penWidth == 1 ? 5 : 4;
    const int lastCoveredY = penWidth == 1 ? 127 : 128;

    Pictures pictures;
    Canvas& top = pictures.topView;
    top.bitmap().fill(greyColour);
    top.pen = {redColour, penWidth};
    const AirWedgeInputs inputs = startUpInputs();
    pictures.renderWedge(inputs);

    const Bitmap& picture = top.bitmap();
    for (int x = 0; x < picture.width(); ++x)
        ASSERT_EQ(picture.pixel(x, 0), redColour) << x;
    for (int y = 0; y < picture.height(); ++y)
        ASSERT_EQ(picture.pixel(0, y), redColour) << y;
    for (int y = 1; y < picture.height(); ++y) {
        for (int x = 1; x < picture.width(); ++x) {
            const bool covered =
                x >= firstCoveredX && x <= lastColumnX && y >= firstCoveredY && y <= lastCoveredY;
            if (!covered) {
                ASSERT_EQ(picture.pixel(x, y), whiteColour) << x << ", " << y;
            }
        }
    }
    const double thickness = inputs.thicknessTable[0];
    EXPECT_EQ(picture.pixel(firstCoveredX, 60), blackColour);
    EXPECT_EQ(picture.pixel(lastColumnX, 60), wedgeColumnColour(inputs.light, thickness, wedgeGapRatio(515, 515)));
}

INSTANTIATE_TEST_SUITE_P(PenWidths, AirWedgeMargins, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? "OnePixelPen" : "TwoPixelPen";
                         });

TEST(AirWedgeRender, InheritsTheTwoPixelPenOfARingsRender)
{
    NewtonRingsInputs rings;
    rings.curvature = 40;
    rings.shape = LensShape::Cone;
    rings.light.light.swatchColour = startUpSwatch;
    rings.light.light.currentWavelength = wavelengthAtSlider(600);
    rings.light.sliderPosition = 600;
    rings.geometry = fixedGeometry;

    Pictures pictures;
    Canvas& top = pictures.topView;
    top.pen = {blackColour, 1};
    renderNewtonRings(rings, pictures);
    const Pen innermostRing = top.pen;
    ASSERT_EQ(innermostRing.width, 2);
    ASSERT_NE(innermostRing.colour, blackColour);

    const AirWedgeInputs wedge = startUpInputs();
    pictures.renderWedge(wedge);
    // The clearing outline is drawn in the innermost ring's colour...
    EXPECT_EQ(top.bitmap().pixel(300, 0), innermostRing.colour);
    // ...and the black column 0 at x = 5 is 2 pixels wide, showing at x = 4.
    EXPECT_EQ(top.bitmap().pixel(4, 60), blackColour);
    EXPECT_EQ(top.pen.width, 2);
    EXPECT_EQ(top.pen.colour, wedgeColumnColour(wedge.light, 500.0, wedgeGapRatio(515, 515)));
}

} // namespace
} // namespace fringolab
