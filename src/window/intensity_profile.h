#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fringolab {

class MainWindowModel;

// The light along one line of the current experiment's picture, as the
// picture shows it and as the theory gives it.
//
// On the wedge and the rings the line is the ruler while one lies on the top
// view, otherwise the picture's middle row across the plate. The soap film's
// bands run across it, so its line is the film's middle column, top to bottom.
struct IntensityProfile {
    struct Sample {
        int offset = 0;                   // pixels from the start of the line
        double picture = 0.0;             // the pixel's luminance over that of the light itself
        double twoBeam = 0.0;             // the two-beam theory, 0 to 1
        double multipleReflections = 0.0; // the Airy sum over its own peak, 0 to 1
    };

    std::string pictureName;         // "basecolorim" (the top view) or "soapbdim" (the soap film)
    bool alongRuler = false;
    bool vertical = false;           // down a column rather than along a row
    int startX = 0;                  // the line's first pixel
    int startY = 0;
    double millimetresPerPixel = 0;  // the ruler's scale; 0 where the picture has none
    double refractiveIndex = 1.5;    // of what bounds the film: glass plates, or the soap film itself
    bool reflection = true;
    std::vector<Sample> samples;     // only where the line crosses the film
};

IntensityProfile intensityProfileOf(const MainWindowModel& window);

// The intensity profile window, as every front end shows it: a plot of the
// picture's light and the two-beam theory, optionally the multiple-reflection
// curve, against the distance along the line in millimetres or pixels.
struct IntensityProfileTexts {
    std::string_view title = "Intensity Profile";
    std::string_view picture = "Picture";
    std::string_view twoBeam = "Two-beam theory";
    std::string_view intensityAxis = "Relative intensity (contrast stretched)";
    std::string_view axisIn = "&Axis in:";
    std::string_view millimetres = "Millimetres";
    std::string_view pixels = "Pixels";
    std::string_view multipleReflections = "&Multiple reflections";
};

inline constexpr IntensityProfileTexts intensityProfileTexts{};

// The multiple-reflection curve's name: "Multiple reflections, glass n = 1.5"
// or "…, soap film n = 1.33".
std::string multipleReflectionsName(const IntensityProfile& profile);

// "Distance along the line (mm)" or "(pixels)".
std::string positionAxisTitle(bool millimetres);

// The step between the labelled ticks of an axis from 0 to `top`: a round
// number, 1, 2.5 or 5 times a power of ten, that gives at most seven steps.
// The intensity axis (to 1.05) runs 0, 0.25, 0.5 …, 3 mm of plate 0, 0.5,
// 1 …, 516 pixels 0, 100, 200 …
double axisTickStep(double top);

// Where the line runs: "Reflected light along the ruler, from (120, 60)".
std::string profileLineText(const IntensityProfile& profile);

// The profile as text: its line, its scale and then a line per sample, its
// offset and its three values, each number exact in its shortest form.
//   Reflected light along the picture's middle row, from (0, 48)
//   millimetres per pixel 0.006
//   0 0.25 0.2436 0.19
std::string formatIntensityProfile(const IntensityProfile& profile);

} // namespace fringolab
