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

} // namespace
} // namespace fringolab
