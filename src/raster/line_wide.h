#pragma once

#include "raster/bitmap.h"
#include "raster/colour.h"
#include "raster/geometry.h"

namespace fringolab {

// A LineTo with a pen 2 to 6 pixels wide, clipped to the bitmap. Both end
// points are drawn, capped by the pen's dot, and the line covers the same
// pixels in either direction.
void drawWideLine(Bitmap& bitmap, const Point& from, const Point& to, int width, Colour colour);

} // namespace fringolab
