#pragma once

#include "raster/bitmap.h"
#include "raster/geometry.h"
#include "raster/pen.h"
#include "raster/shape_rows.h"

#include <span>

namespace fringolab {

// Rectangle and Ellipse as the picture canvas draws them: the inside filled with
// the brush unless it is clear, then the outline with the pen, clipped to the
// bitmap. Corners may be given in either order.
void drawRectangle(Bitmap& bitmap, Rect box, const Pen& pen, const Brush& brush);
void drawEllipse(Bitmap& bitmap, Rect box, const Pen& pen, const Brush& brush);

// The same pixels as calling drawEllipse for each call in order with the same
// brush, but each pixel is written once, by the last ellipse that covers it: a
// long series of nested ellipses writes the area they cover once, not once per
// ellipse.
//
// Which call writes a pixel last does not depend on the colours, so the owners
// of the last series' pixels are kept (per thread): a series that repeats the
// last one's bitmap size, boxes, pen widths and brush style, whatever its
// colours, is painted in a single pass over the pixels it covers. Every call
// still repaints all of them from its own colours; only the geometry is reused.
void drawEllipses(Bitmap& bitmap, std::span<const EllipseCall> calls, const Brush& brush);

} // namespace fringolab
