#pragma once

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/pen.h"

namespace fringolab {

// One LineTo from `from` to `to` with the pen, clipped to the bitmap. A 1-pixel
// line leaves out its end pixel; a wider pen draws both ends with round caps.
// Any int coordinates are exact and cost only the pixels that land inside.
// Pens wider than 6 pixels draw as 6.
void drawLine(Bitmap& bitmap, Point from, Point to, const Pen& pen);

} // namespace fringolab
