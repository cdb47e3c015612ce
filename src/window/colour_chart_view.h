#pragma once

#include "language/phrasebook.h"
#include "optics/film_colour_function.h"
#include "optics/reflection_scale.h"

#include <string>
#include <string_view>
#include <vector>

namespace fringolab {

// The interference colour chart window, as every front end shows it: two
// strips of the colours of a thin film in daylight, reflected above
// transmitted, over gaps of 0 to 1500 nm; the gap axis below them; the order
// numbers of a chosen wavelength above them; and the name of the colour
// where the user points. View > Realistic contrast shows the strips as an air
// film between glass plates shows them; otherwise their contrast is stretched.

struct ColourChartTexts {
    std::string_view title = phrase("Interference Colour Chart");
    std::string_view introduction =
        phrase("Colours of a thin film in daylight: reflected (R) and transmitted (T), contrast stretched unless View "
               "> Realistic contrast is ticked (a real film reflects at most about 15 %, and passes the rest: its "
               "transmitted colours are far paler). The numbers above the strips count the dark fringes of the "
               "wavelength chosen below; the colour names count Newton's orders of colour.");
    // Translators: the strip of reflected colours, as "(R)" in the introduction calls it.
    std::string_view reflected = phrase("R");
    // Translators: the strip of transmitted colours, as "(T)" in the introduction calls it.
    std::string_view transmitted = phrase("T");
    std::string_view gapAxis = phrase("gap (nm of air)");
    std::string_view wavelength = phrase("Orders (dark reflected fringes) for &wavelength:");
    // Translators: the unit after the wavelength's box, with the space before it.
    std::string_view wavelengthUnit = phrase(" nm");
    std::string_view prompt = phrase("Click the strips to name a colour.");
};

inline constexpr ColourChartTexts colourChartTexts{};

inline constexpr double chartLargestGap = 1500.0; // nm
inline constexpr int chartLowestWavelength = 360; // nm, for the order numbers
inline constexpr int chartHighestWavelength = 830;
inline constexpr int chartFirstWavelength = 550;

// The contrast of the strips: stretched, or that of a film of air between
// glass plates.
ReflectionScale chartContrast(bool realisticContrast);

// The colours of the strips' column at a share of their width (see chartGapAt).
FilmColours chartColoursAt(double share, bool realisticContrast);

// The gap at a share of the strips' width, 0 at the left edge to 1 at the right.
double chartGapAt(double share);

// The marks of the gap axis: one every 50 nm, the labelled ones every 250.
struct ChartTick {
    int gap = 0;
    bool labelled = false;
};
std::vector<ChartTick> chartGapTicks();

// The gaps of the dark reflected fringes of a wavelength: order k at k half
// wavelengths, from 0 up to the largest gap.
std::vector<double> chartOrderGaps(double wavelength);

// "Gap 450 nm (order 1.64 at 550 nm): second-order yellow".
std::string chartReading(double gap, int wavelength);

} // namespace fringolab
