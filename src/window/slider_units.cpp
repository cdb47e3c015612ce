#include "window/slider_units.h"

#include "window/main_window_model.h"
#include "optics/wavelength.h"
#include "language/phrasebook.h"
#include "numeric/extended.h"

namespace fringolab {

namespace {

// Each slider's value as it reads whole: alone, after the slider's name and
// as its range.
struct Quantity {
    const char* value;
    const char* named;
    const char* range;
};

Quantity quantityOf(const MainWindowModel& window, const ScrollBar& bar)
{
    if (&bar == &window.wavelengthSlider)
        return {phrase("{0} nm"), phrase("Wavelength {0} nm"), phrase("{0} to {1} nm")};
    if (&bar == &window.spacerThicknessSlider)
        return {phrase("{0} \u00B5m"), phrase("Thickness {0} \u00B5m"), phrase("{0} to {1} \u00B5m")};
    return {"{0}", phrase("Curvature {0}"), phrase("{0} to {1}")};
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
    return compose(quantityOf(window, bar).value, {shownValueAt(window, bar, bar.position())});
}

std::string sliderValueText(const MainWindowModel& window, const ScrollBar& bar)
{
    return compose(quantityOf(window, bar).named, {shownValueAt(window, bar, bar.position())});
}

std::string sliderRangeText(const MainWindowModel& window, const ScrollBar& bar)
{
    return compose(quantityOf(window, bar).range,
                   {shownValueAt(window, bar, bar.minimum), shownValueAt(window, bar, bar.maximum)});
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
