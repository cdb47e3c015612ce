/*
 * Turns ruler readings into a physical quantity and into texts and tables. labOutcome() makes fit
 * points of the readings, fits a line and converts its slope with the known lengths; where that
 * fails, the outcome holds a sentence for the user instead. The text functions take that outcome
 * and build their English with compose(), so that it can be localised later. The table functions
 * work from the readings alone and need no fit.
 */
#include "measure/lab_readings.h"

#include "measure/csv_text.h"
#include "measure/fixed_point_text.h"
#include "numeric/shortest_decimal.h"
#include "language/phrasebook.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fringolab {

namespace {

constexpr double nanometresPerMillimetre = 1e6;
constexpr double micrometresPerMillimetre = 1e3;

bool onRings(LabMeasurement measurement)
{
    return measurement != LabMeasurement::Spacer;
}

// The points of the fit: m against D² (with u(D²) = 2D·u(D)) or against x.
std::vector<FitPoint> fitPoints(LabMeasurement measurement, std::span<const Reading> readings, double uncertainty)
{
    std::vector<FitPoint> points;
    for (const Reading& reading : readings) {
        // With D = 5 mm read to 0.05 mm, the point lies at 25 mm² with an uncertainty of 2 · 5 ·
        // 0.05 = 0.5 mm².
        const double spread = onRings(measurement) ? 2.0 * reading.length * uncertainty : uncertainty;
        points.push_back({static_cast<double>(reading.fringe), plottedValue(measurement, reading), spread});
    }
    return points;
}

} // namespace

double plottedValue(LabMeasurement measurement, const Reading& reading)
{
    return onRings(measurement) ? reading.length * reading.length : reading.length;
}

LabOutcome labOutcome(LabMeasurement measurement, std::span<const Reading> readings, const LabKnowns& knowns)
{
    // This comes before the next check because all_of is true for an empty range, and the user
    // would be asked for different numbers instead of first readings.
    if (readings.empty())
        return std::string(
            onRings(measurement)
                ? phrase("Measure the diameters of dark rings with the ruler and add each with its number.")
                : phrase("Measure where dark fringes lie with the ruler and add each with its number."));
    const bool oneNumber = std::all_of(readings.begin(), readings.end(),
                                       [&](const Reading& reading) { return reading.fringe == readings[0].fringe; });
    if (oneNumber)
        return std::string(phrase("Add readings at two different fringe numbers at least."));
    const std::vector<FitPoint> points = fitPoints(measurement, readings, knowns.readingUncertainty);
    const std::optional<LineFit> fit = fitLine(points);
    // fitLine() gives nothing without two different fringe numbers; the second test catches
    // lengths so large that the sums overflow.
    if (!fit || !std::isfinite(fit->slope))
        return std::string(phrase("These readings give no line to fit."));

    LabResult result{*fit, 0.0, 0.0};
    // The result is proportional to the slope or to its inverse, so to first order it has the same
    // relative uncertainty. The known lengths count as exact. A slope of zero spoils this
    // quotient, but the cases below return before it is used.
    const double relative = fit->slopeUncertainty / std::fabs(fit->slope);
    switch (measurement) {
    case LabMeasurement::Wavelength:
    case LabMeasurement::Radius:
        if (!(fit->slope > 0.0))
            return std::string(phrase("The rings' diameters must grow with their numbers: check the numbers."));
        // Known lengths in nanometres are brought to millimetres first. A slope of 0.24 mm² with R
        // = 100 mm gives 0.24 / 400 = 0.0006 mm, so 600 nm; with 600 nm known, the same slope
        // gives back 100 mm.
        if (measurement == LabMeasurement::Wavelength)
            result.value = fit->slope / (4.0 * knowns.radius) * nanometresPerMillimetre;
        else
            result.value = fit->slope / (4.0 * knowns.wavelength / nanometresPerMillimetre);
        break;
    case LabMeasurement::Spacer:
        // Numbered from either end, the fringes are as far apart.
        if (fit->slope == 0.0)
            return std::string(phrase("The fringes' positions do not change with their numbers: check the readings."));
        // With 500 nm, a plate of 150 mm and a slope of 0.075 mm: 0.0005 · 150 / 0.15 = 0.5 mm, so
        // 500 µm.
        result.value = knowns.wavelength / nanometresPerMillimetre * knowns.plateLength /
                       (2.0 * std::fabs(fit->slope)) * micrometresPerMillimetre;
        break;
    }
    // Catches a known length left at zero, which makes the result infinite or zero, and a negative
    // one.
    if (!std::isfinite(result.value) || !(result.value > 0.0))
        return std::string(phrase("These readings give no line to fit."));
    result.uncertainty = result.value * relative;
    return result;
}

