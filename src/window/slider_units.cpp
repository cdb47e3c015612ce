#include "window/slider_units.h"

#include "window/main_window_model.h"
#include "optics/wavelength.h"
#include "numeric/extended.h"

namespace fringolab {

namespace {

struct Quantity {
    const char* name;
    const char* unit; // with its leading space
};

Quantity quantityOf(const MainWindowModel& window, const ScrollBar& bar)
{
    if (&bar == &window.wavelengthSlider)
        return {"Wavelength", " nm"};
    if (&bar == &window.spacerThicknessSlider)
        return {"Thickness", " \u00B5m"};
    return {"Curvature", ""};
}

} // namespace

int shownValueAt(const MainWindowModel& window, const ScrollBar& bar, int position)
{
    // The wavelength label cuts toward zero; the other sliders show their position.
    if (&bar == &window.wavelengthSlider)
        return truncToward0(wavelengthAtPosition(position));
    return position;
}

std::string sliderShownValue(const MainWindowModel& window, const ScrollBar& bar)
{
    return std::to_string(shownValueAt(window, bar, bar.position())) + quantityOf(window, bar).unit;
}

std::string sliderValueText(const MainWindowModel& window, const ScrollBar& bar)
{
    return std::string(quantityOf(window, bar).name) + " " + sliderShownValue(window, bar);
}

std::string sliderRangeText(const MainWindowModel& window, const ScrollBar& bar)
{
    return std::to_string(shownValueAt(window, bar, bar.minimum)) + " to " +
           std::to_string(shownValueAt(window, bar, bar.maximum)) + quantityOf(window, bar).unit;
}

int positionOfNextWholeUnit(const MainWindowModel& window, const ScrollBar& bar, int direction)
{
    const int target = shownValueAt(window, bar, bar.position()) + direction;
    // The shown value never falls as the position rises, and a whole unit
    // spans only a few positions, so a walk finds the first one showing the target.
    int position = bar.position();
    if (direction > 0) {
        while (position < bar.maximum && shownValueAt(window, bar, position) < target)
            ++position;
    } else {
        while (position > bar.minimum && shownValueAt(window, bar, position - 1) >= target)
            --position;
    }
    return position;
}

} // namespace fringolab
