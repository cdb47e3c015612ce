#pragma once

#include "raster/colour.h"

#include <array>

namespace fringolab {

// The light the soap film is seen in.
struct SoapLight {
    bool whiteLight = false;
    // Reflection while `reflectedRadio` is selected, transmission otherwise.
    bool reflection = true;
    double currentWavelength = 600.0;
    // Red, green and blue channel, in nm.
    std::array<double, 3> whiteLightWavelengths{670.0, 535.0, 340.0};
    // The colour of the single wavelength; white in black-and-white mode.
    Colour swatchColour = whiteColour;
};

// The colour of a film of this thickness (nm). Reflection is dark where the
// film is a whole number of half wavelengths thick; transmission is the
// complement: 255 minus each level in white light, the swatch darkened by the
// level in a single wavelength.
Colour filmColour(double thickness, const SoapLight& light);

} // namespace fringolab
