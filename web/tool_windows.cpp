// The binding of the model's other windows for the web page: the colour
// chart's strips and order marks, and the intensity profile and the
// measurement lab's readings as JSON, in the window's language. The page lays
// them out and paints them.

#include "json_object.h"
#include "language/phrasebook.h"
#include "numeric/shortest_decimal.h"
#include "web_windows.h"
#include "window/colour_chart_view.h"
#include "window/intensity_profile.h"
#include "window/predicted_fringes.h"
#include "window/main_window_model.h"
#include "window/measurement_lab.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace fringolab {

namespace {

using emscripten::val;

// The strips as canvas pixels, reflected colours in the first row and
// transmitted in the second, one column per pixel of their width, at the
// contrast the model's View menu chose; valid until the next call.
val colourChartStrips(int width, bool realisticContrast)
{
    // Static because typed_memory_view copies nothing: the returned view points into this buffer,
    // which must outlive the call. The next call may move or overwrite it, and growth of the
    // module's memory detaches the view too, so the script has to use or copy the pixels first.
    static std::vector<std::uint32_t> pixels;
    pixels.assign(2 * static_cast<std::size_t>(width), 0);
    for (int x = 0; x < width; ++x) {
        // Samples the middle of each column: at width 100 the positions run from 0.005 to 0.995
        // and never touch either end.
        const FilmColours colours = chartColoursAt((x + 0.5) / width, realisticContrast);
        // The top byte is alpha. WebAssembly is little-endian, so it lands fourth in memory, where
        // a canvas expects it; left at zero, the pixel would be invisible.
        pixels[x] = colours.reflected | 0xFF000000u;
        pixels[width + x] = colours.transmitted | 0xFF000000u;
    }
    // The length is in bytes, four per pixel: a width of 300 gives 600 pixels and 2400 bytes.
    return val(emscripten::typed_memory_view(pixels.size() * 4, reinterpret_cast<const std::uint8_t*>(pixels.data())));
}

val colourChartOrders(double wavelength)
{
    // A script array filled by value, so unlike the strips it stays valid after later calls.
    val gaps = val::array();
    for (double gap : chartOrderGaps(wavelength))
        gaps.call<void>("push", gap);
    return gaps;
}

const char* measurementName(LabMeasurement measurement)
{
    // Spacer leaves the switch for the final return, which also gives every path a result.
    switch (measurement) {
    case LabMeasurement::Wavelength:
        return "wavelength";
    case LabMeasurement::Radius:
        return "radius";
    case LabMeasurement::Spacer:
        break;
    }
    return "spacer";
}

std::string pointJson(double x, double y)
{
    // Serves both for a point and for an axis range, as [from, to].
    return '[' + shortestDecimal(x) + ',' + shortestDecimal(y) + ']';
}

} // namespace

std::string describeIntensityProfile(const MainWindowModel& window)
{
    const auto say = [&window](std::string_view english) { return localise(window.language, english); };
    const IntensityProfile profile = intensityProfileOf(window);
    // Holds just the opening bracket until the first sample, so a size of 1 means that no comma is
    // due. The closing bracket is added when the field is written, and no samples give "[]".
    std::string samples = "[";
    for (const IntensityProfile::Sample& sample : profile.samples)
        samples += (samples.size() == 1 ? "[" : ",[") + std::to_string(sample.offset) + ',' +
                   shortestDecimal(sample.picture) + ',' + shortestDecimal(sample.twoBeam) + ',' +
                   shortestDecimal(sample.multipleReflections) + ']';
    const ProfileAxis airyAxis = multipleReflectionsAxis(profile);
    return JsonObject()
        .addJson("millimetresPerPixel", shortestDecimal(profile.millimetresPerPixel))
        .add("line", say(profileLineText(profile)))
        .add("intensityAxis", say(intensityAxisTitle(profile)))
        .add("realisticContrast", profile.realisticContrast)
        .addJson("multipleReflectionsAxis",
                 '[' + shortestDecimal(airyAxis.bottom) + ',' + shortestDecimal(airyAxis.top) + ']')
        .add("multipleReflections", say(multipleReflectionsName(profile)))
        .add("millimetresAxis", say(positionAxisTitle(true)))
        .add("pixelsAxis", say(positionAxisTitle(false)))
        .addJson("samples", samples + ']')
        .text();
}

