/*
 * Turns the window's state into what the measurement lab shows: the scale of the picture, the
 * readout under the pointer, the plot, the report and the CSV. The experiment's page number
 * decides first: labMeasurementOf names what the readings find, and on the soap film gives
 * nothing, where the plot, report and CSV stop. labKnownsOf converts drawn pixels to millimetres,
 * and its values feed both the scale text and the fit, so the two agree. Unknowns that the pupil
 * has to find are withheld here while the text is composed, not in the values themselves.
 */
#include "window/measurement_lab.h"

#include "window/main_window_model.h"
#include "window/film_under_pixel.h"
#include "experiments/lens_profile.h"
#include "experiments/true_colour_fringes.h"
#include "measure/decimal_input.h"
#include "measure/fixed_point_text.h"
#include "measure/ruler_scale.h"
#include "optics/colour_chart.h"
#include "language/phrasebook.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fringolab {

namespace {

bool onRings(const MainWindowModel& window)
{
    return window.state.currentExperiment == 1;
}

// Millimetres per pixel of the top view: 3 mm of plate over its drawn
// length less the spacer's 10 pixels.
double topViewPixel(const MainWindowModel& window)
{
    // Lengths of 10 or less would divide by zero or turn the scale negative. They give 0 instead,
    // which makes the uncertainty and the radius in labKnownsOf 0 too.
    return window.state.plateLength > 10 ? 3.0 / (window.state.plateLength - 10) : 0.0;
}

// The radius of curvature, in pixels of the side view's gap, of the lens face
// near its contact: the Parabola's gap is r² / 50R, that of a lens of radius
// 25R; the Circle is drawn with a radius of 10R + L.
double lensRadiusInPixels(LensShape shape, double curvature, double plateLength)
{
    // At curvature 40 and a plate length of 460, the Parabola gives 1000 pixels and the Circle
    // 860. Only the Circle's radius changes with the plate length.
    switch (shape) {
    case LensShape::Parabola:
        return 25.0 * curvature;
    case LensShape::Circle:
        return 10.0 * curvature + plateLength;
    case LensShape::Cone:
        break;
    }
    // The Cone has no radius, and this 0 passes through labKnownsOf as R = 0.
    return 0.0;
}

std::string_view lensName(LensShape shape)
{
    switch (shape) {
    case LensShape::Parabola:
        return phrase("Parabola");
    case LensShape::Circle:
        return phrase("Circle");
    case LensShape::Cone:
        return phrase("Cone");
    }
    // Reached only by a value outside the enumeration, which the cast from the window's state does
    // not rule out.
    return {};
}

} // namespace

// Both conditions are needed: the material list keeps its selection while another page is shown,
// so the item alone does not say that the wedge is in view.
bool onMysterySpacer(const MainWindowModel& window)
{
    constexpr int sliderSpacer = 0; // the material list's first item
    return window.state.currentExperiment == 0 && window.spacerMaterialList.itemIndex() != sliderSpacer;
}

std::optional<LabMeasurement> labMeasurementOf(const MainWindowModel& window)
{
    switch (window.state.currentExperiment) {
    case 0:
        return LabMeasurement::Spacer;
    case 1:
        // findRadius counts on the rings alone. The same ring readings serve either purpose, so
        // switching it changes how they are fitted and not what is stored.
        return window.lab.findRadius ? LabMeasurement::Radius : LabMeasurement::Wavelength;
    default:
        return std::nullopt;
    }
}

