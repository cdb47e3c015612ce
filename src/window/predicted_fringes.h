#pragma once

#include "raster/colour.h"

#include <optional>
#include <vector>

namespace fringolab {

class MainWindowModel;

// Where theory puts the dark fringes on the top view, for View > Predicted
// fringes: the wedge's at x_m = mλL / 2T from the contact line, vertical
// lines across the film; the rings' at r_m = √(mλR) about their centre, as
// circles. The light and the lens or spacer are those the picture is drawn
// with, so in the spectral colours the marks lie on the picture's dark
// fringes; in the classic colours the Parabola's and the Circle's rings
// follow the wavelength slider's position, and so do their marks. Only ever
// drawn over the picture, never into it.
struct PredictedFringes {
    // The wedge: the x of each mark, from `top` to `bottom` of the picture.
    std::vector<double> columns;
    int top = 0;
    int bottom = 0;
    // The rings: each mark's radius about the centre, in pixels.
    std::vector<double> radii;
    double centreX = 0.0;
    double centreY = 0.0;

    friend bool operator==(const PredictedFringes&, const PredictedFringes&) = default;
};

// The marks are thin lines, one screen pixel wide, of this colour.
inline constexpr Colour predictedFringeColour = packColour(255, 48, 48);

// The marks while View > Predicted fringes is ticked and the wedge or the
// rings show; none on a mystery spacer, whose thickness is for the pupil to
// find, nor on the soap film.
std::optional<PredictedFringes> predictedFringesOf(const MainWindowModel& window);

} // namespace fringolab
