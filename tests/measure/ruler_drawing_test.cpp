#include "measure/ruler_drawing.h"

#include <gtest/gtest.h>

namespace fringolab {
namespace {

constexpr int plateLength = 515; // ticks every 6 px on the cross-section, 33 px on the top view

struct ColourCase {
    RulerPicture picture;
    bool blackAndWhite;
    Colour expected;
};

TEST(RulerDrawing, LeavesAOnePixelPenInTheRulerColour)
{
    const ColourCase cases[] = {
        {RulerPicture::CrossSection, false, redColour},
        {RulerPicture::CrossSection, true, redColour},
        {RulerPicture::TopView, false, whiteColour},
        {RulerPicture::TopView, true, redColour},
    };
    for (const ColourCase& c : cases) {
        Canvas canvas(60, 40);
        canvas.pen = {greyColour, 2};
        drawRuler(canvas, c.picture, plateLength, c.blackAndWhite, {50, 20, 30, 20});
        EXPECT_EQ(canvas.pen.colour, c.expected);
        EXPECT_EQ(canvas.pen.width, 1);
    }
}

class SmallRuler : public ::testing::Test {
protected:
    bool painted(int x, int y) const { return canvas.bitmap().pixel(x, y) == redColour; }

    Canvas canvas{60, 40};
};

// Anchor (50, 20), free end (30, 20): the ruler points left and its ticks are
// upright 1-px lines from y0 - 5 to y0 + 4 every 6 px, the fifth one 3 px wide.
TEST_F(SmallRuler, PointingLeftDrawsUprightTicksAndMarks)
{
    drawRuler(canvas, RulerPicture::CrossSection, plateLength, false, {50, 20, 30, 20});
    for (int x = 0; x <= 50; ++x)
        EXPECT_TRUE(painted(x, 20)) << "long line at " << x;
    for (int x = 51; x < 60; ++x)
        EXPECT_FALSE(painted(x, 20)) << "right of the anchor mark at " << x;
    for (int x : {46, 47, 48})
        EXPECT_FALSE(painted(x, 19)) << "the long line is 1 px wide, at " << x;

    for (int y = 15; y <= 24; ++y)
        EXPECT_TRUE(painted(44, y)) << "first tick at row " << y;
    EXPECT_FALSE(painted(44, 14));
    EXPECT_FALSE(painted(44, 25)) << "a line leaves out its end pixel";
    EXPECT_FALSE(painted(43, 17));
    EXPECT_FALSE(painted(45, 17));
    for (int x : {19, 20, 21})
        EXPECT_TRUE(painted(x, 17)) << "fifth tick is 3 px wide, at " << x;
    EXPECT_FALSE(painted(18, 17));
    EXPECT_FALSE(painted(22, 17));

    for (int y : {8, 32}) {
        EXPECT_TRUE(painted(29, y) && painted(30, y)) << "free-end mark, 2 px wide, at row " << y;
        EXPECT_TRUE(painted(49, y) && painted(50, y)) << "anchor mark, 2 px wide, at row " << y;
        EXPECT_FALSE(painted(28, y) || painted(31, y) || painted(48, y) || painted(51, y)) << "row " << y;
    }
}

// Anchor (10, 20), free end (40, 20) on the top view: the first tick lies at
// x0 + 33 and runs from (43, 24) to (42, 15), one pixel short of symmetric.
TEST_F(SmallRuler, PointingRightDrawsTheTicksOnePixelOff)
{
    drawRuler(canvas, RulerPicture::TopView, plateLength, true, {10, 20, 40, 20});
    for (int x = 10; x < 60; ++x)
        EXPECT_TRUE(painted(x, 20)) << "long line at " << x;
    EXPECT_FALSE(painted(8, 20)) << "left of the anchor mark";

    EXPECT_TRUE(painted(43, 24));
    for (int x = 41; x <= 44; ++x) {
        EXPECT_FALSE(painted(x, 25)) << "below the tick at " << x;
        EXPECT_FALSE(painted(x, 15)) << "the tick stops short of y0 - 5, at " << x;
    }
    for (int y = 16; y <= 24; ++y)
        EXPECT_TRUE(painted(42, y) || painted(43, y)) << "tick at row " << y;

    for (int y : {8, 32}) {
        EXPECT_TRUE(painted(39, y) && painted(40, y)) << "free-end mark at row " << y;
        EXPECT_TRUE(painted(9, y) && painted(10, y)) << "anchor mark at row " << y;
        EXPECT_FALSE(painted(38, y) || painted(41, y) || painted(8, y) || painted(11, y)) << "row " << y;
    }
}

// The rings renderer leaves the top view's pen 2 px wide; the first ruler
// inherits it for its long line and hands back a 1-px pen, so the next is thin.
TEST_F(SmallRuler, LongLineTakesThePenWidthTheCanvasHad)
{
    const Canvas cleanCopy(60, 40);
    canvas.pen.width = 2;
    restoreAndDrawRuler(canvas, cleanCopy, RulerPicture::TopView, plateLength, true, {50, 20, 30, 20});
    for (int x : {46, 47, 48})
        EXPECT_TRUE(painted(x, 19) && painted(x, 20)) << "2-px long line at " << x;

    restoreAndDrawRuler(canvas, cleanCopy, RulerPicture::TopView, plateLength, true, {50, 20, 30, 20});
    for (int x : {46, 47, 48}) {
        EXPECT_FALSE(painted(x, 19)) << "1-px long line at " << x;
        EXPECT_TRUE(painted(x, 20)) << "1-px long line at " << x;
    }
}

// Each pointer move puts the whole picture back before drawing, so the ruler of
// the previous move leaves nothing behind and the picture itself is unharmed.
TEST_F(SmallRuler, PointerMoveErasesThePreviousRuler)
{
    Canvas cleanCopy(60, 40);
    cleanCopy.bitmap().fill(greyColour);
    cleanCopy.bitmap().setPixel(0, 0, blackColour);
    cleanCopy.bitmap().setPixel(59, 39, blackColour);

    restoreAndDrawRuler(canvas, cleanCopy, RulerPicture::CrossSection, plateLength, false, {50, 5, 30, 5});
    restoreAndDrawRuler(canvas, cleanCopy, RulerPicture::CrossSection, plateLength, false, {50, 34, 30, 34});

    Canvas expected(60, 40);
    expected.copyRect({0, 0, 60, 40}, cleanCopy, {0, 0, 60, 40});
    drawRuler(expected, RulerPicture::CrossSection, plateLength, false, {50, 34, 30, 34});
    EXPECT_TRUE(canvas.bitmap() == expected.bitmap());
    EXPECT_EQ(canvas.bitmap().pixel(0, 0), blackColour);
    EXPECT_EQ(canvas.bitmap().pixel(40, 5), greyColour) << "the first ruler's long line is gone";
    EXPECT_TRUE(painted(40, 34));
}

} // namespace
} // namespace fringolab
