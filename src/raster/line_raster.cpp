#include "raster/line_raster.h"

#include "raster/line_math.h"
#include "raster/line_wide.h"
#include "raster/pen_dot.h"

#include <algorithm>
#include <cstdlib>

namespace fringolab {

namespace {

// A 1-pixel line steps one pixel at a time along its major axis (x when
// |dx| >= |dy|) and takes the other coordinate as the exact value on the line
// rounded to the nearest integer, halves toward the smaller coordinate. That
// rounding does not depend on the direction, so a line and its reverse differ
// only in the end pixel that each leaves out.
//
// Below, u is the major axis and v the minor one. Along the line,
// v(t) = v1 + ceil((2 t slope - span) / (2 span)) at t = u - u1, where the
// slope over span is dv/du with span = |du| > 0.

// Where a walk along a line starts and how it goes on: count + 1 pixels from
// `index`, one major step apart, and a minor step whenever the error term,
// kept in (-2 span, 0], passes either end of that range after growing by
// 2 slope. Rows lie one after another in the bitmap, so either step moves the
// pixel index by a fixed amount.
struct LineWalk {
    long long index;
    long long count;
    long long majorStep;
    long long minorStep;
    long long slope;
    long long span;
    long long remainder;
};

void walkLine(Bitmap& bitmap, LineWalk walk, Colour colour)
{
    Colour* const pixels = bitmap.row(0);
    for (long long step = 0; step <= walk.count; ++step, walk.index += walk.majorStep) {
        pixels[walk.index] = colour;
        walk.remainder += 2 * walk.slope;
        if (walk.remainder > 0) {
            walk.remainder -= 2 * walk.span;
            walk.index += walk.minorStep;
        } else if (walk.remainder <= -2 * walk.span) {
            walk.remainder += 2 * walk.span;
            walk.index -= walk.minorStep;
        }
    }
}

void drawThinLine(Bitmap& bitmap, const Point& from, const Point& to, Colour colour)
{
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    if (dx == 0 && dy == 0)
        return;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const long long u1 = xMajor ? from.x : from.y;
    const long long v1 = xMajor ? from.y : from.x;
    const long long du = xMajor ? dx : dy;
    const long long dv = xMajor ? dy : dx;
    const long long majorSize = xMajor ? bitmap.width() : bitmap.height();
    const long long minorSize = xMajor ? bitmap.height() : bitmap.width();
    const long long majorStep = xMajor ? 1 : bitmap.width();
    const long long minorStep = xMajor ? bitmap.width() : 1;
    const auto pixelIndex = [&](long long u, long long v) { return u * majorStep + v * minorStep; };

    const long long span = std::abs(du);
    const long long slope = du > 0 ? dv : -dv;
    // Steps t from the start, the end point left out.
    LineWide first = du > 0 ? 0 : du + 1;
    LineWide last = du > 0 ? du - 1 : 0;
    // A line between two pixels of the bitmap stays inside it; any other is
    // cut to the steps that land inside.
    const bool inside = bitmap.contains(from.x, from.y) && bitmap.contains(to.x, to.y);
    if (!inside) {
        first = std::max<LineWide>(first, -u1);
        last = std::min<LineWide>(last, majorSize - 1 - u1);

        // 0 <= v(t) <= minorSize - 1 is lowBound < 2 t slope <= highBound.
        const LineWide lowBound = -LineWide{span} * (2 * LineWide{v1} + 1);
        const LineWide highBound = LineWide{span} * (2 * (minorSize - v1) - 1);
        if (slope > 0) {
            first = std::max(first, floorDiv(lowBound, 2 * slope) + 1);
            last = std::min(last, floorDiv(highBound, 2 * slope));
        } else if (slope < 0) {
            first = std::max(first, ceilDiv(-highBound, -2 * slope));
            last = std::min(last, ceilDiv(-lowBound, -2 * slope) - 1);
        } else if (lowBound >= 0 || highBound < 0) {
            return;
        }
        if (first > last)
            return;
    }
    if (slope == 0 && xMajor) {
        // The horizontal lines of the pictures: one span.
        Colour* pixels = bitmap.row(static_cast<int>(v1));
        std::fill(pixels + static_cast<long long>(u1 + first), pixels + static_cast<long long>(u1 + last) + 1, colour);
        return;
    }
    if (inside) {
        // Walked from its start, back along t where u falls, the line has
        // v = v1 + ceil((2 s dv - span) / (2 span)) after s steps: the walk
        // starts on `from` with no division.
        const long long towardTo = du > 0 ? majorStep : -majorStep;
        walkLine(bitmap, {pixelIndex(u1, v1), span - 1, towardTo, minorStep, dv, span, -span}, colour);
        return;
    }

    // The first step that lands inside, with its remainder.
    const LineWide numerator = 2 * first * slope - span;
    const long long offset = static_cast<long long>(ceilDiv(numerator, 2 * LineWide{span}));
    const long long remainder = static_cast<long long>(numerator - 2 * LineWide{span} * offset);
    const long long u = static_cast<long long>(u1 + first);
    const long long count = static_cast<long long>(last - first);
    walkLine(bitmap, {pixelIndex(u, v1 + offset), count, majorStep, minorStep, slope, span, remainder}, colour);
}

} // namespace

void drawLine(Bitmap& bitmap, const Point& from, const Point& to, const Pen& pen)
{
    if (pen.width <= 1)
        drawThinLine(bitmap, from, to, pen.colour);
    else
        drawWideLine(bitmap, from, to, std::min(pen.width, widestPenDot), pen.colour);
}

} // namespace fringolab
