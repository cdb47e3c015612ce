#pragma once

#include "raster/shape_rows.h"

#include <cstdint>
#include <span>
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
// a few rows at the top and bottom, as GDI's Ellipse does.
class EllipseRim {
public:
    // The largest box side whose error terms fit in 64 bits.
    static constexpr std::int64_t largestSide = std::int64_t{1} << 19;

    // Box with inclusive corners, at least 3 pixels each way and at most
    // largestSide. Only the rows firstRow to lastRow are traced and kept.
    EllipseRim(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
               std::int64_t firstRow, std::int64_t lastRow);

    // The rim pixels of the left and the right half, one run for each row
    // from firstRow to lastRow; a run is empty where the rim misses the row.
    std::span<const PixelRun> leftHalf() const { return leftHalf_; }
    std::span<const PixelRun> rightHalf() const { return rightHalf_; }

private:
    void trace(std::int64_t top, std::int64_t bottom, std::int64_t firstRow);

    std::int64_t left_;
    std::int64_t right_;
    std::vector<PixelRun> leftHalf_;
    std::vector<PixelRun> rightHalf_;
};

} // namespace fringolab
