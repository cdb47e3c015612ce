#include "raster/ellipse_rim.h"

#include <algorithm>

namespace fringolab {

EllipseRim::EllipseRim(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                       std::int64_t firstRow, std::int64_t lastRow)
    : left_(left),
      right_(right),
      leftHalf_(static_cast<std::size_t>(std::max<std::int64_t>(lastRow - firstRow + 1, 0))),
      rightHalf_(leftHalf_.size())
{
    if (std::max(firstRow, top) <= std::min(lastRow, bottom))
        trace(top, bottom, firstRow);
}

void EllipseRim::trace(std::int64_t top, std::int64_t bottom, std::int64_t firstRow)
{
    // A box with an even number of rows has two equator rows, one above the other.
    const std::int64_t a = right_ - left_;
    const std::int64_t b = bottom - top;
    const std::int64_t twoEquatorRows = b & 1;
    const std::int64_t lowerEquator = top + (b + 1) / 2;
    const std::int64_t upperEquator = lowerEquator - twoEquatorRows;

    const auto rows = static_cast<std::int64_t>(leftHalf_.size());
    const auto keepRow = [&](std::int64_t y, std::int64_t first, std::int64_t last) {
        const std::int64_t index = y - firstRow;
        if (index >= 0 && index < rows) {
            leftHalf_[static_cast<std::size_t>(index)] = {left_ + first, left_ + last};
            rightHalf_[static_cast<std::size_t>(index)] = {right_ - last, right_ - first};
        }
    };
    const auto keep = [&](std::int64_t distance, std::int64_t first, std::int64_t last) {
        keepRow(upperEquator - distance, first, last);
        if (lowerEquator + distance != upperEquator - distance)
            keepRow(lowerEquator + distance, first, last);
    };
    // Past this distance from the equator no asked-for row is left.
    const std::int64_t farthest = std::max(upperEquator - firstRow, firstRow + rows - 1 - lowerEquator);

    // One quarter, mirrored into the others: x counts columns in from the left
    // edge of the box, distance rows away from the equator. The error terms
    // belong to the diagonal step, in units of the doubled box, as Zingl
    // derives them.
    std::int64_t dx = 4 * (1 - a) * b * b;
    std::int64_t dy = 4 * (twoEquatorRows + 1) * a * a;
    // GDI works out the extra error of a box with two equator rows, a * a, in
    // 32-bit arithmetic: beyond 46340 pixels across it wraps around, and the
    // rim of such a flat ellipse lies a few pixels further in near the equator.
    const auto wrappedSquare = static_cast<std::int32_t>(static_cast<std::uint32_t>(a * a));
    std::int64_t err = dx + dy + twoEquatorRows * wrappedSquare;
    const std::int64_t dyGrowth = 8 * a * a;
    const std::int64_t dxGrowth = 8 * b * b;

    std::int64_t x = 0;
    std::int64_t distance = 0;
    std::int64_t runStart = 0;
    for (;;) {
        const std::int64_t e2 = 2 * err;
        const bool nextRow = e2 <= dy;
        const bool nextColumn = e2 >= dx;
        if (nextRow) {
            keep(distance, runStart, x);
            ++distance;
            dy += dyGrowth;
            err += dy;
        }
        if (nextColumn) {
            ++x;
            dx += dxGrowth;
            err += dx;
        }
        // The quarters meet in the middle column: the rim is complete, even
        // where it has not reached the top and bottom of the box.
        if (2 * x > a) {
            if (!nextRow)
                keep(distance, runStart, x - 1);
            return;
        }
        if (nextRow) {
            if (distance > farthest)
                return;
            runStart = x;
        }
    }
}

} // namespace fringolab
