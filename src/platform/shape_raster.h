#pragma once

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/pen.h"

#include <span>

namespace fringolab {

// Rectangle and Ellipse as the picture canvas draws them: the inside filled with
// the brush unless it is clear, then the outline with the pen, clipped to the
// bitmap. Corners may be given in either order.
void drawRectangle(Bitmap& bitmap, Rect box, const Pen& pen, const Brush& brush);
void drawEllipse(Bitmap& bitmap, Rect box, const Pen& pen, const Brush& brush);

struct EllipseCall {
    Rect box;
    Pen pen;
};

// The same pixels as calling drawEllipse for each call in order with the same
// brush, but each pixel is written once, by the last ellipse that covers it, so
// a long series of nested ellipses costs about one fill of the area they cover.
void drawEllipses(Bitmap& bitmap, std::span<const EllipseCall> calls, const Brush& brush);

} // namespace fringolab
