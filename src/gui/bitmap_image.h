#pragma once

#include "platform/bitmap.h"

#include <QImage>

namespace fringolab {

// The picture as Qt shows it and puts it on the clipboard. Our pixels keep red
// in the low byte; Qt's keep blue there.
QImage toImage(const Bitmap& bitmap);

} // namespace fringolab
