#include "platform/line_raster.h"

#include "platform/line_math.h"
#include "platform/line_wide.h"
#include "platform/pen_dot.h"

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
void drawThinLine(Bitmap& bitmap, Point from, Point to, TColor colour)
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

    const long long span = std::abs(du);
    const long long slope = du > 0 ? dv : -dv;
    // Steps t from the start, the end point left out.
    LineWide first = du > 0 ? 0 : du + 1;
    LineWide last = du > 0 ? du - 1 : 0;
    // A line between two pixels of the bitmap stays inside it; any other is
    // cut to the steps that land inside.
    if (!bitmap.contains(from.x, from.y) || !bitmap.contains(to.x, to.y)) {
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
        TColor* pixels = bitmap.row(static_cast<int>(v1));
        std::fill(pixels + static_cast<long long>(u1 + first), pixels + static_cast<long long>(u1 + last) + 1, colour);
        return;
    }

    // v by an error term from here on: v = v1 + offset, with the remainder
    // 2 t slope - span - 2 span offset kept in (-2 span, 0]. Rows lie one
    // after another in the bitmap, so a step along either axis moves the
    // pixel index by a fixed amount.
    const LineWide numerator = 2 * first * slope - span;
    const long long offset = static_cast<long long>(ceilDiv(numerator, 2 * LineWide{span}));
    long long remainder = static_cast<long long>(numerator - 2 * LineWide{span} * offset);
    const long long u = static_cast<long long>(u1 + first);
    const long long v = v1 + offset;
    TColor* const pixels = bitmap.row(0);
    long long index = xMajor ? v * bitmap.width() + u : u * bitmap.width() + v;
    const long long majorStep = xMajor ? 1 : bitmap.width();
    const long long minorStep = xMajor ? bitmap.width() : 1;
    const long long count = static_cast<long long>(last - first);
    for (long long step = 0; step <= count; ++step, index += majorStep) {
        pixels[index] = colour;
        remainder += 2 * slope;
        if (remainder > 0) {
            remainder -= 2 * span;
            index += minorStep;
        } else if (remainder <= -2 * span) {
            remainder += 2 * span;
            index -= minorStep;
        }
    }
}

} // namespace

void drawLine(Bitmap& bitmap, Point from, Point to, const Pen& pen)
{
    if (pen.width <= 1)
        drawThinLine(bitmap, from, to, pen.colour);
    else
        drawWideLine(bitmap, from, to, std::min(pen.width, widestPenDot), pen.colour);
}

} // namespace fringolab
