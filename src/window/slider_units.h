#pragma once

#include <string>

namespace fringolab {

class ScrollBar;
class MainWindowModel;

// The value a slider's label shows for a position, in the slider's own unit:
// whole nanometres for the wavelength, micrometres for the spacer thickness,
// the curvature as it is.
int shownValueAt(const MainWindowModel& window, const ScrollBar& bar, int position);

// "452 nm", "500 µm", "40": the value the slider shows now with its unit.
std::string sliderShownValue(const MainWindowModel& window, const ScrollBar& bar);

// "Wavelength 452 nm", "Thickness 500 µm", "Curvature 40": the slider and the
// value it shows now, for a screen reader.
std::string sliderValueText(const MainWindowModel& window, const ScrollBar& bar);

// "296 to 696 nm": the values at the slider's two ends.
std::string sliderRangeText(const MainWindowModel& window, const ScrollBar& bar);

// Where a step of one whole unit takes the slider, direction +1 or -1: the
// first position that shows the next value that way, so that the label always
// changes by one and the value is as close to it as the slider can be. Past
// the last value it goes to the end of the range.
int positionOfNextWholeUnit(const MainWindowModel& window, const ScrollBar& bar, int direction);

} // namespace fringolab
