#pragma once

#include "language/phrasebook.h"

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
        double twoBeam = 0.0;             // the two-beam theory, on the same scale
        double multipleReflections = 0.0; // the Airy sum: the share of the light a real film reflects or passes
    };

    std::string pictureName;         // "basecolorim" (the top view) or "soapbdim" (the soap film)
    bool alongRuler = false;
    bool vertical = false;           // down a column rather than along a row
    int startX = 0;                  // the line's first pixel
    int startY = 0;
    double millimetresPerPixel = 0;  // the ruler's scale; 0 where the picture has none
    double refractiveIndex = 1.5;    // of what bounds the film: glass plates, or the soap film itself
    bool reflection = true;
    // The picture and the two-beam theory at a real film's contrast, rather
    // than stretched so that a dark fringe is 0 and a bright one 1.
    bool realisticContrast = false;
    std::vector<Sample> samples;     // only where the line crosses the film
};

IntensityProfile intensityProfileOf(const MainWindowModel& window);

// The intensity profile window, as every front end shows it: a plot of the
// picture's light and the two-beam theory, optionally the multiple-reflection
// curve, against the distance along the line in millimetres or pixels.
//
// The intensity axis runs from 0 to intensityAxisTop. At the stretched
// contrast the multiple-reflection curve, always at its real scale, has an
// axis of its own on the right, so that its fringes line up with the others.
struct IntensityProfileTexts {
    std::string_view title = phrase("Intensity Profile");
    std::string_view picture = phrase("Picture");
    std::string_view twoBeam = phrase("Two-beam theory");
    std::string_view intensityAxis = phrase("Relative intensity (contrast stretched)");
    std::string_view realIntensityAxis = phrase("Share of the light (realistic contrast)");
    std::string_view multipleReflectionsAxis = phrase("Multiple reflections: share of the light");
    std::string_view axisIn = phrase("&Axis in:");
    std::string_view millimetres = phrase("Millimetres");
    std::string_view pixels = phrase("Pixels");
    std::string_view multipleReflections = phrase("&Multiple reflections");
    std::string_view exportCsv = phrase("&Export CSV\u2026");
    std::string_view copy = phrase("&Copy");
    std::string_view csvFileName = "profile.csv";
};

inline constexpr IntensityProfileTexts intensityProfileTexts{};

inline constexpr double intensityAxisTop = 1.05;

// The title of the intensity axis, as the profile's contrast has it.
std::string_view intensityAxisTitle(const IntensityProfile& profile);

// The values of the multiple-reflection curve at the bottom and the top of
// the plot: at the stretched contrast 0 to 1.05 times its peak in reflected
// light (about 0.155 for glass), 1 less its peak and up in transmitted light;
// at the realistic contrast, the intensity axis itself.
struct ProfileAxis {
    double bottom = 0.0;
    double top = intensityAxisTop;
};
ProfileAxis multipleReflectionsAxis(const IntensityProfile& profile);

// The multiple-reflection curve's name: "Multiple reflections, glass n = 1.5"
// or "…, soap film n = 1.33".
std::string multipleReflectionsName(const IntensityProfile& profile);

// "Distance along the line (mm)" or "(pixels)".
std::string positionAxisTitle(bool millimetres);

// The step between the labelled ticks of an axis from 0 to `top`: a round
// number, 1, 2.5 or 5 times a power of ten, that gives at most seven steps.
// An axis that does not start at 0 takes the step of its length, with its
// labels at the step's multiples.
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

// The profile to take away, a line per sample under a header line: its
// position in pixels along the line and, where the picture has a scale, in
// mm, then the picture, the two-beam theory and the multiple reflections.
// As a CSV file (RFC 4180) or tab-separated, as spreadsheets paste it; the
// numbers in their shortest exact form with a '.' in every language.
std::string intensityProfileCsv(const IntensityProfile& profile);
std::string intensityProfileTabSeparated(const IntensityProfile& profile);

} // namespace fringolab
