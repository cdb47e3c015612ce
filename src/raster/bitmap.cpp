/*
 * Keeps the picture in one row-major vector; setPixel and fillSpan ignore whatever falls outside
 * it. Negative sizes become zero before the vector is sized.
 */
#include "raster/bitmap.h"

#include <algorithm>

namespace fringolab {

Bitmap::Bitmap(int width, int height, Colour fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill)
{
}

void Bitmap::setPixel(int x, int y, Colour colour)
{
    if (contains(x, y))
        pixels_[index(x, y)] = colour;
}

void Bitmap::fillSpan(int y, int left, int right, Colour colour)
{
    if (y < 0 || y >= height_)
        return;
    left = std::max(left, 0);
    // In a bitmap 10 wide, columns -3 to 20 become 0 to 9; a span wholly outside ends up with left
    // > right.
    right = std::min(right, width_ - 1);
    if (left > right)
        return;
    std::fill(pixels_.begin() + index(left, y), pixels_.begin() + index(right, y) + 1, colour);
}

void Bitmap::fill(Colour colour)
{
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

} // namespace fringolab
