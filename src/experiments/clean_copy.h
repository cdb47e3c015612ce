#pragma once

#include "raster/canvas.h"

namespace fringolab {

// The ruler restores a picture from its clean copy before it draws over it, so
// each render ends by copying its finished picture across whole.
inline void copyToCleanCopy(Canvas& cleanCopy, const Canvas& picture)
{
    const Rect whole{0, 0, cleanCopy.width(), cleanCopy.height()};
    cleanCopy.copyRect(whole, picture, whole);
}

} // namespace fringolab
