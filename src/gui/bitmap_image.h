#pragma once

#include "raster/bitmap.h"
#include "controls/picture.h"

#include <QImage>

namespace fringolab {

// The picture as Qt shows it and puts it on the clipboard. Our pixels keep red
// in the low byte; Qt's keep blue there.
QImage toImage(const Bitmap& bitmap);

// What a picture control shows: its bitmap, or white before anything was drawn.
QImage toImage(const Picture& picture);

} // namespace fringolab
