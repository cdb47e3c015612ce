#include "experiments/soap_film_colour.h"

#include "optics/fringe_level.h"
#include "optics/colour_shading.h"

namespace fringolab {

namespace {

int levelAt(double thickness, double wavelength)
{
    // The number of wavelengths is kept as a double before it becomes a
    // phase; at a few band edges that rounding decides the level.
    const double cycles = static_cast<double>(thickness / Extended(wavelength));
    return cycleLevel(cycles);
}

} // namespace

Colour filmColour(double thickness, const SoapLight& light)
{
    if (light.whiteLight) {
        const int red = levelAt(thickness, light.whiteLightWavelengths[0]);
        const int green = levelAt(thickness, light.whiteLightWavelengths[1]);
        const int blue = levelAt(thickness, light.whiteLightWavelengths[2]);
        if (light.reflection)
            return packColour(red, green, blue);
        return packColour(255 - red, 255 - green, 255 - blue);
    }
    const int level = levelAt(thickness, light.currentWavelength);
    return shadeColour(light.swatchColour, light.reflection ? level - 255 : -level);
}

} // namespace fringolab
