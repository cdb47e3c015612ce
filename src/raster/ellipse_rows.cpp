#include "raster/ellipse_rows.h"

#include "raster/ellipse_rim.h"
#include "raster/pen_dot.h"
#include "raster/rectangle_rows.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fringolab {

namespace {

// A wide pen strokes the 1-pixel rim as a chain of steps between neighbouring
// rim pixels, each step drawn as a LineTo of the pen's width. A straight step
// leaves the pen's dot at both of its pixels; a diagonal step leaves the two
// dots and the few pixels more that a one-pixel diagonal LineTo of that width
// draws, given here as rows relative to the step's upper pixel. Falling steps
// go down to the right, rising steps down to the left.
struct DiagonalSteps {
    std::span<const DotRow> falling;
    std::span<const DotRow> rising;
};

constexpr std::array<DotRow, 1> falling2{{{1, -1, -1}}};
constexpr std::array<DotRow, 1> rising2{{{1, 0, 0}}};
constexpr std::array<DotRow, 2> falling3{{{-1, 1, 2}, {1, -1, -1}}};
constexpr std::array<DotRow, 2> rising3{{{0, -2, -2}, {2, 0, 1}}};
constexpr std::array<DotRow, 1> falling4{{{-1, 2, 2}}};
constexpr std::array<DotRow, 1> rising4{{{2, 0, 1}}};
constexpr std::array<DotRow, 1> falling5{{{2, -2, -2}}};
constexpr std::array<DotRow, 1> rising5{{{-1, -3, -3}}};

DiagonalSteps diagonalSteps(int penWidth)
{
    switch (penWidth) {
    case 2: return {falling2, rising2};
    case 3: return {falling3, rising3};
    case 4: return {falling4, rising4};
    case 5: return {falling5, rising5};
    // Wider pens, which the pictures never use, sweep their dot alone.
    default: return {};
    }
}

// The dots and the extra step pixels reach at most this many rows beyond the
// rim row they belong to.
constexpr std::int64_t penReach = 3;

// The outline of one half of the ellipse (left or right) on one row, from the
// rim of that half on the rows around it. Each half of the rim runs from the
// top to the bottom without turning back, so every pair of neighbouring rows
// is joined by one step, and the stroke of a half covers one run of pixels on
// each row: every dot row holds its own centre column, and every extra pixel
// of a diagonal step touches a dot of that step.
PixelRun outlineRun(std::span<const PixelRun> rim, std::ptrdiff_t row, std::span<const DotRow> dot,
                    DiagonalSteps steps)
{
    // Rows the rim misses hold empty runs far out of the way, so they add
    // nothing to the outline and never make a step.
    const auto rimAt = [rim](std::ptrdiff_t y) { return rim[static_cast<std::size_t>(y)]; };
    PixelRun outline;
    for (const DotRow& part : dot) {
        const PixelRun centre = rimAt(row - part.dy);
        outline.join({centre.first + part.left, centre.last + part.right});
    }
    for (const DotRow& part : steps.falling) {
        const PixelRun upper = rimAt(row - part.dy);
        const PixelRun lower = rimAt(row - part.dy + 1);
        if (lower.first == upper.last + 1)
            outline.join({upper.last + part.left, upper.last + part.right});
    }
    for (const DotRow& part : steps.rising) {
        const PixelRun upper = rimAt(row - part.dy);
        const PixelRun lower = rimAt(row - part.dy + 1);
        if (upper.first == lower.last + 1)
            outline.join({upper.first + part.left, upper.first + part.right});
    }
    return outline;
}

} // namespace

std::vector<ShapeRow> ellipseRows(Rect box, int penWidth, int rowCount)
{
    const std::int64_t left = std::min(box.left, box.right);
    const std::int64_t right = std::max(box.left, box.right);
    const std::int64_t top = std::min(box.top, box.bottom);
    const std::int64_t bottom = std::max(box.top, box.bottom);
    if (right - left <= 2 || bottom - top <= 2)
        return rectangleRows(box, penWidth, rowCount);
    if (right - left > EllipseRim::largestSide || bottom - top > EllipseRim::largestSide)
        return {};

    const std::int64_t firstRow = std::max<std::int64_t>(top - penReach, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(bottom - 1 + penReach, rowCount - 1);
    if (firstRow > lastRow)
        return {};
    // The rim runs penReach rows beyond the rows asked for on both sides, so
    // that every outline row finds all the rim rows it depends on.
    const EllipseRim rim(left, top, right - 1, bottom - 1, firstRow - penReach, lastRow + penReach);
    const std::span<const PixelRun> leftHalf = rim.leftHalf();
    const std::span<const PixelRun> rightHalf = rim.rightHalf();
    const std::span<const DotRow> dot = penDot(penWidth);
    const DiagonalSteps steps = diagonalSteps(penWidth);

    std::vector<ShapeRow> rows;
    rows.reserve(static_cast<std::size_t>(lastRow - firstRow + 1));
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        const std::ptrdiff_t index = y - firstRow + penReach;
        // Filled in place: a row built aside and copied in costs a third more.
        ShapeRow& row = rows.emplace_back();
        row.y = y;
        row.leftPen = outlineRun(leftHalf, index, dot, steps);
        row.rightPen = outlineRun(rightHalf, index, dot, steps);
        row.filled = !leftHalf[static_cast<std::size_t>(index)].empty();
        if (row.leftPen.empty() && row.rightPen.empty())
            rows.pop_back();
    }
    return rows;
}

} // namespace fringolab