LabKnowns labKnownsOf(const MainWindowModel& window)
{
    const double pixel = topViewPixel(window);
    LabKnowns knowns;
    knowns.wavelength = window.state.currentWavelength;
    knowns.readingUncertainty = pixel;
    const auto shape = static_cast<LensShape>(window.state.lensShape);
    // A lens face of radius ρ pixels has the gap r² / 2ρ; the top view's
    // pixel is `pixel` mm across and a pixel of gap ringGapNanometres(1) nm.
    const double gapPixel = ringGapNanometres(shape, 1.0) * 1e-6;
    // The slider's position and the plate length are in the units of the drawing, so this radius
    // is still in pixels.
    const double radius = lensRadiusInPixels(shape, window.curvatureSlider.position(), window.state.plateLength);
    // From gap = r² / 2R, with r scaled by `pixel` and the gap by gapPixel, R = ρ · pixel² /
    // gapPixel. For ρ = 2500, a pixel of 0.006 mm and a gap pixel of 0.0005 mm, R is 180 mm. The
    // test avoids dividing by zero.
    knowns.radius = gapPixel > 0.0 ? radius * pixel * pixel / gapPixel : 0.0;
    return knowns;
}

const std::vector<Reading>& currentReadings(const MainWindowModel& window)
{
    // The function returns a reference, so the empty case needs a vector that outlives the call.
    static const std::vector<Reading> none;
    const int experiment = window.state.currentExperiment;
    // The page number is also the index into the two lists, and is checked before it is used.
    // Callers see the window's own list, not a copy, so later changes to it show through the
    // reference.
    return experiment == 0 || experiment == 1 ? window.lab.readings[experiment] : none;
}

std::optional<double> topViewRulerLength(const MainWindowModel& window)
{
    const SharedState& state = window.state;
    // The ruler counts only while measuring is switched on and it lies on the top view rather than
    // another picture. Equal x ends mean no length to read, so they give nothing instead of a
    // reading of 0.
    if (state.currentExperiment > 1 || !window.measureCheckBox.checked() || state.activeImage != &window.topView ||
        state.rulerStartX == state.rulerEndX)
        return std::nullopt;
    return static_cast<double>(rulerLength(RulerPicture::TopView, state.plateLength, state.rulerStartX,
                                           state.rulerEndX));
}

std::string labScaleText(const MainWindowModel& window)
{
    if (window.state.currentExperiment > 1)
        return std::string(readingsTexts.noLab);
    // readingUncertainty is one pixel in millimetres, so it also serves as the scale for the width
    // below: 460 pixels at a plate length of 460 make 460 · 3 / 450, about 3.07 mm.
    const LabKnowns knowns = labKnownsOf(window);
    // A challenge's unknown shows as a question mark.
    const auto shown = [&](ChallengeKind kind, double value, int decimals) {
        // Only the quantity that the challenge asks for is hidden. The other stays visible, since
        // the pupil needs it to work out the unknown.
        const bool hidden = window.challenge && window.challenge->code.kind == kind;
        return hidden ? std::string("?") : fixedPointText(Extended(value), decimals, 0);
    };
    const TextPart across =
        TextPart::decimal(fixedPointText(Extended(window.topView.width * knowns.readingUncertainty), 2, 0));
    const TextPart uncertainty = TextPart::decimal(fixedPointText(Extended(knowns.readingUncertainty), 4, 0));
    const TextPart wavelength = TextPart::decimal(shown(ChallengeKind::Wavelength, knowns.wavelength, 2));
    if (!onRings(window))
        // Translators: {0} is the top view's width, {1} the uncertainty of a reading, {2} the wavelength, which a
        // challenge may hide as "?".
        return compose("Top view {0} mm across; readings \u00B1{1} mm; \u03BB = {2} nm; plate L = 150 mm from the "
                       "contact to the spacer.",
                       {across, uncertainty, wavelength});
    const auto shape = static_cast<LensShape>(window.state.lensShape);
    // Leaves before the radius is composed, because R is 0 for the Cone and would read as a real
    // value.
    if (shape == LensShape::Cone)
        return compose("Top view {0} mm across; readings \u00B1{1} mm; \u03BB = {2} nm; the Cone has no radius of "
                       "curvature: its rings are evenly spaced.",
                       {across, uncertainty, wavelength});
    const TextPart radius = TextPart::decimal(shown(ChallengeKind::Radius, knowns.radius, 1));
    if (window.spectralColours())
        // Translators: {3} is the lens's shape, "Parabola" or "Circle"; {4} its radius, which a challenge may hide
        // as "?".
        return compose("Top view {0} mm across; readings \u00B1{1} mm; \u03BB = {2} nm; {3} of radius R = {4} mm.",
                       {across, uncertainty, wavelength, lensName(shape), radius});
    return compose("Top view {0} mm across; readings \u00B1{1} mm; \u03BB = {2} nm; {3} of radius R = {4} mm. In "
                   "the classic colours the rings' size follows the slider, not the wavelength: tick View > "
                   "Spectral colours to measure.",
                   {across, uncertainty, wavelength, lensName(shape), radius});
}

