/*
 * Samples the light along one line of the current picture and sets it beside two theories of the
 * film. intensityProfileOf picks the picture, the line and the function that finds the film under
 * a pixel, then walks the line and keeps a sample wherever there is film. The functions after it
 * need only the finished profile, or a plain value: they give the plot its titles and scales and
 * write the samples out. Both table exports go through profileTable, so their columns agree.
 */
#include "window/intensity_profile.h"

#include "window/main_window_model.h"
#include "window/film_under_pixel.h"
#include "optics/film_colour_function.h"
#include "optics/reflection_scale.h"
#include "optics/srgb.h"
#include "numeric/shortest_decimal.h"
#include "measure/csv_text.h"
#include "language/phrasebook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace fringolab {

namespace {

// The classic white light's lines as the screen's channels weigh them in
// the luminance.
constexpr std::array<double, 3> lineWeights{0.2126, 0.7152, 0.0722};

double luminance(Colour colour)
{
    // Red is in the lowest byte, then green, then blue. The bytes are made linear first, because
    // the weights hold for amounts of light and not for encoded values.
    return 0.2126 * linearOfByte(colour & 0xFF) + 0.7152 * linearOfByte((colour >> 8) & 0xFF) +
           0.0722 * linearOfByte((colour >> 16) & 0xFF);
}

bool rulerOnTopView(const MainWindowModel& window)
{
    const SharedState& state = window.state;
    // A ruler whose ends share the same x counts as none, as does one lying on another image.
    return window.measureCheckBox.checked() && state.activeImage == &window.topView &&
           state.rulerStartX != state.rulerEndX;
}

} // namespace

IntensityProfile intensityProfileOf(const MainWindowModel& window)
{
    const SharedState& state = window.state;
    IntensityProfile profile;
    const int experiment = window.state.currentExperiment;
    const Picture& picture = experiment == 2 ? window.soapFilmView : window.topViewCleanCopy;
    // The name is that of topView even though the pixels are read from topViewCleanCopy.
    profile.pictureName = experiment == 2 ? window.soapFilmView.name() : window.topView.name();
    const Bitmap pixels = picture.snapshot();

    FilmAt filmAt;
    int length = 0;
    if (experiment == 2) {
        profile.vertical = true;
        profile.refractiveIndex = soapIndex;
        profile.reflection = window.reflectedRadio.checked();
        profile.startX = window.soapFilmUnderlay.width / 2;
        profile.startY = 0;
        length = pixels.height();
        filmAt = soapFilmAt(window);
    } else {
        profile.refractiveIndex = glassIndex;
        // The plate's length less 10 pixels stands for 3 mm, so 510 pixels give 0.006 mm each. A
        // plate of 10 pixels or fewer gets 0, which the exports take as having no scale, and which
        // avoids dividing by 0.
        profile.millimetresPerPixel = state.plateLength > 10 ? 3.0 / (state.plateLength - 10) : 0.0;
        profile.alongRuler = rulerOnTopView(window);
        if (profile.alongRuler) {
            // The ruler may have been drawn either way, but the line runs left to right. Both end
            // pixels count: a ruler from 120 to 60 starts at 60 and is 61 pixels long. Only the
            // start's y is used, so the line stays in one row.
            profile.startX = std::min(state.rulerStartX, state.rulerEndX);
            profile.startY = state.rulerStartY;
            length = std::abs(state.rulerEndX - state.rulerStartX) + 1;
        } else {
            profile.startX = 0;
            profile.startY = pixels.height() / 2;
            length = pixels.width();
        }
        filmAt = experiment == 0 ? wedgeFilmAt(window) : ringsFilmAt(window, pixels.height());
    }

    const bool whiteLight = window.whiteLightCheckBox.checked();
    // In one colour the pixels are measured against the swatch, so that a pixel as bright as the
    // swatch reads 1, however dark its hue.
    const double fullLight = whiteLight ? 1.0 : luminance(window.swatchColour());
    const double index = profile.refractiveIndex;
    // Only the spectral pictures are drawn at a real film's contrast.
    profile.realisticContrast = window.realisticContrast() && window.spectralColours();
    const ReflectionScale contrast = profile.realisticContrast ? fresnelReflection(index) : stretchedContrast;
    for (int offset = 0; offset < length; ++offset) {
        const int x = profile.vertical ? profile.startX : profile.startX + offset;
        const int y = profile.vertical ? profile.startY + offset : profile.startY;
        // Skipped pixels still advance the offset, so it remains the true distance from the line's
        // start, and the samples may begin after 0 or have gaps.
        if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height())
            continue;
        const std::optional<FilmPoint> film = filmAt(x, y);
        if (!film)
            continue;
        double twoBeam = 0.0;
        double airy = 0.0;
        // In spectral white light every wavelength has its own phase, so both theories start from
        // the gap, not from the cycles stored for single wavelengths.
        if (whiteLight && window.spectralColours()) {
            twoBeam = reflectedXyz(film->gap).y;
            airy = daylightLuminance([&](double lambda) { return airyReflectance(film->gap / lambda, index); });
        } else if (whiteLight) {
            // The classic white light: its three lines, each in its channel.
            for (int line = 0; line < 3; ++line) {
                twoBeam += lineWeights[line] * filmReflectance(film->lineCycles[line], 1.0);
                airy += lineWeights[line] * airyReflectance(film->lineCycles[line], index);
            }
        } else {
            twoBeam = filmReflectance(film->cycles, 1.0);
            airy = airyReflectance(film->cycles, index);
        }
        // What the film does not reflect it passes on.
        twoBeam = profile.reflection ? contrast.of(twoBeam) : contrast.passedOf(1.0 - twoBeam);
        // The multiple reflections bypass the contrast and keep their real scale: 0.15 reflected
        // becomes 0.85 passed at either setting.
        if (!profile.reflection)
            airy = 1.0 - airy;
        // A black swatch would make this a division by 0; the picture's value is then 0.
        const double shown = fullLight > 0.0 ? luminance(pixels.pixel(x, y)) / fullLight : 0.0;
        profile.samples.push_back({offset, shown, twoBeam, airy});
    }
    return profile;
}