std::string valueWithUncertainty(double value, double uncertainty)
{
    int decimals = 3;
    // The first significant digit of 1.3 has exponent 0, which gives one decimal; 0.012 has
    // exponent -2 and gives three. From 10 upwards there are no decimals. An uncertainty of zero
    // has no logarithm and keeps the default of three.
    if (uncertainty > 0.0 && std::isfinite(uncertainty))
        decimals = std::clamp(1 - static_cast<int>(std::floor(std::log10(uncertainty))), 0, 12);
    // Numbers alone, the same in every language but for their decimal separator.
    constexpr std::string_view plusOrMinus = "{0} \u00B1 {1}";
    return compose(plusOrMinus, {TextPart::decimal(fixedPointText(Extended(value), decimals, 0)),
                                 TextPart::decimal(fixedPointText(Extended(uncertainty), decimals, 0))});
}

std::string labOutcomeText(LabMeasurement measurement, const LabOutcome& outcome)
{
    if (const auto* why = std::get_if<std::string>(&outcome))
        return *why;
    const LabResult& result = std::get<LabResult>(outcome);
    // This text goes into the next pattern as an ordinary part, not a verbatim one, so localise()
    // finds its own composition and changes the decimal separators inside.
    const std::string value = valueWithUncertainty(result.value, result.uncertainty);
    switch (measurement) {
    case LabMeasurement::Wavelength:
        return compose("\u03BB = {0} nm", {value});
    case LabMeasurement::Radius:
        return compose("R = {0} mm", {value});
    case LabMeasurement::Spacer:
        return compose("T = {0} \u00B5m", {value});
    }
    return {};
}

std::string labSlopeText(LabMeasurement measurement, const LabOutcome& outcome)
{
    // A failed outcome gives no text here because labOutcomeText() already shows the reason.
    const auto* result = std::get_if<LabResult>(&outcome);
    if (!result)
        return {};
    const std::string slope = valueWithUncertainty(result->fit.slope, result->fit.slopeUncertainty);
    return onRings(measurement) ? compose("slope 4\u03BBR = {0} mm\u00B2", {slope})
                                : compose("slope \u03BBL/2T = {0} mm", {slope});
}

std::string readingsCsv(LabMeasurement measurement, std::span<const Reading> readings)
{
    std::string text = onRings(measurement) ? csvLine({"ring number m", "diameter D (mm)", "D\u00B2 (mm\u00B2)"})
                                            : csvLine({"fringe number m", "position x (mm)"});
    for (const Reading& reading : readings) {
        const std::string fringe = std::to_string(reading.fringe);
        const std::string length = shortestDecimal(reading.length);
        // csvLine() takes views, and the strings behind them, the temporary included, last until
        // the call has returned its own string.
        text += onRings(measurement) ? csvLine({fringe, length, shortestDecimal(plottedValue(measurement, reading))})
                                     : csvLine({fringe, length});
    }
    return text;
}

std::string readingsTabSeparated(LabMeasurement measurement, std::span<const Reading> readings)
{
    // Nothing needs quoting here: neither the headings nor the numbers contain a tab or line break
    // of their own.
    std::string text = onRings(measurement) ? "ring number m\tdiameter D (mm)\tD\u00B2 (mm\u00B2)\n"
                                            : "fringe number m\tposition x (mm)\n";
    for (const Reading& reading : readings) {
        text += std::to_string(reading.fringe) + '\t' + shortestDecimal(reading.length);
        if (onRings(measurement))
            text += '\t' + shortestDecimal(plottedValue(measurement, reading));
        text += '\n';
    }
    return text;
}

} // namespace fringolab
