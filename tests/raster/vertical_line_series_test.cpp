// The vertical line series must leave exactly the pixels of the LineTo calls
// it stands for, drawn one after another.
#include "raster/canvas.h"
#include "raster/vertical_line_series.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace fringolab {
namespace {

struct SeriesCase {
    const char* what;
    int firstX;
    int count;
    int fromY;
    int toY;
};

// On a 24 x 16 bitmap.
const SeriesCase seriesCases[] = {
    {"inside, downwards", 3, 12, 2, 13},
    {"inside, upwards", 3, 12, 13, 2},
    {"one line", 10, 1, 4, 9},
    {"lines of no length", 5, 6, 7, 7},
    {"lines one pixel long", 5, 6, 7, 8},
    {"running off the left edge", -5, 9, 3, 12},
    {"running off the right edge", 18, 9, 3, 12},
    {"wider than the bitmap", -4, 32, 3, 12},
    {"just left of the bitmap", -9, 9, 3, 12},
    {"just right of the bitmap", 24, 4, 3, 12},
    {"from above the top to below the bottom", 2, 10, -30, 40},
    {"ends just above the top", 2, 10, -20, 0},
    {"starts just below the bottom", 2, 10, 30, 15},
    {"caps on the first and last rows", 2, 10, 0, 15},
    {"across the whole int range", 20, 8, INT_MIN, INT_MAX},
    {"at the far left of the int range", INT_MIN, 40, 3, 9},
};

// A background of its own in every pixel, so that a pixel the series should
// have left alone shows when it is painted.
Canvas backgroundCanvas()
{
    Canvas canvas(24, 16);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.bitmap().setPixel(x, y, packColour(x, y, 200));
    return canvas;
}

std::vector<Colour> distinctColours(int count)
{
    std::vector<Colour> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(packColour(255 - i, 17 * i % 256, 40));
    return colours;
}

TEST(VerticalLineSeries, LeavesThePixelsOfOneLineToPerColumnDrawnInTurn)
{
    for (const SeriesCase& series : seriesCases) {
        for (int penWidth = 0; penWidth <= 7; ++penWidth) {
            const std::vector<Colour> colours = distinctColours(series.count);
            Canvas sequential = backgroundCanvas();
            sequential.pen.width = penWidth;
            for (int i = 0; i < series.count; ++i) {
                sequential.pen.colour = colours[i];
                sequential.moveTo(series.firstX + i, series.fromY);
                sequential.lineTo(series.firstX + i, series.toY);
            }
            Canvas together = backgroundCanvas();
            drawVerticalLineSeries(together.bitmap(), series.firstX, series.fromY, series.toY, colours, penWidth);
            ASSERT_EQ(together.bitmap(), sequential.bitmap()) << series.what << ", pen width " << penWidth;
        }
    }
}

// In a middle row, drawn one LineTo at a time, each pixel of the series shows
// the line seriesLead columns to its right.
TEST(VerticalLineSeries, WidePensShowEachLineLeftOfItsPlace)
{
    for (int penWidth = 0; penWidth <= 7; ++penWidth) {
        const std::vector<Colour> colours = distinctColours(12);
        Canvas canvas = backgroundCanvas();
        canvas.pen.width = penWidth;
        for (int i = 0; i < 12; ++i) {
            canvas.pen.colour = colours[i];
            canvas.moveTo(6 + i, 2);
            canvas.lineTo(6 + i, 13);
        }
        const int lead = seriesLead(penWidth);
        for (int x = 6; x < 18 - lead; ++x)
            ASSERT_EQ(canvas.bitmap().pixel(x, 8), colours[x - 6 + lead]) << "pen width " << penWidth << ", x " << x;
    }
    EXPECT_EQ(seriesLead(1), 0);
    EXPECT_EQ(seriesLead(2), 1);
}

TEST(VerticalLineSeries, NoColoursDrawNothing)
{
    Canvas canvas = backgroundCanvas();
    drawVerticalLineSeries(canvas.bitmap(), 3, 2, 13, {}, 2);
    EXPECT_EQ(canvas.bitmap(), backgroundCanvas().bitmap());
}

} // namespace
} // namespace fringolab
