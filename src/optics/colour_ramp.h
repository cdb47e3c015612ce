#pragma once

#include "raster/colour.h"

namespace fringolab {

// The spectral colour of a wavelength slider position (0 to 1536): black,
// blue, cyan, green, yellow, red and black again, in segments of 256 positions,
// each corner colour at two neighbouring positions.
Colour rampColour(int position);

} // namespace fringolab
