#include "optics/wavelength.h"

#include "platform/extended.h"

namespace fringolab {

double wavelengthAtPosition(int position)
{
    const double wavelength = (position - 128) / 3.84L + 330;
    return wavelength;
}

std::string wavelengthCaption(double wavelength)
{
    return "Wavelength= " + std::to_string(truncToward0(wavelength)) + " nm";
}

} // namespace fringolab
