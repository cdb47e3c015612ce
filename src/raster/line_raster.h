#pragma once

#include "raster/bitmap.h"
#include "raster/geometry.h"
#include "raster/pen.h"

namespace fringolab {

// One LineTo from `from` to `to` with the pen, clipped to the bitmap. A 1-pixel
// line leaves out its end pixel; a wider pen draws both ends with round caps.
// Any int coordinates are exact and cost only the pixels that land inside.
// Pens wider than 6 pixels draw as 6.
//
// The points come by reference: a canvas has often just stored its current
// position as two ints, and reading that back as one 8-byte value for a copy
// would wait for the stores to reach the cache.
void drawLine(Bitmap& bitmap, const Point& from, const Point& to, const Pen& pen);

} // namespace fringolab
