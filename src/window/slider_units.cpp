#include "window/slider_units.h"

#include "window/main_window.h"
#include "optics/wavelength.h"
#include "numeric/extended.h"

namespace fringolab {

namespace {

struct Quantity {
    const char* name;
    const char* unit; // with its leading space
};

Quantity quantityOf(const Twedgefrm& form, const ScrollBar& bar)
{
    if (&bar == &form.wlsb)
        return {"Wavelength", " nm"};
    if (&bar == &form.thicknesssb)
        return {"Thickness", " \u00B5m"};
    return {"Curvature", ""};
}

} // namespace

int shownValueAt(const Twedgefrm& form, const ScrollBar& bar, int position)
{
    // The wavelength label cuts toward zero; the other sliders show their position.
    if (&bar == &form.wlsb)
        return truncToward0(wavelengthAtPosition(position));
    return position;
}

std::string sliderValueText(const Twedgefrm& form, const ScrollBar& bar)
{
    const Quantity quantity = quantityOf(form, bar);
    return std::string(quantity.name) + " " + std::to_string(shownValueAt(form, bar, bar.position())) +
           quantity.unit;
}

std::string sliderRangeText(const Twedgefrm& form, const ScrollBar& bar)
{
    return std::to_string(shownValueAt(form, bar, bar.minimum)) + " to " +
           std::to_string(shownValueAt(form, bar, bar.maximum)) + quantityOf(form, bar).unit;
}

int positionOfNextWholeUnit(const Twedgefrm& form, const ScrollBar& bar, int direction)
{
    const int target = shownValueAt(form, bar, bar.position()) + direction;
    // The shown value never falls as the position rises, and a whole unit
    // spans only a few positions, so a walk finds the first one showing the target.
    int position = bar.position();
    if (direction > 0) {
        while (position < bar.maximum && shownValueAt(form, bar, position) < target)
            ++position;
    } else {
        while (position > bar.minimum && shownValueAt(form, bar, position - 1) >= target)
            --position;
    }
    return position;
}

} // namespace fringolab
