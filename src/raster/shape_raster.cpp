/*
 * Paints rectangles and ellipses from precomputed rows, which carry the geometry and leave only
 * clipping and colour to this code. A series of ellipses goes instead through a per-thread map of
 * pixel owners, rebuilt when it no longer describes the call.
 */
#include "raster/shape_raster.h"

#include "raster/ellipse_owners.h"
#include "raster/ellipse_rows.h"
#include "raster/rectangle_rows.h"

namespace fringolab {

namespace {

void paintRun(Bitmap& bitmap, std::int64_t y, PixelRun run, Colour colour)
{
    // Clipping comes before the casts, since a run may hold columns that do not fit an int.
    const PixelRun columns = clipToWidth(run, bitmap.width());
    if (!columns.empty())
        bitmap.fillSpan(static_cast<int>(y), static_cast<int>(columns.first), static_cast<int>(columns.last), colour);
}

void paintRows(Bitmap& bitmap, std::span<const ShapeRow> rows, const Pen& pen, const Brush& brush)
{
    for (const ShapeRow& row : rows) {
        if (row.filled && brush.style == BrushStyle::Solid)
            paintRun(bitmap, row.y, row.fillBetween(), brush.colour);
        // The two runs may overlap or be identical, as in a rectangle's top row; both have the
        // pen's colour, so painting twice changes nothing.
        paintRun(bitmap, row.y, row.leftPen, pen.colour);
        paintRun(bitmap, row.y, row.rightPen, pen.colour);
    }
}

} // namespace

void drawRectangle(Bitmap& bitmap, Rect box, const Pen& pen, const Brush& brush)
{
    paintRows(bitmap, rectangleRows(box, pen.width, bitmap.height()), pen, brush);
}

void drawEllipse(Bitmap& bitmap, Rect box, const Pen& pen, const Brush& brush)
{
    paintRows(bitmap, ellipseRows(box, pen.width, bitmap.height()), pen, brush);
}

void drawEllipses(Bitmap& bitmap, std::span<const EllipseCall> calls, const Brush& brush)
{
    // Traced again only when the geometry changes. One map per thread, so that
    // pictures drawn on different threads never share one.
    thread_local EllipseOwners lastSeries(0, 0, {}, BrushStyle::Solid);
    if (!lastSeries.describes(bitmap, calls, brush.style))
        lastSeries = EllipseOwners(bitmap.width(), bitmap.height(), calls, brush.style);
    lastSeries.paint(bitmap, calls, brush);
}

} // namespace fringolab
