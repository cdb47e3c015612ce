#pragma once

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/pen.h"

namespace fringolab {

// Rectangle and Ellipse as the picture canvas draws them: the inside filled with
// the brush unless it is clear, then the outline with the pen, clipped to the
// bitmap. Corners may be given in either order.
void drawRectangle(Bitmap& bitmap, Rect box, const Pen& pen, const Brush& brush);
void drawEllipse(Bitmap& bitmap, Rect box, const Pen& pen, const Brush& brush);

} // namespace fringolab
