#include "measure/ruler_strokes.h"

#include "numeric/extended.h"

#include <numbers>

namespace fringolab {

namespace {

// The ruler is laid out by turning through an angle rather than by plain
// offsets, and it keeps the rounding that comes with it: the half turn is the
// double nearest to pi, whose sine is a tiny positive number, so truncating the
// offsets draws a right-pointing ruler's ticks from y0 + 4 and one pixel
// slanted, where a left-pointing ruler's are upright from y0 - 5 to y0 + 5.
struct RulerDirection {
    Extended cosA;
    Extended sinA;
    Extended cosQ;
    Extended sinQ;
};

RulerDirection rulerDirection(const RulerPosition& position)
{
    const double pointsLeft = 0.0;
    const double pointsRight = std::numbers::pi;
    const double angle = position.rulerEndX < position.rulerStartX ? pointsLeft : pointsRight;
    const Extended quarterTurn = angle + extended::pi / 2;
    return {extended::cos(angle), extended::sin(angle), extended::cos(quarterTurn), extended::sin(quarterTurn)};
}

// A mark across the ruler, 15 px either side of its row.
RulerStroke endMark(int x, int y, const RulerDirection& direction)
{
    const int dx = truncToward0(15 * direction.cosQ);
    const int dy = truncToward0(15 * direction.sinQ);
    return {{x + dx, y + dy}, {x - dx, y - dy}, 2};
}

} // namespace

std::vector<RulerStroke> rulerStrokes(const RulerPosition& position, RulerScale scale)
{
    const RulerDirection direction = rulerDirection(position);
    const int x0 = position.rulerStartX;
    const int y0 = position.rulerStartY;

    std::vector<RulerStroke> strokes;
    strokes.reserve(static_cast<std::size_t>(scale.tickCount) + 3);
    strokes.push_back({{x0, y0},
                       {x0 - truncToward0(800 * direction.cosA), y0 - truncToward0(800 * direction.sinA)},
                       std::nullopt});
    for (int i = 1; i <= scale.tickCount; ++i) {
        const Extended u = -i * scale.tickSpacing;
        const Point from{x0 + truncToward0(u * direction.cosA - 5 * direction.cosQ),
                         y0 + truncToward0(u * direction.sinA - 5 * direction.sinQ)};
        const Point to{x0 + truncToward0(u * direction.cosA + 5 * direction.cosQ),
                       y0 + truncToward0(u * direction.sinA + 5 * direction.sinQ)};
        strokes.push_back({from, to, i % 5 == 0 ? 3 : 1});
    }
    strokes.push_back(endMark(position.rulerEndX, position.rulerEndY, direction));
    strokes.push_back(endMark(x0, y0, direction));
    return strokes;
}

} // namespace fringolab
