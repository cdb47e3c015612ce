#pragma once

#include <string>

namespace fringolab {

class MainWindowModel;

// The intensity profile of the window as it stands, as JSON: its samples as
// [offset, picture, two-beam, multiple reflections], the scale, and the texts
// that depend on the line.
std::string describeIntensityProfile(const MainWindowModel& window);

// The readings window of the page shown, as JSON: the scale, what the
// readings measure ("wavelength", "radius", "spacer" or null on the soap
// film), whether the rings' choice of what to find shows, the column
// headings, each reading as [m, its length as the table shows it], the
// result or why there is none, the slope, and the plot: the points
// [m, plotted value], the fitted line's ends from the lowest to the highest
// m (none without a result), and the axes' ranges.
std::string describeReadings(const MainWindowModel& window);

// View > Predicted fringes' marks over the top view, as JSON, or "null" while
// there are none: the picture they go over, their colour as CSS, the wedge's
// columns with their top and bottom, the rings' radii with their centre.
std::string describePredictedFringes(const MainWindowModel& window);

} // namespace fringolab
