#pragma once

#include "raster/colour.h"

namespace fringolab {

// Darkens (amount below 0) or lightens (amount above 0) each channel of the
// colour; -255 gives black, 255 white, 0 the colour with its top byte cleared.
Colour shadeColour(Colour colour, int amount);

} // namespace fringolab
