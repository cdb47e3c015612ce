/*
 * Turns a position on the chart's strips into a gap in the film, and the gap into colours, axis
 * marks, fringe positions and a line of text. The functions hold no state, and share one scale,
 * from 0 to chartLargestGap.
 */
#include "window/colour_chart_view.h"

#include "optics/colour_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fringolab {

ReflectionScale chartContrast(bool realisticContrast)
{
    return realisticContrast ? fresnelReflection(glassIndex) : stretchedContrast;
}

FilmColours chartColoursAt(double share, bool realisticContrast)
{
    return filmColours(chartGapAt(share), chartContrast(realisticContrast));
}

double chartGapAt(double share)
{
    // A share beyond either edge reads as the edge itself: 1.2 gives 1500 nm.
    return std::clamp(share, 0.0, 1.0) * chartLargestGap;
}

std::vector<ChartTick> chartGapTicks()
{
    std::vector<ChartTick> ticks;
    for (int gap = 0; gap <= chartLargestGap; gap += 50)
        ticks.push_back({gap, gap % 250 == 0});
    return ticks;
}

std::vector<double> chartOrderGaps(double wavelength)
{
    std::vector<double> gaps;
    const double halfWave = wavelength / 2.0;
    // The wavelength must be above 0, or the loop would never pass the largest gap. At 550 nm it
    // gives 0, 275 and so on to 1375.
    for (int order = 0; order * halfWave <= chartLargestGap; ++order)
        gaps.push_back(order * halfWave);
    return gaps;
}

std::string chartReading(double gap, int wavelength)
{
    // The order to two decimals, written the same whatever the locale.
    const long hundredths = std::lround(200.0 * gap / wavelength);
    char order[32];
    // 450 nm at 550 nm gives 164 hundredths, written 1.64; the padding keeps the zero in 1.05.
    std::snprintf(order, sizeof order, "%ld.%02ld", hundredths / 100, hundredths % 100);
    // Translators: {0} is the gap, {1} its order, {2} the wavelength, {3} the colour's name ("second-order yellow").
    return compose("Gap {0} nm (order {1} at {2} nm): {3}", {TextPart::verbatim(std::to_string(std::lround(gap))),
                                                            TextPart::decimal(order), wavelength,
                                                            interferenceColourName(gap)});
}

} // namespace fringolab
