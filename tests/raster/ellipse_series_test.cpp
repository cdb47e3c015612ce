// drawEllipses paints each pixel once, for the last ellipse that covers it; the
// picture must be exactly the one drawEllipse leaves when called for each
// ellipse in turn.
#include "raster/shape_raster.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fringolab {
namespace {

// A background of many colours, so that a pixel written by mistake shows even
// where it is given the colour it had. Another shade gives another background.
Bitmap patterned(int width, int height, int shade = 0)
{
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, static_cast<Colour>(0x010000 * (x % 7) + 0x000100 * (y % 5) + 0x37 + shade));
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

void expectSameAsOneByOne(int width, int height, const std::vector<EllipseCall>& calls, const Brush& brush,
                          int shade = 0)
{
    Bitmap series = patterned(width, height, shade);
    drawEllipses(series, calls, brush);
    Bitmap oneByOne = patterned(width, height, shade);
    for (const EllipseCall& call : calls)
        drawEllipse(oneByOne, call.box, call.pen, brush);
    EXPECT_EQ(firstDifference(series, oneByOne), "");
}

Colour colourOf(int index)
{
    return static_cast<Colour>((static_cast<unsigned>(index) * 2654435761U) & 0xFEFEFE);
}

const Brush whiteBrush{whiteColour, BrushStyle::Solid};
const Brush clearBrush{whiteColour, BrushStyle::Clear};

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

// A series remembers who owns each pixel for the next one with the same
// geometry: the one after it must be repainted whole in its own colours, over
// its own background, and any change to what decides ownership must be seen.
TEST(EllipseSeries, SeriesAfterAnotherMatchesOneByOne)
{
    struct Series {
        int width;
        int height;
        std::vector<EllipseCall> calls;
        Brush brush;
    };
    struct Change {
        const char* name;
        void (*apply)(Series&);
    };
    const Change changes[] = {
        {"same geometry", [](Series&) {}},
        {"new pen colours",
         [](Series& series) {
             for (EllipseCall& call : series.calls)
                 call.pen.colour = ~call.pen.colour & 0xFFFFFF;
         }},
        {"new brush colour", [](Series& series) { series.brush.colour = 0x5A3C1E; }},
        {"one box a column wider", [](Series& series) { ++series.calls[6].box.right; }},
        {"one box a row lower", [](Series& series) { ++series.calls[6].box.top; }},
        {"one pen wider", [](Series& series) { series.calls[6].pen.width = 3; }},
        {"one call fewer", [](Series& series) { series.calls.pop_back(); }},
        {"one call more", [](Series& series) { series.calls.push_back({{30, 20, 40, 28}, {0x0F0F0F, 2}}); }},
        {"other brush style",
         [](Series& series) {
             series.brush.style = series.brush.style == BrushStyle::Solid ? BrushStyle::Clear : BrushStyle::Solid;
         }},
        // The outer ellipses cross every edge, so a map kept from another size
        // would leave pixels out or write them in the wrong row.
        {"bitmap a column wider", [](Series& series) { ++series.width; }},
        {"bitmap a column narrower", [](Series& series) { --series.width; }},
        {"bitmap a row taller", [](Series& series) { ++series.height; }},
        {"bitmap a row shorter", [](Series& series) { --series.height; }},
    };
    for (const Brush& brush : {whiteBrush, clearBrush}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(change.name);
            SCOPED_TRACE(brush.style == BrushStyle::Solid ? "solid brush first" : "clear brush first");
            const Series first{70, 50, nested({-2, -20, 73, 70}, 2, 18, 2), brush};
            Bitmap firstPicture = patterned(first.width, first.height);
            drawEllipses(firstPicture, first.calls, first.brush);

            Series next = first;
            change.apply(next);
            expectSameAsOneByOne(next.width, next.height, next.calls, next.brush, 0x40);
        }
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
