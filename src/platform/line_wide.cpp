#include "platform/line_wide.h"

#include "platform/line_math.h"
#include "platform/pen_dot.h"

#include <algorithm>
#include <array>
#include <limits>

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

void fillClippedSpan(Bitmap& bitmap, long long y, long long left, long long right, TColor colour)
{
    if (y < 0 || y >= bitmap.height())
        return;
    left = std::max(left, 0LL);
    right = std::min<long long>(right, bitmap.width() - 1LL);
    if (left <= right)
        bitmap.fillSpan(static_cast<int>(y), static_cast<int>(left), static_cast<int>(right), colour);
}

void drawDot(Bitmap& bitmap, Vertex at, int width, TColor colour)
{
    for (const DotRow& row : penDot(width))
        fillClippedSpan(bitmap, at.y + row.dy, at.x + row.left, at.x + row.right, colour);
}

void drawHorizontal(Bitmap& bitmap, long long y, long long left, long long right, int width, TColor colour)
{
    for (const DotRow& row : penDot(width))
        fillClippedSpan(bitmap, y + row.dy, left + row.left, right + row.right, colour);
}

void drawVertical(Bitmap& bitmap, long long x, long long top, long long bottom, int width, TColor colour)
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
            TColor* pixels = bitmap.row(static_cast<int>(y));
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
int nearestReach(LineWide component, LineWide lengthSquared, int width)
{
    const LineWide reachSquared = LineWide{width} * width * component * component;
    int k = 0;
    while (LineWide{2 * k + 1} * (2 * k + 1) * lengthSquared <= reachSquared)
        ++k;
    return k;
}

// The first integer strictly beyond w/2 * component / length.
int beyondReach(LineWide component, LineWide lengthSquared, int width)
{
    const LineWide reachSquared = LineWide{width} * width * component * component;
    int k = 1;
    while (LineWide{4} * k * k * lengthSquared <= reachSquared)
        ++k;
    return k;
}

// Fills a convex polygon with integer corners by the polygon rule: row y takes
// the pixels x with left crossing <= x < right crossing, where an edge crosses
// the rows from its upper end's row up to, not including, its lower end's.
void fillConvexPolygon(Bitmap& bitmap, const std::array<Vertex, 4>& corners, TColor colour)
{
    long long top = corners[0].y;
    long long bottom = corners[0].y;
    for (const Vertex& corner : corners) {
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    const long long first = std::max(top, 0LL);
    const long long last = std::min(bottom - 1, bitmap.height() - 1LL);
    for (long long y = first; y <= last; ++y) {
        LineWide left = std::numeric_limits<long long>::max();
        LineWide right = std::numeric_limits<long long>::min();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Vertex upper = corners[i];
            Vertex lower = corners[(i + 1) % corners.size()];
            if (upper.y > lower.y)
                std::swap(upper, lower);
            if (y < upper.y || y >= lower.y)
                continue;
            // The first pixel column at or right of the crossing.
            const LineWide column =
                upper.x + ceilDiv(LineWide{y - upper.y} * (lower.x - upper.x), lower.y - upper.y);
            left = std::min(left, column);
            right = std::max(right, column);
        }
        fillClippedSpan(bitmap, y, clampCoordinate(left, -1, bitmap.width()),
                        clampCoordinate(right - 1, -1, bitmap.width()), colour);
    }
}

void drawSlantedBody(Bitmap& bitmap, Vertex from, Vertex to, int width, TColor colour)
{
    const long long dx = to.x - from.x;
    const long long dy = to.y - from.y;
    const LineWide lengthSquared = LineWide{dx} * dx + LineWide{dy} * dy;
    const LineWide absDx = dx < 0 ? -dx : dx;
    const LineWide absDy = dy < 0 ? -dy : dy;
    // The normal that faces +x is (|dy|, -dx * sign(dy)) / length.
    const long long normalYSign = (dx > 0) == (dy > 0) ? -1 : 1;
    const Vertex right{beyondReach(absDy, lengthSquared, width),
                       normalYSign * beyondReach(absDx, lengthSquared, width)};
    const Vertex left{-nearestReach(absDy, lengthSquared, width),
                      -normalYSign * nearestReach(absDx, lengthSquared, width)};
    fillConvexPolygon(bitmap,
                      {{{from.x + right.x, from.y + right.y},
                        {to.x + right.x, to.y + right.y},
                        {to.x + left.x, to.y + left.y},
                        {from.x + left.x, from.y + left.y}}},
                      colour);
}

} // namespace

void drawWideLine(Bitmap& bitmap, Point from, Point to, int width, TColor colour)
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
