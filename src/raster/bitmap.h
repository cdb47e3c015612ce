#pragma once

#include "raster/colour.h"

#include <cstdint>
#include <vector>

namespace fringolab {

// A 32-bit picture, every pixel a Colour. All writes are clipped to the
// bitmap, so callers may pass any coordinates.
class Bitmap {
public:
    Bitmap(int width, int height, Colour fill = whiteColour);

    int width() const { return width_; }
    int height() const { return height_; }

    Colour pixel(int x, int y) const { return pixels_[index(x, y)]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    void setPixel(int x, int y, Colour colour);
    // Columns left to right inclusive of row y.
    void fillSpan(int y, int left, int right, Colour colour);
    void fill(Colour colour);

    const Colour* row(int y) const { return pixels_.data() + index(0, y); }
    Colour* row(int y) { return pixels_.data() + index(0, y); }
    const std::vector<Colour>& pixels() const { return pixels_; }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

} // namespace fringolab
