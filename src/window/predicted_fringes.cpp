#include "window/predicted_fringes.h"

#include "window/main_window_model.h"
#include "window/measurement_lab.h"
#include "experiments/air_wedge_geometry.h"
#include "experiments/lens_profile.h"
#include "experiments/true_colour_fringes.h"
#include "raster/vertical_line_series.h"

#include <cmath>

namespace fringolab {

namespace {

// The wedge's gap grows by 20 · thickness / (L − 10) nm a column (see
// wedgeGapRatio); the m-th dark fringe lies where it is mλ/2.
PredictedFringes wedgeMarks(const MainWindowModel& window)
{
    const SharedState& state = window.state;
    PredictedFringes marks;
    marks.top = 5;
    marks.bottom = window.topView.height - 5;
    const double thickness = fringeThickness(window.spacerMaterialList.itemIndex(), state.thicknessTable);
    const double gapPerColumn = 20.0 * thickness / (state.plateLength - 10);
    if (!(gapPerColumn > 0.0))
        return marks;
    const int lead = seriesLead(state.wedgeColumnPen);
    for (int order = 1;; ++order) {
        const double column = order * state.currentWavelength / 2.0 / gapPerColumn;
        if (column > state.plateLength)
            break;
        marks.columns.push_back(state.originX + column - lead);
    }
    return marks;
}

// The lens's drop below its contact, in pixels of the side view, at a
// distance r from the centre, and back: the Parabola's r² / 50R, the
// Circle's ρ − √(ρ² − r²) with ρ = 10R + L, the Cone's r (220 − R) · 0.035 /
// (L/2 + 1).
double radiusOfDrop(LensShape shape, double curvature, double plateLength, double drop)
{
    switch (shape) {
    case LensShape::Parabola:
        return std::sqrt(50.0 * curvature * drop);
    case LensShape::Circle: {
        const double radius = 10.0 * curvature + plateLength;
        return drop >= radius ? plateLength : std::sqrt(radius * radius - (radius - drop) * (radius - drop));
    }
    case LensShape::Cone:
        return drop * (plateLength / 2.0 + 1.0) / ((220.0 - curvature) * 0.035);
    }
    return 0.0;
}

PredictedFringes ringMarks(const MainWindowModel& window)
{
    const SharedState& state = window.state;
    const auto shape = static_cast<LensShape>(state.lensShape);
    const double curvature = window.curvatureSlider.position();
    const double plateLength = state.plateLength;
    // The drop, in pixels, of one wavelength of the light the rings are drawn
    // with: the classic Parabola and Circle count it by the slider.
    const bool bySlider = !window.spectralColours() && shape != LensShape::Cone;
    const double wavelengthDrop =
        bySlider ? 5.0 * (window.wavelengthSlider.position() + 100) / window.wavelengthSlider.maximum
                 : state.currentWavelength / ringGapNanometres(shape, 1.0);
    PredictedFringes marks;
    // As their 2-pixel pens draw them, the rings are centred one pixel up and
    // left of their boxes' middle.
    marks.centreX = state.originX + plateLength / 2.0 - 1.0;
    marks.centreY = window.topView.height / 2 - 1.0;
    for (int order = 1;; ++order) {
        const double radius = radiusOfDrop(shape, curvature, plateLength, order * wavelengthDrop / 2.0);
        if (!(radius <= plateLength / 2.0))
            break;
        marks.radii.push_back(radius);
    }
    return marks;
}

} // namespace

std::optional<PredictedFringes> predictedFringesOf(const MainWindowModel& window)
{
    // Theory's fringes would draw a challenge's unknown.
    if (!window.predictedFringesItem.checked || window.challenge)
        return std::nullopt;
    switch (window.state.currentExperiment) {
    case 0:
        if (onMysterySpacer(window))
            return std::nullopt;
        return wedgeMarks(window);
    case 1:
        return ringMarks(window);
    default:
        return std::nullopt;
    }
}

} // namespace fringolab
