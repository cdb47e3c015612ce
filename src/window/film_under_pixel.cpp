/*
 * Builds, for each experiment, a function from a pixel to the film beneath it. Each builder reads
 * the window's settings once, and the lambda it returns keeps copies of them, so it needs no
 * window afterwards but does not follow later changes either. The lambda finds the pixel's place
 * on the film, answers nothing outside it, and divides the film's thickness there by the
 * wavelengths to get the phases.
 */
#include "window/film_under_pixel.h"

#include "window/main_window_model.h"
#include "experiments/air_wedge_fringes.h"
#include "experiments/air_wedge_geometry.h"
#include "experiments/newton_rings_fringes.h"
#include "experiments/soap_film_profile.h"
#include "experiments/true_colour_fringes.h"
#include "raster/vertical_line_series.h"

#include <cmath>

namespace fringolab {

FilmAt wedgeFilmAt(const MainWindowModel& window)
{
    const SharedState& state = window.state;
    const double thickness = fringeThickness(window.spacerMaterialList.itemIndex(), state.thicknessTable);
    const double wavelength = state.currentWavelength;
    const std::array<double, 3> lines = state.whiteLightWavelengths;
    const int lead = seriesLead(state.wedgeColumnPen);
    // Although state is a reference, [=] copies the SharedState it refers to, so the lambda cannot
    // be left with a dangling one.
    return [=](int x, int) -> std::optional<FilmPoint> {
        // The pen's lead shifts the plate, so that column 0 lies at originX - lead. Both end
        // columns, 0 and plateLength, belong to the film.
        const int column = x - state.originX + lead;
        if (column < 0 || column > state.plateLength)
            return std::nullopt;
        const double gap = wedgeGapNanometres(thickness, wedgeGapRatio(column, state.plateLength));
        return FilmPoint{gap, gap / wavelength, {gap / lines[0], gap / lines[1], gap / lines[2]}};
    };
}

FilmAt ringsFilmAt(const MainWindowModel& window, int pictureHeight)
{
    const SharedState& state = window.state;
    const auto shape = static_cast<LensShape>(window.state.lensShape);
    const double curvature = window.curvatureSlider.position();
    const double plateLength = state.plateLength;
    const double wavelength = state.currentWavelength;
    // The classic parabola and circle count wavelengths by the slider.
    const bool bySlider = !window.spectralColours() && shape != LensShape::Cone;
    const double sliderWavelength = 5.0 * (window.wavelengthSlider.position() + 100) / window.wavelengthSlider.maximum;
    // And their white light's lines by each line's wavelength the same way.
    std::array<double, 3> lineWavelengths = state.whiteLightWavelengths;
    if (bySlider)
        for (double& line : lineWavelengths)
            line = (line + 100) * 5 / window.wavelengthSlider.maximum;
    // As their 2-pixel pens draw them, the rings are centred one pixel up and
    // left of their boxes' middle.
    const double centreX = state.originX + plateLength / 2.0 - 1.0;
    // The height is halved in whole pixels, 97 giving 48 and then 47, while plateLength is a
    // double above and keeps its half.
    const double centreY = pictureHeight / 2 - 1.0;
    return [=](int x, int y) -> std::optional<FilmPoint> {
        const double radius = std::hypot(x - centreX, y - centreY);
        // This limit also keeps the last argument of ringGap, the distance in from the rim, from
        // going below 0.
        if (radius > plateLength / 2.0)
            return std::nullopt;
        const double drop = ringGap(shape, curvature, plateLength, plateLength / 2.0 - radius);
        const double gap = ringGapNanometres(shape, drop);
        // With bySlider the phases come from the drop itself over the slider's wavelengths, and
        // only gap is in nanometres. Mixing the two scales would shift the fringes against the
        // picture.
        const double lineGap = bySlider ? std::fabs(drop) : gap;
        return FilmPoint{gap, bySlider ? std::fabs(drop) / sliderWavelength : gap / wavelength,
                         {lineGap / lineWavelengths[0], lineGap / lineWavelengths[1], lineGap / lineWavelengths[2]}};
    };
}

FilmAt soapFilmAt(const MainWindowModel& window)
{
    const SoapFilmGeometry geometry = soapFilmGeometry(window.soapFilmUnderlay.width, window.soapFilmUnderlay.height);
    const int drainCounter = window.state.drainStep;
    const double wavelength = window.state.currentWavelength;
    const std::array<double, 3> lines = window.state.whiteLightWavelengths;
    return [=](int, int y) -> std::optional<FilmPoint> {
        // Film rows count from 1, so the first lies at y = 6. The thickness depends on the row
        // alone, which is why x is ignored.
        const int row = y - 5;
        if (row < 1 || row > geometry.rowCount)
            return std::nullopt;
        const double thickness = filmThickness(row, drainCounter, geometry);
        return FilmPoint{thickness, thickness / wavelength,
                         {thickness / lines[0], thickness / lines[1], thickness / lines[2]}};
    };
}

} // namespace fringolab
