#pragma once

#include "raster/bitmap.h"

namespace fringolab {

// The bitmap made `factor` times as wide and as high, each pixel a square
// block of its colour, so that the picture stays sharp. A factor of 1 gives
// the bitmap itself.
Bitmap enlarged(const Bitmap& bitmap, int factor);

} // namespace fringolab
