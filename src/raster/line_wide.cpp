#include "raster/line_wide.h"

#include "raster/line_math.h"
#include "raster/pen_dot.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

// How a wide pen covers pixels, as measured on the reference drawings:
//
// - Horizontal and vertical lines are the pen's dot put down at every integer
//   point from one end to the other.
// - Any other line is the dot at each end plus a parallelogram between the
//   ends. Its long sides are the line moved sideways by the half-width vector
//   w/2 * (unit normal), rounded per component to whole pixels, so the corners
//   are integer points. The rounding is lopsided: the side facing +x goes to
//   the next integer beyond the exact offset (truncate, then one further
//   out), the side facing -x to the nearest integer with halves outward. The
//   parallelogram is filled like a GDI polygon: a pixel is in when its centre
//   is inside, with left edges and top rows in and right edges and bottom rows
//   out.
//
// The lopsided rounding is why a width 3 diagonal is wider on one side and
// why a 2-pixel line's body is not centred on its end dots but shifted by up
// to a pixel.

namespace fringolab {

namespace {

struct Vertex {
    long long x;
    long long y;
};

void fillClippedSpan(Bitmap& bitmap, long long y, long long left, long long right, Colour colour)
{
    if (y < 0 || y >= bitmap.height())
        return;
    left = std::max(left, 0LL);
    right = std::min<long long>(right, bitmap.width() - 1LL);
    if (left <= right) {
        Colour* pixels = bitmap.row(static_cast<int>(y));
        std::fill(pixels + left, pixels + right + 1, colour);
    }
}

void drawDot(Bitmap& bitmap, Vertex at, int width, Colour colour)
{
    for (const DotRow& row : penDot(width))
        fillClippedSpan(bitmap, at.y + row.dy, at.x + row.left, at.x + row.right, colour);
}

void drawHorizontal(Bitmap& bitmap, long long y, long long left, long long right, int width, Colour colour)
{
    for (const DotRow& row : penDot(width))
        fillClippedSpan(bitmap, y + row.dy, left + row.left, right + row.right, colour);
}

void drawVertical(Bitmap& bitmap, long long x, long long top, long long bottom, int width, Colour colour)
{
    const std::span<const DotRow> dot = penDot(width);
    int widestLeft = 0;
    int widestRight = 0;
    for (const DotRow& row : dot) {
        widestLeft = std::min(widestLeft, row.left);
        widestRight = std::max(widestRight, row.right);
    }
    const long long left = std::max(x + widestLeft, 0LL);
    const long long right = std::min(x + widestRight, bitmap.width() - 1LL);
    if (left > right)
        return;
    const long long first = std::max(top + dot.front().dy, 0LL);
    const long long last = std::min(bottom + dot.back().dy, bitmap.height() - 1LL);
    for (long long y = first; y <= last; ++y) {
        if (y - dot.front().dy <= bottom && y - dot.back().dy >= top) {
            // Every dot row reaches this row: the dot's widest span.
            Colour* pixels = bitmap.row(static_cast<int>(y));
            std::fill(pixels + left, pixels + right + 1, colour);
            continue;
        }
        // Near an end only some dot rows reach; each spans its own point's
        // column, so together they still make one span.
        int capLeft = std::numeric_limits<int>::max();
        int capRight = std::numeric_limits<int>::min();
        for (const DotRow& row : dot) {
            if (y - row.dy >= top && y - row.dy <= bottom) {
                capLeft = std::min(capLeft, row.left);
                capRight = std::max(capRight, row.right);
            }
        }
        fillClippedSpan(bitmap, y, x + capLeft, x + capRight, colour);
    }
}

// w/2 * component / length rounded to the nearest integer, halves outward:
// the largest k with k - 1/2 <= that value. The component is not negative and
// at most the length, so k is at most 3.
template <class Integer>
int nearestReach(Integer component, Integer lengthSquared, int width)
{
    const Integer reachSquared = Integer{width} * width * component * component;
    int k = 0;
    while (Integer{2 * k + 1} * (2 * k + 1) * lengthSquared <= reachSquared)
        ++k;
    return k;
}

// The first integer strictly beyond w/2 * component / length.
template <class Integer>
int beyondReach(Integer component, Integer lengthSquared, int width)
{
    const Integer reachSquared = Integer{width} * width * component * component;
    int k = 1;
    while (Integer{4} * k * k * lengthSquared <= reachSquared)
        ++k;
    return k;
}

// How far the two long sides of a slanted line's band lie from the line, the
// side facing +x first; see the note at the top. Integer must hold 64 times
// the squared length.
template <class Integer>
std::pair<Vertex, Vertex> bandOffsets(long long dx, long long dy, int width)
{
    const Integer lengthSquared = Integer{dx} * dx + Integer{dy} * dy;
    const Integer absDx = dx < 0 ? -dx : dx;
    const Integer absDy = dy < 0 ? -dy : dy;
    // The normal that faces +x is (|dy|, -dx * sign(dy)) / length.
    const long long normalYSign = (dx > 0) == (dy > 0) ? -1 : 1;
    return {{beyondReach(absDy, lengthSquared, width), normalYSign * beyondReach(absDx, lengthSquared, width)},
            {-nearestReach(absDy, lengthSquared, width), -normalYSign * nearestReach(absDx, lengthSquared, width)}};
}

// A family of parallel lines, `rise` > 0 rows for every `run` columns, with
// run = step * rise + stepRemainder, 0 <= stepRemainder < rise.
struct RowSlope {
    long long run;
    long long rise;
    long long step;
    long long stepRemainder;
};

RowSlope rowSlope(Vertex direction)
{
    if (direction.y < 0)
        direction = {-direction.x, -direction.y};
    const long long step = static_cast<long long>(floorDiv(direction.x, direction.y));
    return {direction.x, direction.y, step, direction.x - step * direction.y};
}

// The first pixel column at or right of where a line crosses each row, row
// after row downwards: the line through `through` crosses row y at
// through.x + (y - through.y) * run / rise. One division sets the walk up and
// each further row costs an addition.
class RowCrossing {
public:
    RowCrossing(const RowSlope& slope, Vertex through, long long row)
    {
        const LineWide offset = LineWide{row - through.y} * slope.run;
        const LineWide columns = ceilDiv(offset, slope.rise);
        column_ = static_cast<long long>(through.x + columns);
        excess_ = static_cast<long long>(columns * slope.rise - offset);
    }

