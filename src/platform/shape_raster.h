#pragma once

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/pen.h"

#include <algorithm>
#include <cstdint>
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