std::string multipleReflectionsName(const IntensityProfile& profile)
{
    return profile.refractiveIndex < 1.4 ? phrase("Multiple reflections, soap film n = 1.33")
                                         : phrase("Multiple reflections, glass n = 1.5");
}

ProfileAxis multipleReflectionsAxis(const IntensityProfile& profile)
{
    if (profile.realisticContrast)
        return {0.0, intensityAxisTop};
    // Beside the stretched axis: its 0 and 1 stand for a dark and a bright
    // fringe, which the multiple reflections reach at 0 and their peak.
    const double peak = airyPeakReflectance(profile.refractiveIndex);
    if (profile.reflection)
        return {0.0, intensityAxisTop * peak};
    // For glass the peak is about 0.148, so the axis runs from 0.852 to about 1.007. The least
    // light passed then lies level with 0 on the intensity axis, and all of it level with 1.
    return {1.0 - peak, 1.0 - peak + intensityAxisTop * peak};
}

std::string_view intensityAxisTitle(const IntensityProfile& profile)
{
    return profile.realisticContrast ? intensityProfileTexts.realIntensityAxis : intensityProfileTexts.intensityAxis;
}

std::string positionAxisTitle(bool millimetres)
{
    return millimetres ? phrase("Distance along the line (mm)") : phrase("Distance along the line (pixels)");
}

