#include "started_window.h"

#include "window/measurement_lab.h"

#include <cmath>
#include <string>

namespace fringolab {
namespace {

using MeasurementLabOf = StartedWindow;

// The pictures' true scale: 3 mm of plate over the drawn plate less its
// spacer, and the rings' lens a radius of 4.44 mm per unit of Curvature for
// the Parabola, smaller for the Circle, none for the Cone.
TEST_F(MeasurementLabOf, KnowsThePicturesScaleAndEachLenssRadius)
{
    window.experimentNotebook.selectPage(1);
    const double pixel = 3.0 / (window.state.plateLength - 10);
    struct Lens {
        int item;
        double radiusPerCurvature; // mm
    };
    for (const Lens& lens : {Lens{0, 4.44}, Lens{1, 4.06}, Lens{2, 0.0}}) {
        window.lensShapeList.userSelect(lens.item);
        const LabKnowns knowns = labKnownsOf(window);
        EXPECT_DOUBLE_EQ(knowns.readingUncertainty, pixel);
        EXPECT_DOUBLE_EQ(knowns.wavelength, window.state.currentWavelength);
        EXPECT_NEAR(knowns.radius / window.curvatureSlider.position(), lens.radiusPerCurvature, 0.01) << lens.item;
    }
    const std::string scale = labScaleText(window);
    EXPECT_NE(scale.find("the Cone has no radius of curvature"), std::string::npos) << scale;
    window.lensShapeList.userSelect(0);
    EXPECT_NE(labScaleText(window).find("tick View > Spectral colours"), std::string::npos);
    window.spectralColoursItem.click();
    EXPECT_NE(labScaleText(window).find("Parabola of radius R = 177.5 mm"), std::string::npos) << labScaleText(window);
    EXPECT_EQ(labScaleText(window).find("tick View"), std::string::npos);
}

// Under the pointer on the top view: the wedge's gap at that column, 2t/λ,
// and in spectral white light the colour's name.
TEST_F(MeasurementLabOf, ReadsTheGapUnderThePointer)
{
    EXPECT_EQ(pointerReadout(window), readingsTexts.pointAtTopView);
    window.topView.mouseMove(105, 40);
    // Column 101 of 505 (x = 105 less the origin's 5, and one more for the
    // columns' 2-pixel pen) lies a fifth of the way to where the gap is 20
    // times the spacer's 500: 2000 nm, 2t = 8.83 wavelengths of 452.92 nm.
    ASSERT_EQ(window.state.originX, 5);
    EXPECT_EQ(pointerReadout(window), "Under the pointer: gap 2000 nm, order 2t/\u03BB = 8.83");
    window.spectralColoursItem.click();
    window.whiteLightCheckBox.userClick();
    window.topView.mouseMove(105, 40);
    EXPECT_NE(pointerReadout(window).find("; "), std::string::npos) << pointerReadout(window);
    window.topView.mouseMove(2, 40);
    EXPECT_EQ(pointerReadout(window), readingsTexts.noFilm);
    window.spacerMaterialList.userSelect(1);
    window.topView.mouseMove(105, 40);
    EXPECT_EQ(pointerReadout(window), readingsTexts.mysteryGap);
    window.backgroundPointerMoved(0, 0);
    EXPECT_EQ(pointerReadout(window), readingsTexts.pointAtTopView);
}

} // namespace
} // namespace fringolab
