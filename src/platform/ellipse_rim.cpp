#include "platform/ellipse_rim.h"

#include <algorithm>

namespace fringolab {

EllipseRim::EllipseRim(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                       std::int64_t firstRow, std::int64_t lastRow)
    : left_(left), right_(right)
{
    // A box with an even number of rows has two equator rows, one above the other.
    const std::int64_t rowSpan = bottom - top;
    lowerEquator_ = top + (rowSpan + 1) / 2;
    upperEquator_ = lowerEquator_ - (rowSpan & 1);

    firstRow = std::max(firstRow, top);
    lastRow = std::min(lastRow, bottom);
    if (firstRow > lastRow)
        return;
    std::int64_t nearest = std::min(distanceFromEquator(firstRow), distanceFromEquator(lastRow));
    if (firstRow <= upperEquator_ && lastRow >= lowerEquator_)
        nearest = 0;
    const std::int64_t farthest = std::max(distanceFromEquator(firstRow), distanceFromEquator(lastRow));
    trace(rowSpan, nearest, farthest);
}

std::int64_t EllipseRim::distanceFromEquator(std::int64_t y) const
{
    return y >= lowerEquator_ ? y - lowerEquator_ : upperEquator_ - y;
}

void EllipseRim::trace(std::int64_t rowSpan, std::int64_t nearest, std::int64_t farthest)
{
    nearest_ = nearest;
    runs_.assign(static_cast<std::size_t>(farthest - nearest + 1), PixelRun{});
    const auto keep = [&](std::int64_t distance, std::int64_t first, std::int64_t last) {
        if (distance >= nearest)
            runs_[static_cast<std::size_t>(distance - nearest)] = {first, last};
    };

    // One quarter, mirrored into the others: x counts columns in from the left
    // edge of the box, distance rows away from the equator. The error terms
    // belong to the diagonal step, in units of the doubled box, as Zingl
    // derives them.
    const std::int64_t a = right_ - left_;
    const std::int64_t b = rowSpan;
    const std::int64_t twoEquatorRows = b & 1;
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

PixelRun EllipseRim::leftRun(std::int64_t y) const
{
    const std::int64_t index = distanceFromEquator(y) - nearest_;
    if (index < 0 || index >= static_cast<std::int64_t>(runs_.size()))
        return {};
    const PixelRun run = runs_[static_cast<std::size_t>(index)];
    if (run.empty())
        return {};
    return {left_ + run.first, left_ + run.last};
}

PixelRun EllipseRim::rightRun(std::int64_t y) const
{
    const PixelRun left = leftRun(y);
    if (left.empty())
        return {};
    // The rim is symmetric about the middle of the box.
    return {left_ + right_ - left.last, left_ + right_ - left.first};
}

} // namespace fringolab
