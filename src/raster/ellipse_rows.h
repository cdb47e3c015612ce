#pragma once

#include "raster/geometry.h"
#include "raster/shape_rows.h"

#include <vector>

namespace fringolab {

// The rows of Ellipse(box) that fall in rows 0 to rowCount - 1, top to bottom.
// The brush fills, on every row the 1-pixel rim reaches, the pixels between its
// outermost rim pixels; a wider pen strokes the rim as a chain of one-pixel
// steps (see ellipse_rows.cpp). Boxes 1 or 2 pixels across are drawn as the
// rectangle, and boxes wider or taller than EllipseRim::largestSide not at all.
std::vector<ShapeRow> ellipseRows(Rect box, int penWidth, int rowCount);

} // namespace fringolab
