/*
 * Holds one table of dot rows for each pen width from 1 to 6, and penDot picks among them by
 * width. The returned spans view static storage, so callers may keep them.
 */
#include "raster/pen_dot.h"

#include <array>

namespace fringolab {

namespace {

// Rows run top to bottom without gaps, so front() and back() give the dot's vertical reach.
constexpr std::array<DotRow, 1> dot1{{{0, 0, 0}}};
constexpr std::array<DotRow, 2> dot2{{{-1, -1, 0}, {0, -1, 0}}};
constexpr std::array<DotRow, 3> dot3{{{-1, 0, 0}, {0, -1, 1}, {1, 0, 0}}};
constexpr std::array<DotRow, 4> dot4{{{-2, -1, 0}, {-1, -2, 1}, {0, -2, 1}, {1, -1, 0}}};
constexpr std::array<DotRow, 5> dot5{{{-2, -1, 1}, {-1, -2, 2}, {0, -2, 2}, {1, -2, 2}, {2, -1, 1}}};
constexpr std::array<DotRow, 6> dot6{
    {{-3, -1, 0}, {-2, -2, 1}, {-1, -3, 2}, {0, -3, 2}, {1, -2, 1}, {2, -1, 0}}};

} // namespace

std::span<const DotRow> penDot(int width)
{
    switch (width) {
    case 2: return dot2;
    case 3: return dot3;
    case 4: return dot4;
    case 5: return dot5;
    case 6: return dot6;
    default: return dot1;
    }
}

} // namespace fringolab