std::string describeReadings(const MainWindowModel& window)
{
    const auto say = [&window](std::string_view english) { return localise(window.language, english); };
    // Empty when there is nothing to measure; each use below has to allow for that before
    // dereferencing it.
    const std::optional<LabMeasurement> measurement = labMeasurementOf(window);
    std::string rows = "[";
    for (const Reading& reading : currentReadings(window))
        rows += (rows.size() == 1 ? "[" : ",[") + std::to_string(reading.fringe) + ',' +
                JsonObject::quoted(localDecimal(window.language, readingLengthText(reading.length))) + ']';
    const ReadingsPlot plot = readingsPlotOf(window);
    // Builds [[m, value],...], or "[]" for an empty list, which is how a missing fitted line is
    // written.
    const auto pointsJson = [](const std::vector<ReadingsPlot::Point>& points) {
        std::string json = "[";
        for (const ReadingsPlot::Point& point : points)
            json += (json.size() == 1 ? "" : ",") + pointJson(point.fringe, point.value);
        return json + ']';
    };
    // The measurement goes in through addJson so that null stays a bare JSON null; add would turn
    // it into the string "null". With no measurement, the length heading falls back to the
    // spacer's.
    JsonObject json;
    json.add("scale", say(labScaleText(window)))
        .add("pointer", say(pointerReadout(window)))
        .addJson("measurement", measurement ? JsonObject::quoted(measurementName(*measurement)) : "null")
        .add("findShown", measurement && *measurement != LabMeasurement::Spacer)
        .add("findRadius", window.lab.findRadius)
        .add("fringeHeading", say(readingsTexts.fringe))
        .add("lengthHeading", say(readingLengthHeading(measurement.value_or(LabMeasurement::Spacer))))
        .addJson("readings", rows + ']');
    // Both branches write the same three keys, so the page finds them whether or not there is a
    // measurement.
    if (measurement) {
        const LabOutcome outcome = labOutcome(*measurement, currentReadings(window), labKnownsOf(window));
        json.add("outcome", say(labOutcomeText(*measurement, outcome)))
            .add("slope", say(labSlopeText(*measurement, outcome)))
            .add("plottedHeading", say(plottedHeading(*measurement)));
    } else {
        json.add("outcome", "").add("slope", "").add("plottedHeading", "");
    }
    json.addJson("points", pointsJson(plot.readings))
        .addJson("line", pointsJson(plot.line))
        .addJson("fringeAxis", pointJson(plot.fringeFrom, plot.fringeTo))
        .addJson("valueAxis", pointJson(0.0, plot.valueTo));
    // The move selects the overload of text() that closes the object in place and hands over its
    // string, where the chained calls elsewhere end in a copy.
    return std::move(json).text();
}

std::string describePredictedFringes(const MainWindowModel& window)
{
    const std::optional<PredictedFringes> marks = predictedFringesOf(window);
    // A bare JSON null, without quotes of its own, so the result can stand as a value inside a
    // larger object.
    if (!marks)
        return "null";
    const auto numbers = [](const std::vector<double>& values) {
        std::string json = "[";
        for (const double value : values)
            json += (json.size() == 1 ? "" : ",") + shortestDecimal(value);
        return json + ']';
    };
    // Room for '#', six hex digits and the terminating zero.
    char colour[8];
    // Red is the lowest byte, while CSS wants it first, so the bytes are taken from the bottom up:
    // 0x336699 becomes "#996633". Each mask keeps its number to two digits, which the buffer's
    // size relies on.
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", predictedFringeColour & 0xFF,
                  (predictedFringeColour >> 8) & 0xFF, (predictedFringeColour >> 16) & 0xFF);
    return JsonObject()
        .add("picture", window.topView.name())
        .add("colour", colour)
        .addJson("columns", numbers(marks->columns))
        .add("top", marks->top)
        .add("bottom", marks->bottom)
        .addJson("radii", numbers(marks->radii))
        .addJson("centre", pointJson(marks->centreX, marks->centreY))
        .text();
}

} // namespace fringolab

EMSCRIPTEN_BINDINGS(fringolab_windows)
{
    // The quoted names are what the script calls, so renaming one breaks the page without a
    // compile error here.
    emscripten::function("colourChartStrips", &fringolab::colourChartStrips);
    emscripten::function("colourChartOrders", &fringolab::colourChartOrders);
    emscripten::function("axisTickStep", &fringolab::axisTickStep);
}