double axisTickStep(double top)
{
    constexpr int mostSteps = 7;
    const double rough = top / mostSteps;
    // Written as a negated test so that NaN is caught along with 0 and negative lengths.
    if (!(rough > 0.0) || !std::isfinite(rough))
        return 1.0;
    double power = 1.0;
    // The two loops find the largest power of ten not above rough, the first for steps below 1,
    // the second for those above.
    while (power > rough)
        power /= 10.0;
    while (power * 10.0 <= rough)
        power *= 10.0;
    // The first multiple that reaches rough wins. A top of 1.05 gives rough 0.15 and power 0.1:
    // 0.1 is too small, so the step is 0.25.
    for (const double multiple : {1.0, 2.5, 5.0})
        if (multiple * power >= rough)
            return multiple * power;
    // Reached when even 5 times the power falls short: 516 pixels give rough 73.7 and power 10, so
    // the step is 100.
    return 10.0 * power;
}

std::string profileLineText(const IntensityProfile& profile)
{
    // Reflected or transmitted light, along the ruler, the film's middle
    // column or the picture's middle row.
    static constexpr const char* patterns[2][3] = {
        // Translators: ({0}, {1}) is the pixel where the line starts.
        {phrase("Reflected light along the ruler, from ({0}, {1})"),
         phrase("Reflected light down the film's middle column, from ({0}, {1})"),
         phrase("Reflected light along the picture's middle row, from ({0}, {1})")},
        {phrase("Transmitted light along the ruler, from ({0}, {1})"),
         phrase("Transmitted light down the film's middle column, from ({0}, {1})"),
         phrase("Transmitted light along the picture's middle row, from ({0}, {1})")},
    };
    // These numbers are the columns of patterns, so the two must change together.
    const int where = profile.alongRuler ? 0 : profile.vertical ? 1 : 2;
    return compose(patterns[profile.reflection ? 0 : 1][where], {profile.startX, profile.startY});
}

namespace {

// The header and the samples as lists of fields.
std::vector<std::vector<std::string>> profileTable(const IntensityProfile& profile)
{
    // The header and the rows test the same flag; otherwise the values would slip out from under
    // their headings.
    const bool scaled = profile.millimetresPerPixel > 0.0;
    std::vector<std::string> header{"position (pixels)"};
    if (scaled)
        header.emplace_back("position (mm)");
    header.insert(header.end(), {std::string(intensityProfileTexts.picture), std::string(intensityProfileTexts.twoBeam),
                                 multipleReflectionsName(profile)});
    std::vector<std::vector<std::string>> table{header};
    for (const IntensityProfile::Sample& sample : profile.samples) {
        std::vector<std::string> row{std::to_string(sample.offset)};
        if (scaled)
            row.push_back(shortestDecimal(sample.offset * profile.millimetresPerPixel));
        row.insert(row.end(), {shortestDecimal(sample.picture), shortestDecimal(sample.twoBeam),
                               shortestDecimal(sample.multipleReflections)});
        table.push_back(std::move(row));
    }
    return table;
}

} // namespace

std::string intensityProfileCsv(const IntensityProfile& profile)
{
    std::string text;
    for (const std::vector<std::string>& row : profileTable(profile))
        text += csvLine(row);
    return text;
}

std::string intensityProfileTabSeparated(const IntensityProfile& profile)
{
    std::string text;
    for (const std::vector<std::string>& row : profileTable(profile)) {
        // The fields are joined without quoting, so none may contain a tab or a line break. The
        // tab goes before every field but the first, leaving none at a row's end.
        for (std::size_t field = 0; field < row.size(); ++field)
            text += (field == 0 ? "" : "\t") + row[field];
        text += '\n';
    }
    return text;
}

std::string formatIntensityProfile(const IntensityProfile& profile)
{
    // These two lines are written even when the profile has no samples.
    std::string text = profileLineText(profile) + "\nmillimetres per pixel " +
                       shortestDecimal(profile.millimetresPerPixel) + '\n';
    for (const IntensityProfile::Sample& sample : profile.samples)
        text += std::to_string(sample.offset) + ' ' + shortestDecimal(sample.picture) + ' ' +
                shortestDecimal(sample.twoBeam) + ' ' + shortestDecimal(sample.multipleReflections) + '\n';
    return text;
}

} // namespace fringolab
