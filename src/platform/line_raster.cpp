#include "platform/line_raster.h"

namespace fringolab {

void drawLine(Bitmap&, Point, Point, const Pen&)
{
}

} // namespace fringolab
