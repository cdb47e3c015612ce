#pragma once

#include <string>

namespace fringolab {

// The wavelength slider's position p (0 to 1536) in nanometres:
// (p - 128) / 3.84 + 330, that is 296.67 nm to 696.67 nm, 1 nm per 3.84 steps.
double wavelengthAtPosition(int position);

// "Wavelength= 452 nm": the whole nanometres, cut toward zero, never rounded up.
std::string wavelengthCaption(double wavelength);

} // namespace fringolab
