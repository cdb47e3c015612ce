/*
 * Builds a rectangle's outline row by row: for each visible row it collects the dot rows that the
 * horizontal and the vertical edges put there, then emits either one run across or two side runs
 * with the inside between them.
 */
#include "raster/rectangle_rows.h"

#include "raster/pen_dot.h"

#include <algorithm>
#include <cstdint>

namespace fringolab {

std::vector<ShapeRow> rectangleRows(Rect box, int penWidth, int rowCount)
{
    // Widened to 64 bits first, so that the subtractions and the dot offsets cannot overflow at
    // extreme coordinates.
    const std::int64_t left = std::min(box.left, box.right);
    const std::int64_t right = std::max(box.left, box.right) - std::int64_t{1};
    const std::int64_t top = std::min(box.top, box.bottom);
    const std::int64_t bottom = std::max(box.top, box.bottom) - std::int64_t{1};
    if (right < left || bottom < top)
        return {};
    // A 1-pixel pen draws the path as four lines that each leave out their end
    // pixel, so a 1x1 box, whose four lines have no length, shows nothing.
    if (penWidth <= 1 && right == left && bottom == top)
        return {};

    const std::span<const DotRow> dot = penDot(penWidth);
    const std::int64_t firstRow = std::max<std::int64_t>(top + dot.front().dy, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(bottom + dot.back().dy, rowCount - 1);
    std::vector<ShapeRow> rows;
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        PixelRun across;
        PixelRun leftSide;
        PixelRun rightSide;
        for (const DotRow& part : dot) {
            if (y == top + part.dy || y == bottom + part.dy)
                across.join({left + part.left, right + part.right});
            // With box (0, 0, 10, 10) and width 3, row 2 gets sides -1 to 1 and 8 to 10, leaving 2
            // to 7 for the brush.
            if (top + part.dy <= y && y <= bottom + part.dy) {
                leftSide.join({left + part.left, left + part.right});
                rightSide.join({right + part.left, right + part.right});
            }
        }
        if (across.empty()) {
            rows.push_back({y, leftSide, rightSide, top < y && y < bottom});
        } else {
            // The sides can reach further out: in row 1 of that box the top edge covers 0 to 9,
            // the sides -1 to 10.
            across.join(leftSide);
            across.join(rightSide);
            rows.push_back({y, across, across, false});
        }
    }
    return rows;
}

} // namespace fringolab
