#pragma once

#include "platform/shape_raster.h"

#include <cstdint>
#include <vector>

namespace fringolab {

// The 1-pixel rim of an ellipse, row by row, for the rows a caller asks for.
//
// The rim is traced one quarter at a time from the widest row (the equator)
// towards the top and bottom, with the integer error stepping of Zingl's
// ellipse in a rectangle: the error of the diagonal step decides, and each
// pixel of the quarter is mirrored into the other three. The tracing stops
// where the left and right quarters meet in the middle column. A narrow tall
// ellipse gets there before reaching the top of its box, so its rim leaves out
// a few rows at the top and bottom; the drawing calls reproduce that.
class EllipseRim {
public:
    // The largest box side whose error terms fit in 64 bits.
    static constexpr std::int64_t largestSide = std::int64_t{1} << 19;

    // Box with inclusive corners, left < right - 1 and top < bottom - 1 (at
    // least 3 pixels each way), sides at most largestSide. Only the rows
    // firstRow to lastRow are traced and kept.
    EllipseRim(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
               std::int64_t firstRow, std::int64_t lastRow);

    // The rim pixels of row y in the left and the right half (empty if the rim
    // misses the row or it was not asked for).
    PixelRun leftRun(std::int64_t y) const;
    PixelRun rightRun(std::int64_t y) const;

private:
    // Rows are kept by their distance from the equator: the upper and lower
    // halves are mirror images.
    std::int64_t distanceFromEquator(std::int64_t y) const;
    void trace(std::int64_t rowSpan, std::int64_t nearest, std::int64_t farthest);

    std::int64_t left_;
    std::int64_t right_;
    std::int64_t upperEquator_;
    std::int64_t lowerEquator_;
    std::int64_t nearest_ = 0;
    // Columns relative to the box's left edge, indexed by distance - nearest_.
    std::vector<PixelRun> runs_;
};

} // namespace fringolab