std::string pointerReadout(const MainWindowModel& window)
{
    const SharedState& state = window.state;
    // This comes before the challenge and spacer checks, so without a pointer the hint is the same
    // whether or not something is being hidden. Past it, topViewPointer holds a value and may be
    // dereferenced.
    if (state.currentExperiment > 1 || !state.topViewPointer)
        return std::string(readingsTexts.pointAtTopView);
    // The gaps, and the orders with them, would tell a challenge's unknown.
    if (window.challenge)
        return std::string(challengeTexts.noReadout);
    // A mystery spacer's gaps would tell its thickness.
    if (onMysterySpacer(window))
        return std::string(readingsTexts.mysteryGap);
    const auto [x, y] = *state.topViewPointer;
    // Both pages supply a function from a point to the film there, so the rest of the readout
    // needs no case for each.
    const FilmAt filmAt = state.currentExperiment == 0 ? wedgeFilmAt(window) : ringsFilmAt(window, window.topView.height);
    const std::optional<FilmPoint> film = filmAt(x, y);
    if (!film)
        return std::string(readingsTexts.noFilm);
    // A dark fringe of order m lies where the two beams' paths differ by m
    // wavelengths: 2t = mλ.
    const TextPart gap = TextPart::decimal(fixedPointText(Extended(film->gap), 0, 0));
    // cycles is the gap in wavelengths, and the light crosses the gap twice, hence the factor 2. A
    // gap of 1234 nm at 452.92 nm is 2.72 cycles, so the order is 5.45.
    const TextPart order = TextPart::decimal(fixedPointText(Extended(2.0 * film->cycles), 2, 0));
    // The colour's name depends on the gap alone, not on the wavelength slider, so it is added
    // only when the picture shows white light in spectral colours.
    if (window.spectralColours() && window.whiteLightCheckBox.checked())
        // Translators: {2} is the colour's name, such as "second-order yellow".
        return compose("Under the pointer: gap {0} nm, order 2t/\u03BB = {1}; {2}",
                       {gap, order, interferenceColourName(film->gap)});
    return compose("Under the pointer: gap {0} nm, order 2t/\u03BB = {1}", {gap, order});
}

