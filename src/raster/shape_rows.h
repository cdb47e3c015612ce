#pragma once

#include "raster/geometry.h"
#include "raster/pen.h"

#include <algorithm>
#include <cstdint>

namespace fringolab {

// One ellipse of a series drawn at once.
struct EllipseCall {
    Rect box;
    Pen pen;
};

// Columns first to last, inclusive. Shapes may lie far outside the bitmap, so
// runs are kept in 64 bits until they are clipped.
struct PixelRun {
    // A run made without columns is empty and stays out of the way of joins:
    // its ends lie far beyond any column that a shape can reach.
    static constexpr std::int64_t farAway = std::int64_t{1} << 62;

    std::int64_t first = farAway;
    std::int64_t last = -farAway;

    bool empty() const { return first > last; }
    // Grows the run to take in another that touches or overlaps it. Either may
    // be a run made without columns, or one moved a few columns from it.
    void join(PixelRun other)
    {
        first = std::min(first, other.first);
        last = std::max(last, other.last);
    }
};

// One row of a rectangle or an ellipse, computed once and shared by the brush
// and the pen: the outline's left and right runs (they may overlap, and either
// may be empty), and whether the inside reaches this row. When it does, the
// brush covers the pixels between the two runs.
struct ShapeRow {
    std::int64_t y = 0;
    PixelRun leftPen;
    PixelRun rightPen;
    bool filled = false;

    PixelRun fillBetween() const { return {leftPen.last + 1, rightPen.first - 1}; }
};

// The columns of a run that fall inside a bitmap this wide (empty if none).
inline PixelRun clipToWidth(PixelRun run, int width)
{
    return {std::max<std::int64_t>(run.first, 0), std::min<std::int64_t>(run.last, width - 1)};
}

} // namespace fringolab
