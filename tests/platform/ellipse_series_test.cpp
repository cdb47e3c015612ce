// drawEllipses paints each pixel once, for the last ellipse that covers it; the
// picture must be exactly the one drawEllipse leaves when called for each
// ellipse in turn.
#include "platform/shape_raster.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fringolab {
namespace {

// A background of many colours, so that a pixel written by mistake shows even
// where it is given the colour it had.
Bitmap patterned(int width, int height)
{
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, static_cast<TColor>(0x010000 * (x % 7) + 0x000100 * (y % 5) + 0x37));
    return bitmap;
}

std::string firstDifference(const Bitmap& actual, const Bitmap& expected)
{
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                std::ostringstream text;
                text << "first difference at (" << x << ", " << y << "): series 0x" << std::hex << actual.pixel(x, y)
                     << ", one by one 0x" << expected.pixel(x, y);
                return text.str();
            }
        }
    }
    return "";
}

void expectSameAsOneByOne(int width, int height, const std::vector<EllipseCall>& calls, const Brush& brush)
{
    Bitmap series = patterned(width, height);
    drawEllipses(series, calls, brush);
    Bitmap oneByOne = patterned(width, height);
    for (const EllipseCall& call : calls)
        drawEllipse(oneByOne, call.box, call.pen, brush);
    EXPECT_EQ(firstDifference(series, oneByOne), "");
}

TColor colourOf(int index)
{
    return static_cast<TColor>((static_cast<unsigned>(index) * 2654435761U) & 0xFEFEFE);
}

const Brush whiteBrush{clWhite, BrushStyle::Solid};
const Brush clearBrush{clWhite, BrushStyle::Clear};

// Ellipses each `step` pixels inside the last, down to a box of zero height or
// width, each with its own colour.
std::vector<EllipseCall> nested(Rect outer, int step, int count, int penWidth)
{
    std::vector<EllipseCall> calls;
    for (int i = 0; i < count; ++i) {
        const int in = i * step;
        calls.push_back({{outer.left + in, outer.top + in, outer.right - in, outer.bottom - in},
                         {colourOf(i), penWidth}});
    }
    return calls;
}

TEST(EllipseSeries, NestedSeriesWithTwoPixelPensMatchOneByOne)
{
    // The rings picture itself, ending in a box of zero height.
    expectSameAsOneByOne(555, 133, nested({5, -191, 520, 323}, 1, 258, 2), whiteBrush);
    // Flat and tall series that end in boxes of zero width or height.
    expectSameAsOneByOne(60, 40, nested({2, 10, 58, 31}, 1, 12, 2), whiteBrush);
    expectSameAsOneByOne(40, 60, nested({12, 1, 29, 59}, 1, 10, 2), whiteBrush);
    // Huge boxes whose left ends cross the bitmap.
    expectSameAsOneByOne(80, 50, nested({2, -100000, 200000, 100050}, 1, 60, 2), whiteBrush);
    expectSameAsOneByOne(80, 50, nested({-3000, -40, 3100, 90}, 2, 40, 2), whiteBrush);
}

TEST(EllipseSeries, NestedSeriesWithOtherPensAndBrushesMatchOneByOne)
{
    for (const int penWidth : {1, 3, 4, 5}) {
        SCOPED_TRACE(penWidth);
        expectSameAsOneByOne(70, 50, nested({1, -20, 69, 70}, 1, 45, penWidth), whiteBrush);
        // With a clear brush every rim stays in view: many painted runs a row.
        expectSameAsOneByOne(70, 50, nested({1, -20, 69, 70}, 3, 15, penWidth), clearBrush);
    }
}

TEST(EllipseSeries, RandomSeriesMatchOneByOne)
{
    std::mt19937 random(20261216);
    const auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int picture = 0; picture < 60; ++picture) {
        SCOPED_TRACE(picture);
        const int width = between(10, 70);
        const int height = between(10, 50);
        std::vector<EllipseCall> calls;
        for (int count = between(1, 30); count > 0; --count) {
            const int left = between(-30, width + 30);
            const int top = between(-30, height + 30);
            // Mostly small boxes, some of 0 to 3 pixels, corners in any order.
            const int span = between(0, 3) == 0 ? 3 : 80;
            calls.push_back({{left, top, left + between(-span, span), top + between(-span, span)},
                             {colourOf(count), between(1, 5)}});
        }
        expectSameAsOneByOne(width, height, calls, picture % 3 == 0 ? clearBrush : Brush{0x123456, BrushStyle::Solid});
    }
}

TEST(EllipseSeries, EmptySeriesLeavesThePictureAlone)
{
    Bitmap bitmap = patterned(20, 10);
    drawEllipses(bitmap, {}, whiteBrush);
    EXPECT_EQ(bitmap, patterned(20, 10));
}

} // namespace
} // namespace fringolab
