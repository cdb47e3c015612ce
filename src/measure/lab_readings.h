#pragma once

#include "measure/line_fit.h"

#include <span>
#include <string>
#include <variant>

namespace fringolab {

// What a set of readings measures. On Newton's rings the square of the m-th
// dark ring's diameter grows as D² = 4λR·m (plus a constant, whatever the
// rings' true numbers), so the slope of D² against m gives the wavelength
// when the lens's radius of curvature is known, or the radius when the
// wavelength is. On the air wedge the m-th dark fringe lies at
// x = m·λL / (2T) from the contact line (plus a constant): the slope gives
// the spacer's thickness T at the plate's length L.
enum class LabMeasurement { Wavelength, Radius, Spacer };

// One ruler reading: the dark fringe's or ring's number m, and the length
// measured at it in millimetres, a ring's diameter or a fringe's distance.
struct Reading {
    int fringe = 0;
    double length = 0.0; // mm

    friend bool operator==(const Reading&, const Reading&) = default;
};

// What the experiment gives besides the readings.
struct LabKnowns {
    double wavelength = 0.0;         // nm
    double radius = 0.0;             // mm, the lens's radius of curvature
    double plateLength = 150.0;      // mm, from the wedge's contact line to its spacer
    double readingUncertainty = 0.0; // mm, the standard uncertainty of one reading
};

// The result with its standard uncertainty, in nm for a wavelength, mm for a
// radius and µm for a spacer, and the fitted line it comes from.
struct LabResult {
    LineFit fit;
    double value = 0.0;
    double uncertainty = 0.0;
};

// The result, or why the readings give none, in words for the user.
using LabOutcome = std::variant<LabResult, std::string>;

LabOutcome labOutcome(LabMeasurement measurement, std::span<const Reading> readings, const LabKnowns& knowns);

// "λ = 452.9 ± 1.3 nm", "R = 177.6 ± 0.9 mm", "T = 500 ± 4 µm", or the
// reason there is none.
std::string labOutcomeText(LabMeasurement measurement, const LabOutcome& outcome);

// The line's slope as the fit found it: "slope 4λR = 0.3219 ± 0.0009 mm²"
// or "slope λL/2T = 0.0751 ± 0.0005 mm"; empty without a result.
std::string labSlopeText(LabMeasurement measurement, const LabOutcome& outcome);

// A value with its uncertainty at two significant digits, both to the same
// decimals, whatever the locale: "452.9 ± 1.3".
std::string valueWithUncertainty(double value, double uncertainty);

// The quantity each reading's length is plotted as, against m: D² on the
// rings (mm²), x on the wedge (mm).
double plottedValue(LabMeasurement measurement, const Reading& reading);

// The readings as a table to take away: comma-separated (RFC 4180, CRLF line
// ends, a header line with the units) or tab-separated with '\n' line ends,
// as spreadsheets paste it. Numbers are written in their shortest exact form
// with a '.', in every language.
std::string readingsCsv(LabMeasurement measurement, std::span<const Reading> readings);
std::string readingsTabSeparated(LabMeasurement measurement, std::span<const Reading> readings);

} // namespace fringolab
