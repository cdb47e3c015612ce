#include "started_window.h"

#include "window/predicted_fringes.h"
#include "optics/srgb.h"

#include <algorithm>
#include <cmath>

namespace fringolab {
namespace {

using PredictedFringesOf = StartedWindow;

double luminance(Colour colour)
{
    return 0.2126 * linearOfByte(colour & 0xFF) + 0.7152 * linearOfByte((colour >> 8) & 0xFF) +
           0.0722 * linearOfByte((colour >> 16) & 0xFF);
}

// Whether the picture's darkest pixel within a pixel of x, along row y, is
// as dark as a dark fringe looks when pixels sample it: less than 15 % of the
// light's own luminance (a bright fringe is 100 %, the pixels halfway 50 %).
bool darkFringeNear(const Bitmap& picture, double x, int y, Colour light)
{
    const int nearest = static_cast<int>(std::lround(x));
    double darkest = 1.0;
    for (int column = nearest - 1; column <= nearest + 1; ++column)
        darkest = std::min(darkest, luminance(picture.pixel(column, y)));
    return darkest < 0.15 * luminance(light);
}

TEST_F(PredictedFringesOf, AreMarkedOnlyWhileTheViewCommandIsTicked)
{
    EXPECT_FALSE(predictedFringesOf(window));
    EXPECT_TRUE(window.predictedFringesItem.checkable);
    window.predictedFringesItem.click();
    ASSERT_TRUE(predictedFringesOf(window));
    // A mystery spacer's thickness is for the pupil to find.
    window.spacerMaterialList.userSelect(1);
    EXPECT_FALSE(predictedFringesOf(window));
    window.experimentNotebook.selectPage(2);
    EXPECT_FALSE(predictedFringesOf(window));
}

// In the spectral colours each mark lies on one of the picture's dark
// fringes, within a pixel: on the wedge, for every spacer; on the rings, for
// each lens, along the middle row right of the centre.
TEST_F(PredictedFringesOf, FallOnThePicturesDarkFringesInSpectralColours)
{
    window.spectralColoursItem.click();
    window.predictedFringesItem.click();
    const Colour light = window.swatchColour();
    for (const int thickness : {30, 150, 500}) {
        window.spacerThicknessSlider.setPosition(thickness);
        const Bitmap picture = window.topViewCleanCopy.snapshot();
        const int row = picture.height() / 2;
        const std::optional<PredictedFringes> marks = predictedFringesOf(window);
        ASSERT_TRUE(marks);
        ASSERT_FALSE(marks->columns.empty()) << thickness;
        for (std::size_t fringe = 0; fringe < marks->columns.size(); ++fringe) {
            const double x = marks->columns[fringe];
            EXPECT_TRUE(darkFringeNear(picture, x, row, light)) << thickness << " µm at x = " << x;
            if (fringe + 1 < marks->columns.size()) {
                EXPECT_FALSE(darkFringeNear(picture, (x + marks->columns[fringe + 1]) / 2, row, light))
                    << thickness << " between " << x << " and " << marks->columns[fringe + 1];
            }
        }
    }

    window.experimentNotebook.selectPage(1);
    for (const int lens : {0, 1, 2}) {
        window.lensShapeList.userSelect(lens);
        const Bitmap picture = window.topViewCleanCopy.snapshot();
        const std::optional<PredictedFringes> marks = predictedFringesOf(window);
        ASSERT_TRUE(marks);
        ASSERT_GE(marks->radii.size(), 3u) << lens;
        const int row = static_cast<int>(marks->centreY);
        for (std::size_t ring = 0; ring < marks->radii.size(); ++ring) {
            const double radius = marks->radii[ring];
            EXPECT_TRUE(darkFringeNear(picture, marks->centreX + radius, row, light)) << lens << " at r = " << radius;
            // Between two marks far enough apart the picture is bright.
            if (ring + 1 < marks->radii.size() && marks->radii[ring + 1] - radius > 6) {
                EXPECT_FALSE(darkFringeNear(picture, marks->centreX + (radius + marks->radii[ring + 1]) / 2, row, light))
                    << lens << " between r = " << radius << " and " << marks->radii[ring + 1];
            }
        }
    }
}

} // namespace
} // namespace fringolab
