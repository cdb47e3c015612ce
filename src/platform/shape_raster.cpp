#include "platform/shape_raster.h"

namespace fringolab {

void drawRectangle(Bitmap&, Rect, const Pen&, const Brush&)
{
}

void drawEllipse(Bitmap&, Rect, const Pen&, const Brush&)
{
}

} // namespace fringolab
