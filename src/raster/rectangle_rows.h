#pragma once

#include "raster/geometry.h"
#include "raster/shape_rows.h"

#include <vector>

namespace fringolab {

// The rows of Rectangle(box) that fall in rows 0 to rowCount - 1, top to
// bottom: the pen's dot swept along the closed path through the corner pixels
// (left, top), (right - 1, top), (right - 1, bottom - 1), (left, bottom - 1),
// filled inside that path.
std::vector<ShapeRow> rectangleRows(Rect box, int penWidth, int rowCount);

} // namespace fringolab
