/*
 * Checks, stroke by stroke, the lines that rulerStrokes returns for a ruler position and scale.
 * For each case expectedStrokes builds the same list by plain pixel offsets from the start point.
 * The two lists are compared in order, so the sequence counts as well as the coordinates: long
 * line, ticks outward, mark at the end, mark at the start.
 */
#include "measure/ruler_strokes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace fringolab {

// Stands outside the unnamed namespace so that Google Test finds it by argument-dependent lookup
// and prints readable strokes when a comparison fails.
std::ostream& operator<<(std::ostream& out, const RulerStroke& stroke)
{
    out << "(" << stroke.from.x << ", " << stroke.from.y << ") to (" << stroke.to.x << ", " << stroke.to.y << ") width ";
    return stroke.penWidth ? out << *stroke.penWidth : out << "of the canvas";
}

namespace {

// The pixels the ruler must land on, written out independently of the angle
// arithmetic that produces them.
std::vector<RulerStroke> expectedStrokes(const RulerPosition& p, RulerScale scale, bool pointsLeft)
{
    const int x0 = p.rulerStartX;
    const int y0 = p.rulerStartY;
    std::vector<RulerStroke> strokes;
    strokes.push_back({{x0, y0}, {pointsLeft ? x0 - 800 : x0 + 800, y0}, std::nullopt});
    for (int i = 1; i <= scale.tickCount; ++i) {
        const int k = i * scale.tickSpacing;
        // Every fifth tick is thicker: with a spacing of 80, tick 5 stands 400 pixels from the
        // start and has width 3.
        const int width = i % 5 == 0 ? 3 : 1;
        if (pointsLeft)
            strokes.push_back({{x0 - k, y0 - 5}, {x0 - k, y0 + 5}, width});
        else
            strokes.push_back({{x0 + k, y0 + 4}, {x0 + k - 1, y0 - 5}, width});
    }
    // The sign sets the direction of both marks: from y + 15 to y - 15 when the ruler points left,
    // the reverse when it points right.
    const int markTurn = pointsLeft ? 15 : -15;
    strokes.push_back({{p.rulerEndX, p.rulerEndY + markTurn}, {p.rulerEndX, p.rulerEndY - markTurn}, 2});
    strokes.push_back({{x0, y0 + markTurn}, {x0, y0 - markTurn}, 2});
    return strokes;
}

struct StrokeCase {
    const char* name;
    RulerScale scale;
    RulerPosition position;
    bool pointsLeft;
};

TEST(RulerStrokes, LandOnThePixelsOfEachDirectionAndPicture)
{
    const RulerScale crossSection{6, 80};
    const RulerScale topView{33, 40};
    const StrokeCase cases[] = {
        {"cross-section, left", crossSection, {300, 60, 120, 60}, true},
        {"cross-section, right", crossSection, {120, 60, 300, 60}, false},
        {"top view, left", topView, {500, 20, 3, 20}, true},
        {"top view, right", topView, {3, 120, 500, 120}, false},
        {"free end on the anchor points right", crossSection, {77, 33, 77, 33}, false},
        {"one pixel to the left", topView, {77, 33, 76, 33}, true},
        {"outside the picture", crossSection, {-20, -7, 900, -7}, false},
    };
    for (const StrokeCase& c : cases) {
        const std::vector<RulerStroke> strokes = rulerStrokes(c.position, c.scale);
        const std::vector<RulerStroke> expected = expectedStrokes(c.position, c.scale, c.pointsLeft);
        // The loop below indexes both lists by one counter, so unequal lengths must stop the test
        // here.
        ASSERT_EQ(strokes.size(), expected.size()) << c.name;
        for (std::size_t n = 0; n < strokes.size(); ++n)
            EXPECT_EQ(strokes[n], expected[n]) << c.name << ", stroke " << n;
    }
}

} // namespace
} // namespace fringolab
