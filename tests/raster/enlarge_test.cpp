/*
 * Checks that enlarging repeats a pixel factor times across and down, by mapping each large pixel
 * back through integer division.
 */
#include "raster/enlarge.h"

#include <gtest/gtest.h>

namespace fringolab {
namespace {

TEST(Enlarge, MakesEachPixelASquareBlockOfItsColour)
{
    Bitmap small(3, 2);
    // Six distinct greys, 1 to 3 above 11 to 13, so a shifted or swapped pixel shows.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            small.setPixel(x, y, static_cast<Colour>(0x010101 * (10 * y + x + 1)));

    for (int factor : {1, 2, 3, 4}) {
        SCOPED_TRACE(factor);
        const Bitmap large = enlarged(small, factor);
        ASSERT_EQ(large.width(), 3 * factor);
        ASSERT_EQ(large.height(), 2 * factor);
        for (int y = 0; y < large.height(); ++y)
            for (int x = 0; x < large.width(); ++x)
                ASSERT_EQ(large.pixel(x, y), small.pixel(x / factor, y / factor)) << x << ", " << y;
    }
}

} // namespace
} // namespace fringolab