    long long column() const { return column_; }

    void nextRow(const RowSlope& slope)
    {
        column_ += slope.step;
        excess_ -= slope.stepRemainder;
        if (excess_ < 0) {
            excess_ += slope.rise;
            ++column_;
        }
    }

private:
    long long column_;
    // How far column_ lies right of the exact crossing, times rise: in [0, rise).
    long long excess_;
};

// Where two parallel lines cross the rows, walked down together.
class CrossingPair {
public:
    CrossingPair(Vertex one, Vertex other, Vertex direction, long long row)
        : slope_(rowSlope(direction)), one_(slope_, one, row), other_(slope_, other, row)
    {
    }

    long long left() const { return std::min(one_.column(), other_.column()); }
    long long right() const { return std::max(one_.column(), other_.column()); }
    void nextRow()
    {
        one_.nextRow(slope_);
        other_.nextRow(slope_);
    }

private:
    RowSlope slope_;
    RowCrossing one_;
    RowCrossing other_;
};

// Fills the parallelogram with the corners `corner`, corner + side,
// corner + side + end and corner + end by the polygon rule: a pixel is in when
// its centre is inside, with left edges and top rows in and right edges and
// bottom rows out. Neither `side` nor `end` may be horizontal. The
// parallelogram is where the band between its sides meets the band between
// its ends, so each row runs from the inner of the two left crossings to the
// inner of the two right ones.
void fillParallelogram(Bitmap& bitmap, Vertex corner, Vertex side, Vertex end, Colour colour)
{
    const Vertex sideCorner{corner.x + side.x, corner.y + side.y};
    const Vertex endCorner{corner.x + end.x, corner.y + end.y};
    const long long top = std::min({corner.y, sideCorner.y, endCorner.y, sideCorner.y + end.y});
    const long long bottom = std::max({corner.y, sideCorner.y, endCorner.y, sideCorner.y + end.y});
    const long long first = std::max(top, 0LL);
    const long long last = std::min(bottom - 1, bitmap.height() - 1LL);
    if (first > last)
        return;
    CrossingPair sides(corner, endCorner, side, first);
    CrossingPair ends(corner, sideCorner, end, first);
    for (long long y = first; y <= last; ++y) {
        fillClippedSpan(bitmap, y, std::max(sides.left(), ends.left()), std::min(sides.right(), ends.right()) - 1,
                        colour);
        sides.nextRow();
        ends.nextRow();
    }
}

void drawSlantedBody(Bitmap& bitmap, Vertex from, Vertex to, int width, Colour colour)
{
    const long long dx = to.x - from.x;
    const long long dy = to.y - from.y;
    // 64-bit products are several times cheaper and nearly every line is short
    // enough for them.
    constexpr long long shortLine = 1LL << 26;
    const auto [right, left] = std::abs(dx) < shortLine && std::abs(dy) < shortLine
                                   ? bandOffsets<long long>(dx, dy, width)
                                   : bandOffsets<LineWide>(dx, dy, width);
    const Vertex corner{from.x + right.x, from.y + right.y};
    fillParallelogram(bitmap, corner, {dx, dy}, {left.x - right.x, left.y - right.y}, colour);
}

} // namespace

void drawWideLine(Bitmap& bitmap, const Point& from, const Point& to, int width, Colour colour)
{
    const Vertex start{from.x, from.y};
    const Vertex end{to.x, to.y};
    if (start.y == end.y) {
        drawHorizontal(bitmap, start.y, std::min(start.x, end.x), std::max(start.x, end.x), width, colour);
    } else if (start.x == end.x) {
        drawVertical(bitmap, start.x, std::min(start.y, end.y), std::max(start.y, end.y), width, colour);
    } else {
        drawSlantedBody(bitmap, start, end, width, colour);
        drawDot(bitmap, start, width, colour);
        drawDot(bitmap, end, width, colour);
    }
}

} // namespace fringolab
