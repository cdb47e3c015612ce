/*
 * Maps slider positions to nanometres in extended precision and captions a wavelength in whole
 * nanometres.
 */
#include "optics/wavelength.h"

#include "numeric/extended.h"
#include "language/phrasebook.h"

namespace fringolab {

double wavelengthAtPosition(int position)
{
    // 3.84 to the extended significand.
    constexpr Extended pixelsPerNanometre = 0xf.5c28f5c28f5c28fp-2_ext;
    // Position 512 gives 384 / 3.84 + 330 = 430; the cast to double comes last.
    const double wavelength = static_cast<double>((position - 128) / pixelsPerNanometre + 330);
    return wavelength;
}

std::string wavelengthCaption(double wavelength)
{
    return compose("Wavelength= {0} nm", {truncToward0(wavelength)});
}

} // namespace fringolab
