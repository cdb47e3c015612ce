#pragma once

#include "raster/bitmap.h"
#include "raster/colour.h"

#include <span>

namespace fringolab {

// Vertical lines in the neighbouring columns firstX, firstX + 1, ..., one per
// colour, each from fromY to toY with the same pen width: the pixels that
// MoveTo(x, fromY), LineTo(x, toY) would leave for each line in turn, left to
// right. Where a wide pen makes neighbours overlap, the line to the right wins,
// as it was drawn later. Widths 1 or less draw 1-pixel lines, wider than 6 draw
// as 6, as LineTo does.
void drawVerticalLineSeries(Bitmap& bitmap, int firstX, int fromY, int toY, std::span<const Colour> colours,
                            int penWidth);

// Where lines of the series cover a row whole, pixel x shows the line drawn
// at x + seriesLead(penWidth): each later line paints over the left part of
// the one before, so a series of wide lines stands left of its nominal place.
int seriesLead(int penWidth);

} // namespace fringolab