ReadingsPlot readingsPlotOf(const MainWindowModel& window)
{
    ReadingsPlot plot;
    const std::optional<LabMeasurement> measurement = labMeasurementOf(window);
    const std::vector<Reading>& readings = currentReadings(window);
    // Returning here leaves the default axes, and guarantees below that the search for the lowest
    // and highest reading has an element to find.
    if (!measurement || readings.empty())
        return plot;
    // Starting both maxima at 1 keeps the axes from collapsing when the readings are small or
    // zero. Readings at m = 2 and 4 with a highest value of 5 give m from 0 to 5 and values up to
    // 5.5.
    double highestFringe = 1.0;
    double top = 1.0;
    for (const Reading& reading : readings) {
        const ReadingsPlot::Point point{static_cast<double>(reading.fringe), plottedValue(*measurement, reading)};
        plot.readings.push_back(point);
        plot.fringeFrom = std::min(plot.fringeFrom, point.fringe);
        highestFringe = std::max(highestFringe, point.fringe);
        top = std::max(top, point.value);
    }
    plot.fringeTo = highestFringe + 1.0;
    plot.valueTo = 1.1 * top;
    const LabOutcome outcome = labOutcome(*measurement, readings, labKnownsOf(window));
    // The other outcomes carry no fit, so the readings are then plotted without a line.
    if (const auto* result = std::get_if<LabResult>(&outcome)) {
        // Readings may be in any order, so the ends are searched for by fringe number.
        const auto [lowest, highest] = std::minmax_element(
            readings.begin(), readings.end(), [](const Reading& a, const Reading& b) { return a.fringe < b.fringe; });
        // Two points are enough for a straight line. The fit is made in plotted values, so its
        // slope and intercept give heights on this plot directly.
        for (const int fringe : {lowest->fringe, highest->fringe})
            plot.line.push_back({static_cast<double>(fringe), result->fit.intercept + result->fit.slope * fringe});
    }
    return plot;
}

std::string readingsReport(const MainWindowModel& window)
{
    std::string text = labScaleText(window) + '\n' + pointerReadout(window) + '\n';
    const std::optional<LabMeasurement> measurement = labMeasurementOf(window);
    if (!measurement)
        return text;
    const std::vector<Reading>& readings = currentReadings(window);
    // The outcome is worked out once, so the result and the slope in the report come from the same
    // fit.
    const LabOutcome outcome = labOutcome(*measurement, readings, labKnownsOf(window));
    text += readingsTabSeparated(*measurement, readings) + labOutcomeText(*measurement, outcome) + '\n';
    // The slope's text may be empty, and the test then keeps a blank line out of the report.
    if (const std::string slope = labSlopeText(*measurement, outcome); !slope.empty())
        text += slope + '\n';
    return text;
}

std::string readingsCsvOf(const MainWindowModel& window)
{
    const std::optional<LabMeasurement> measurement = labMeasurementOf(window);
    // On the soap film the result is an empty string. An empty list on the other pages still goes
    // to readingsCsv.
    return measurement ? readingsCsv(*measurement, currentReadings(window)) : std::string();
}

std::string_view readingLengthHeading(LabMeasurement measurement)
{
    return measurement == LabMeasurement::Spacer ? phrase("x (mm)") : phrase("D (mm)");
}

std::string_view plottedHeading(LabMeasurement measurement)
{
    // Rings are plotted as D² because a dark ring has r² = mλR, so D² = 4λR · m is a straight
    // line. With λ = 452.92 nm and R = 177.6 mm it rises about 0.32 mm² per ring. The wedge's x is
    // plotted as it stands.
    return measurement == LabMeasurement::Spacer ? phrase("x (mm)") : phrase("D\u00B2 (mm\u00B2)");
}

std::string readingLengthText(double length)
{
    return fixedPointText(Extended(length), 4, 0);
}

std::variant<Reading, std::string> parseReading(std::string_view fringe, std::string_view length)
{
    fringe = withoutSurroundingSpaces(fringe);
    Reading reading;
    // from_chars skips no leading spaces, hence the trimming above, and takes no plus sign, so
    // "+3" is refused.
    const auto [fringeEnd, fringeError] = std::from_chars(fringe.data(), fringe.data() + fringe.size(), reading.fringe);
    // The end must be reached as well: "3.5" parses as 3 and stops at the point. A number too
    // large for the field reports an error and gets the same message.
    if (fringe.empty() || fringeError != std::errc() || fringeEnd != fringe.data() + fringe.size())
        return std::string(phrase("The fringe number must be a whole number, such as 3."));
    const std::optional<double> millimetres = parseDecimalInput(length);
    if (!millimetres)
        return compose("The length must be a number of millimetres, such as {0}.", {TextPart::decimal("1.25")});
    reading.length = *millimetres;
    return reading;
}

} // namespace fringolab
