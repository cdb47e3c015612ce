#include "platform/ellipse_rows.h"

#include "platform/ellipse_rim.h"
#include "platform/pen_dot.h"
#include "platform/rectangle_rows.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fringolab {

namespace {

// A wide pen strokes the 1-pixel rim as a chain of steps between neighbouring
// rim pixels, each step drawn as a line of the pen's width. A straight step
// leaves the pen's dot at both of its pixels; a diagonal step leaves the two
// dots and a few pixels more, given here as rows relative to the step's upper
// pixel. Falling steps go down to the right, rising steps down to the left.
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
    default: return {};
    }
}

// The dots and the extra step pixels reach at most this many rows beyond the
// rim row they belong to.
constexpr std::int64_t penReach = 3;

// The outline of one half of the ellipse (left or right) on row y. Each half of
// the rim runs from the top to the bottom without turning back, so every pair
// of neighbouring rows is joined by one step, and the stroke of a half covers
// one run of pixels on each row.
template <typename RimRun>
PixelRun outlineRun(RimRun rimRun, std::int64_t y, std::span<const DotRow> dot, DiagonalSteps steps)
{
    PixelRun outline;
    for (const DotRow& part : dot) {
        const PixelRun rim = rimRun(y - part.dy);
        if (!rim.empty())
            outline.join({rim.first + part.left, rim.last + part.right});
    }
    for (const DotRow& part : steps.falling) {
        const PixelRun upper = rimRun(y - part.dy);
        const PixelRun lower = rimRun(y - part.dy + 1);
        if (!upper.empty() && !lower.empty() && lower.first == upper.last + 1)
            outline.join({upper.last + part.left, upper.last + part.right});
    }
    for (const DotRow& part : steps.rising) {
        const PixelRun upper = rimRun(y - part.dy);
        const PixelRun lower = rimRun(y - part.dy + 1);
        if (!upper.empty() && !lower.empty() && upper.first == lower.last + 1)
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
    const EllipseRim rim(left, top, right - 1, bottom - 1, firstRow - penReach, lastRow + penReach);
    const std::span<const DotRow> dot = penDot(penWidth);
    const DiagonalSteps steps = diagonalSteps(penWidth);
    const auto leftRim = [&rim](std::int64_t y) { return rim.leftRun(y); };
    const auto rightRim = [&rim](std::int64_t y) { return rim.rightRun(y); };

    std::vector<ShapeRow> rows;
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        const ShapeRow row{y, outlineRun(leftRim, y, dot, steps), outlineRun(rightRim, y, dot, steps),
                           !rim.leftRun(y).empty()};
        if (!row.leftPen.empty() || !row.rightPen.empty())
            rows.push_back(row);
    }
    return rows;
}

} // namespace fringolab
