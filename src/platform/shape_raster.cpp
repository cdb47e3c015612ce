/*
 * Passes a series of ellipses to drawEllipse one by one in order, each with its own pen and the
 * shared brush.
 */
#include "platform/shape_raster.h"

namespace fringolab {

void drawRectangle(Bitmap&, Rect, const Pen&, const Brush&)
{
}

void drawEllipse(Bitmap&, Rect, const Pen&, const Brush&)
{
}

void drawEllipses(Bitmap& bitmap, std::span<const EllipseCall> calls, const Brush& brush)
{
    for (const EllipseCall& call : calls)
        drawEllipse(bitmap, call.box, call.pen, brush);
}

} // namespace fringolab
