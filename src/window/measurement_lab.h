#pragma once

#include "language/phrasebook.h"
#include "measure/lab_readings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fringolab {

class MainWindowModel;

// The measurement lab's readings, which the window keeps for the wedge and
// for the rings while the program runs, and what they are to find on the
// rings: the wavelength from the lens's radius, or the radius from the
// wavelength.
struct MeasurementLab {
    std::array<std::vector<Reading>, 2> readings; // 0 the wedge, 1 the rings
    bool findRadius = false;
};

// The readings window, as every front end shows it: the table of readings
// with their numbers, the result of the fit with its uncertainty, a plot of
// the readings with the fitted line, and the ways to take the data away.
struct ReadingsTexts {
    std::string_view title = phrase("Readings");
    // Translators: the fringe number's symbol, as in 2t = mλ.
    std::string_view fringe = phrase("m");
    std::string_view addReading = phrase("&Add the ruler's reading as number:");
    std::string_view deleteReading = phrase("&Delete");
    std::string_view find = phrase("&Find:");
    std::string_view wavelength = phrase("the wavelength, from R");
    std::string_view radius = phrase("the lens's radius R, from \u03BB");
    std::string_view exportCsv = phrase("&Export CSV\u2026");
    std::string_view copy = phrase("&Copy");
    std::string_view csvFileName = "readings.csv";
    std::string_view noLab = phrase("The soap film has no readings: measure on the air wedge or Newton's rings.");
    std::string_view noRuler = phrase("Draw the ruler across the top view first, then add its reading.");
    std::string_view pointAtTopView = phrase("Point at the top view to read the gap there.");
    std::string_view noFilm = phrase("No film under the pointer.");
    std::string_view mysteryGap = phrase("This spacer is for you to measure: its gaps are not shown.");
};

inline constexpr ReadingsTexts readingsTexts{};

// Whether the wedge stands on one of the materials whose thickness the
// pupil is to measure, rather than on the spacer of the slider's thickness.
bool onMysterySpacer(const MainWindowModel& window);

// What the readings of the current page find, or nothing on the soap film.
std::optional<LabMeasurement> labMeasurementOf(const MainWindowModel& window);

// The wavelength, the lens's radius of curvature (0 for the Cone), the
// wedge's plate length and one pixel of the top view, in the lab's units.
LabKnowns labKnownsOf(const MainWindowModel& window);

// The readings of the current page; none on the soap film.
const std::vector<Reading>& currentReadings(const MainWindowModel& window);

// The length the ruler measures on the top view, in mm, while one lies there.
std::optional<double> topViewRulerLength(const MainWindowModel& window);

// What the picture stands for, in the lab's units: "Top view 3.067 mm
// across; Parabola of radius R = 177.6 mm; λ = 452.92 nm; readings ±0.006 mm"
// and, where the classic rings do not follow the wavelength, a warning.
std::string labScaleText(const MainWindowModel& window);

// The column headings of the table: "m", then "D (mm)" or "x (mm)"; and
// what the plot shows against m: "D² (mm²)" or "x (mm)".
std::string_view readingLengthHeading(LabMeasurement measurement);
std::string_view plottedHeading(LabMeasurement measurement);

// A reading's length as the table shows it, to a tenth of a micrometre.
std::string readingLengthText(double length);

// What lies under the pointer on the top view: "Under the pointer: gap
// 1234 nm, order 2t/λ = 5.45", in spectral white light with the colour's
// name from the chart; or how to get a reading. Not on a mystery spacer.
std::string pointerReadout(const MainWindowModel& window);

// The plot of the readings: each reading's m against its plotted value, the
// fitted line from the lowest to the highest m where there is a fit, and the
// axes: m from 0 (or the lowest m, if below) to one past the highest, at
// least to 2; the values from 0 to a tenth above the highest, at least 1.1.
struct ReadingsPlot {
    struct Point {
        double fringe = 0.0;
        double value = 0.0;
    };
    std::vector<Point> readings;
    std::vector<Point> line;
    double fringeFrom = 0.0;
    double fringeTo = 2.0;
    double valueTo = 1.1;
};

ReadingsPlot readingsPlotOf(const MainWindowModel& window);

// The readings window's contents as text: the scale, what lies under the
// pointer, the readings tab-separated under their headings, the result (or why there is none) and
// the fitted slope.
std::string readingsReport(const MainWindowModel& window);

// The current page's readings as a CSV file (see readingsCsv).
std::string readingsCsvOf(const MainWindowModel& window);

// A reading as the user types it into the table: a whole fringe number and
// a length in millimetres, with a decimal point or comma; or why not.
std::variant<Reading, std::string> parseReading(std::string_view fringe, std::string_view length);

} // namespace fringolab
