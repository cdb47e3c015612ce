/*
 * Scales a bitmap up by repeating pixels, widening each source row once and duplicating the result
 * downwards.
 */
#include "raster/enlarge.h"

#include <algorithm>

namespace fringolab {

Bitmap enlarged(const Bitmap& bitmap, int factor)
{
    if (factor <= 1)
        return bitmap;
    Bitmap large(bitmap.width() * factor, bitmap.height() * factor);
    for (int y = 0; y < bitmap.height(); ++y) {
        Colour* first = large.row(y * factor);
        const Colour* source = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x)
            std::fill_n(first + x * factor, factor, source[x]);
        // Row y * factor is already filled, so factor 3 leaves two copies to make.
        for (int copy = 1; copy < factor; ++copy)
            std::copy_n(first, large.width(), large.row(y * factor + copy));
    }
    return large;
}

} // namespace fringolab
