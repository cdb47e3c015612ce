#pragma once

#include <span>

namespace fringolab {

// One row of the dot that a wide pen leaves at a point: columns left to right
// (inclusive) of row dy, relative to the point.
struct DotRow {
    int dy;
    int left;
    int right;
};

// The pixels a pen of this width puts down at a single point: the filled
// 1-pixel ellipse in the box (x - w/2, y - w/2) to (x - w/2 + w, y - w/2 + w).
// Width 2 covers [c-1, c] in both directions, width 3 is a 3x3 plus. Widths
// 2 to 6 are supported; any other width gives the single pixel.
std::span<const DotRow> penDot(int width);

// The program draws with pens up to this width; wider ones draw as this one.
inline constexpr int widestPenDot = 6;

} // namespace fringolab
