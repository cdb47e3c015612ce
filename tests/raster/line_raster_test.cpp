// Lines checked pixel for pixel against the Windows drawing functions beyond
// the shared reference file: the ruler's short ticks and marks at widths 1 to
// 3, rounding ties, every pen width's lopsided band and lines from far
// outside; then clipping at the ends of the int range and on empty bitmaps.
#include "raster/canvas.h"
#include "raster/line_raster.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace fringolab {
namespace {

// Has to differ from white, the colour of an untouched bitmap, because picture() tells drawn from
// undrawn by whiteness alone.
constexpr Colour ink = redColour;

// Gives one string per row, top row first, so a failed comparison prints the picture in the same
// shape as the table below. Whatever is not white becomes '#'. A bitmap of height 0 gives no
// strings, and one of width 0 gives empty strings.
std::vector<std::string> picture(const Bitmap& bitmap)
{
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.width(); ++x)
            row += bitmap.pixel(x, y) == whiteColour ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

// Calls drawLine directly and not through a Canvas, so both ends are explicit and no current
// position plays a part. The bitmap is made afresh for each call and left at its starting colour,
// so what differs from white in the result comes from this one line.
Bitmap drawn(int width, int height, int penWidth, Point from, Point to)
{
    Bitmap bitmap(width, height);
    drawLine(bitmap, from, to, {ink, penWidth});
    return bitmap;
}

// One row of the table: the bitmap's size, the pen, the two ends and the picture they must give.
// The test compares whole vectors, so expected needs exactly height strings of width characters; a
// missing blank row fails just as a wrong pixel does.
struct ReferenceLine {
    // May repeat: rows that draw the same kind of line share it, and nameOf tells them apart by
    // their ends.
    std::string name;
    int width;
    int height;
    // The table uses 1 to 6, and so do the loops over pen widths further down.
    int penWidth;
    // A 1-px line colours this pixel, if it is on the bitmap. From (2, 1) to (9, 1) it covers x =
    // 2 to 8; drawn the other way it covers x = 9 down to 3.
    Point from;
    // Left out by a 1-px line but covered by a wide one, whose round end reaches past it: the 3-px
    // mark from (4, 1) to (4, 11) starts in row 0 and ends in row 12, with a single pixel in both
    // of these rows.
    Point to;
    // For the tie from (0, 0) to (4, 1), the exact y at x = 2 is 0.5 and the pixel goes to row 0;
    // at x = 3 it is 0.75 and goes to row 1. The reversed row has the same pixels at x = 2 and 3,
    // so the rounding of a tie depends on the coordinates and not on the drawing direction.
    std::vector<std::string> expected; // '#' is the pen
};

// Drawn by LineTo with CreatePen(PS_SOLID, width, colour) on white bitmaps.
const std::vector<ReferenceLine> referenceLines = {
    {"ruler tick, 1-px", 10, 14, 1, {5, 10}, {4, 1},
     {
      "..........",
      "..........",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      ".....#....",
      ".....#....",
      ".....#....",
      ".....#....",
      ".....#....",
      "..........",
      "..........",
      "..........",
     }},
    {"ruler tick, 1-px", 10, 14, 1, {4, 1}, {5, 10},
     {
      "..........",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      ".....#....",
      ".....#....",
      ".....#....",
      ".....#....",
      "..........",
      "..........",
      "..........",
      "..........",
     }},
    {"ruler tick, 1-px", 10, 14, 1, {6, 11}, {5, 2},
     {
      "..........",
      "..........",
      "..........",
      ".....#....",
      ".....#....",
      ".....#....",
      ".....#....",
      "......#...",
      "......#...",
      "......#...",
      "......#...",
      "......#...",
      "..........",
      "..........",
     }},
    {"ruler tick, 1-px", 10, 14, 1, {5, 2}, {6, 11},
     {
      "..........",
      "..........",
      ".....#....",
      ".....#....",
      ".....#....",
      ".....#....",
      ".....#....",
      "......#...",
      "......#...",
      "......#...",
      "......#...",
      "..........",
      "..........",
      "..........",
     }},
    {"ruler mark, 1-px", 10, 14, 1, {4, 1}, {4, 11},
     {
      "..........",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      "..........",
      "..........",
      "..........",
     }},
    {"ruler mark, 1-px", 10, 14, 1, {5, 12}, {5, 2},
     {
      "..........",
      "..........",
      "..........",
      ".....#....",
      ".....#....",
      ".....#....",
      ".....#....",
      ".....#....",
      ".....#....",
      ".....#....",
      ".....#....",
      ".....#....",
      ".....#....",
      "..........",
     }},
    {"ruler tick, 2-px", 10, 14, 2, {5, 10}, {4, 1},
     {
      "...##.....",
      "...###....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "..........",
      "..........",
      "..........",
     }},
    {"ruler tick, 2-px", 10, 14, 2, {4, 1}, {5, 10},
     {
      "...##.....",
      "...###....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "..........",
      "..........",
      "..........",
     }},
    {"ruler tick, 2-px", 10, 14, 2, {6, 11}, {5, 2},
     {
      "..........",
      "....##....",
      "....###...",
      ".....##...",
      ".....##...",
      ".....##...",
      ".....##...",
      ".....##...",
      ".....##...",
      ".....##...",
      ".....##...",
      ".....##...",
      "..........",
      "..........",
     }},
    {"ruler tick, 2-px", 10, 14, 2, {5, 2}, {6, 11},
     {
      "..........",
      "....##....",
      "....###...",
      ".....##...",
      ".....##...",
      ".....##...",
      ".....##...",
      ".....##...",
      ".....##...",
      ".....##...",
      ".....##...",
      ".....##...",
      "..........",
      "..........",
     }},
    {"ruler mark, 2-px", 10, 14, 2, {4, 1}, {4, 11},
     {
      "...##.....",
      "...##.....",
      "...##.....",
      "...##.....",
      "...##.....",
      "...##.....",
      "...##.....",
      "...##.....",
      "...##.....",
      "...##.....",
      "...##.....",
      "...##.....",
      "..........",
      "..........",
     }},
    {"ruler mark, 2-px", 10, 14, 2, {5, 12}, {5, 2},
     {
      "..........",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "....##....",
      "..........",
     }},
    {"ruler tick, 3-px", 10, 14, 3, {5, 10}, {4, 1},
     {
      "....#.....",
      "...####...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      ".....#....",
      "..........",
      "..........",
     }},
    {"ruler tick, 3-px", 10, 14, 3, {4, 1}, {5, 10},
     {
      "....#.....",
      "...####...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      ".....#....",
      "..........",
      "..........",
     }},
    {"ruler tick, 3-px", 10, 14, 3, {6, 11}, {5, 2},
     {
      "..........",
      ".....#....",
      "....####..",
      ".....###..",
      ".....###..",
      ".....###..",
      ".....###..",
      ".....###..",
      ".....###..",
      ".....###..",
      ".....###..",
      ".....###..",
      "......#...",
      "..........",
     }},
    {"ruler tick, 3-px", 10, 14, 3, {5, 2}, {6, 11},
     {
      "..........",
      ".....#....",
      "....####..",
      ".....###..",
      ".....###..",
      ".....###..",
      ".....###..",
      ".....###..",
      ".....###..",
      ".....###..",
      ".....###..",
      ".....###..",
      "......#...",
      "..........",
     }},
    {"ruler mark, 3-px", 10, 14, 3, {4, 1}, {4, 11},
     {
      "....#.....",
      "...###....",
      "...###....",
      "...###....",
      "...###....",
      "...###....",
      "...###....",
      "...###....",
      "...###....",
      "...###....",
      "...###....",
      "...###....",
      "....#.....",
      "..........",
     }},
    {"ruler mark, 3-px", 10, 14, 3, {5, 12}, {5, 2},
     {
      "..........",
      ".....#....",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      "....###...",
      ".....#....",
     }},
    {"1-px tie rounds toward the smaller y", 6, 3, 1, {0, 0}, {4, 1},
     {
      "###...",
      "...#..",
      "......",
     }},
    {"1-px tie, reversed", 6, 3, 1, {4, 1}, {0, 0},
     {
      ".##...",
      "...##.",
      "......",
     }},
    {"1-px horizontal", 10, 3, 1, {2, 1}, {9, 1},
     {
      "..........",
      "..#######.",
      "..........",
     }},
    {"1-px horizontal, reversed", 10, 3, 1, {9, 1}, {2, 1},
     {
      "..........",
      "...#######",
      "..........",
     }},
    {"2-px vertical", 5, 8, 2, {2, 1}, {2, 6},
     {
      ".##..",
      ".##..",
      ".##..",
      ".##..",
      ".##..",
      ".##..",
      ".##..",
      ".....",
     }},
    {"2-px shallow body sits below its end dots", 20, 10, 2, {2, 4}, {17, 7},
     {
      "....................",
      "....................",
      "....................",
      ".##.................",
      ".#######............",
      "..###########.......",
      ".......###########..",
      "............######..",
      "....................",
      "....................",
     }},
    {"3-px diagonal is wider on one side", 14, 14, 3, {3, 3}, {10, 10},
     {
      "..............",
      "..............",
      "...###........",
      "..#####.......",
      "..######......",
      "...######.....",
      "....######....",
      ".....######...",
      "......######..",
      ".......####...",
      "........####..",
      "..........#...",
      "..............",
      "..............",
     }},
    {"4-px steep", 14, 18, 4, {5, 2}, {8, 15},
     {
      "....##........",
      "...####.......",
      "...#####......",
      "....####......",
      "....####......",
      "....####......",
      "....#####.....",
      ".....####.....",
      ".....####.....",
      ".....####.....",
      ".....#####....",
      "......####....",
      "......####....",
      "......####....",
      "......####....",
      "......####....",
      ".......##.....",
      "..............",
     }},
    {"5-px 3-4-5 slope: exact offsets", 16, 14, 5, {3, 3}, {11, 9},
     {
      "................",
      "..#####.........",
      ".#######........",
      ".########.......",
      ".##########.....",
      ".###########....",
      "...##########...",
      "....#########...",
      ".....#########..",
      ".......#######..",
      "........######..",
      "..........###...",
      "................",
      "................",
     }},
    {"5-px 3-4-5 slope, other octant", 16, 14, 5, {11, 3}, {3, 9},
     {
      "................",
      "..........###...",
      "........######..",
      ".......#######..",
      ".....#########..",
      "....#########...",
      "...##########...",
      ".###########....",
      ".##########.....",
      ".########.......",
      ".#######........",
      "..#####.........",
      "................",
      "................",
     }},
    {"6-px shallow", 20, 14, 6, {4, 4}, {14, 9},
     {
      "....................",
      "...##...............",
      "..######............",
      ".#########..........",
      ".###########........",
      "..############......",
      "...#############....",
      "...#############....",
      ".....############...",
      ".......##########...",
      ".........#######....",
      "...........####.....",
      "....................",
      "....................",
     }},
    {"1-px far both ends", 20, 15, 1, {-100000, 100000}, {100000, -99985},
     {
      "........#...........",
      ".......#............",
      "......#.............",
      ".....#..............",
      "....#...............",
      "...#................",
      "..#.................",
      "##..................",
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
     }},
    {"2-px far both ends", 20, 15, 2, {-100000, -3}, {100000, 20},
     {
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
      "####################",
      "####################",
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
     }},
    {"2-px from far to inside", 20, 15, 2, {-99999, 100000}, {12, 6},
     {
      "....................",
      "....................",
      "....................",
      "....................",
      "....................",
      "...........##.......",
      "..........###.......",
      ".........####.......",
      "........####........",
      ".......####.........",
      "......####..........",
      ".....####...........",
      "....####............",
      "...####.............",
      "..####..............",
     }},
    {"3-px steep from far", 20, 15, 3, {5, -100000}, {13, 100000},
     {
      "........####........",
      ".........###........",
      ".........###........",
      ".........###........",
      ".........###........",
      ".........###........",
      ".........###........",
      ".........###........",
      ".........###........",
      ".........###........",
      ".........###........",
      ".........###........",
      ".........###........",
      ".........###........",
      ".........###........",
     }},
};

// Makes a test of its own from each table row, so one wrong line does not hide the others and a
// single row can be run by name.
class ReferenceLineTest : public ::testing::TestWithParam<ReferenceLine> {};

// Spells the sign out as a word, because punctuation turns into underscores in a test name and -3
// could then not be told from 3. So -3 gives "minus 3".
std::string coordinate(int value)
{
    // Widened before the sign is turned, since -INT_MIN does not fit an int.
    return (value < 0 ? "minus " : "") + std::to_string(value < 0 ? -static_cast<long long>(value) : value);
}

// "ruler tick, 1-px" from (5, 10) to (4, 1): ruler_tick_1_px_from_5_10_to_4_1.
std::string nameOf(const ReferenceLine& line)
{
    // Both ends go into the name because GoogleTest wants the names within a suite to be unique,
    // and four rows are called "ruler tick, 1-px". A new row with the name and ends of an existing
    // one would clash, even if its pen width differs.
    return testing::caseName(line.name + " from " + coordinate(line.from.x) + " " + coordinate(line.from.y) + " to " +
                             coordinate(line.to.x) + " " + coordinate(line.to.y));
}

TEST_P(ReferenceLineTest, DrawsTheReferencePixels)
{
    const ReferenceLine& line = GetParam();
    // Compares text and not bitmaps, so a failure shows both pictures row by row. The message
    // repeats the row's own name and its ends with their signs, which the test name carries in
    // altered form.
    EXPECT_EQ(picture(drawn(line.width, line.height, line.penWidth, line.from, line.to)), line.expected)
        << line.name << " from (" << line.from.x << "," << line.from.y << ") to (" << line.to.x << ","
        << line.to.y << ")";
}

// Adding a row to the table is enough to get a new test; nothing here needs changing.
INSTANTIATE_TEST_SUITE_P(LineRaster, ReferenceLineTest, ::testing::ValuesIn(referenceLines),
                         [](const ::testing::TestParamInfo<ReferenceLine>& info) {
                             return nameOf(info.param);
                         });

// The distance between the ends is 4294967295 in x and in y, more than an int can hold, so the
// differences have to be taken in a wider type. The line meets the bitmap some two thousand
// million steps after its start, and an error of one pixel by then would move it off the diagonal.
TEST(LineRasterTest, DiagonalAcrossTheWholeIntRangeStaysExact)
{
    const Bitmap bitmap = drawn(8, 8, 1, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
    // Comparing the two conditions checks both ways: ink on the eight pixels with x == y, and no
    // ink on the other 56.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(bitmap.pixel(x, y) == ink, x == y) << x << "," << y;
}

// A wide pen covers -(width / 2) to (width - 1) / 2 around an axis line, in whole numbers. Odd
// widths are thus even on both sides, while even widths have their extra row or column on the side
// of the smaller coordinate: 4 gives -2 to 1.
TEST(LineRasterTest, AxisLinesAcrossTheWholeIntRangeCoverTheirDotRows)
{
    // Rows (or columns) each width covers around the line, from the pen dots.
    const std::vector<std::pair<int, int>> covered = {{0, 0}, {-1, 0}, {-1, 1}, {-2, 1}, {-2, 2}, {-3, 2}};
    for (int penWidth = 1; penWidth <= 6; ++penWidth) {
        // The list starts at width 1, hence the - 1. Raising the loop's limit needs a new pair in
        // the list, or this reads past its end.
        const auto [low, high] = covered[penWidth - 1];
        // One line runs toward larger coordinates and the other toward smaller ones, so the
        // lopsided band of an even width must stay on the same side in both directions.
        const Bitmap across = drawn(9, 9, penWidth, {INT_MIN, 4}, {INT_MAX, 4});
        const Bitmap down = drawn(9, 9, penWidth, {4, INT_MAX}, {4, INT_MIN});
        // i runs along the line and j across it, which is why the two indices swap places between
        // the horizontal and the vertical line.
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                // With width 4 the pair is -2 and 1, so j = 2 to 5 must be ink and the other five
                // rows or columns must stay white.
                const bool inside = j - 4 >= low && j - 4 <= high;
                EXPECT_EQ(across.pixel(i, j) == ink, inside) << "width " << penWidth << " at " << i << "," << j;
                EXPECT_EQ(down.pixel(j, i) == ink, inside) << "width " << penWidth << " at " << j << "," << i;
            }
        }
    }
}

// The bitmap has x = 0 to 6 and y = 0 to 5, so the first four lines run exactly one pixel beyond
// each edge. The next two drift between one and two pixels outside. The last one follows x + y =
// -1 and passes the corner through (-1, 0) and (0, -1). The pen has to be 1 px wide: at y = 6 a
// 2-px pen would also cover row 5.
TEST(LineRasterTest, ThinLinesJustOutsideAnEdgeLeaveTheBitmapWhite)
{
    const std::vector<std::pair<Point, Point>> outside = {
        {{INT_MIN, -1}, {INT_MAX, -1}}, {{INT_MAX, 6}, {INT_MIN, 6}},
        {{-1, INT_MIN}, {-1, INT_MAX}}, {{7, INT_MAX}, {7, INT_MIN}},
        {{-100000, -1}, {100000, -2}},  {{-1, -100000}, {-2, 100000}},
        {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}}};
    // An untouched bitmap of the same size is the expected picture, so a single stray pixel shows
    // up with its place.
    for (const auto& [from, to] : outside)
        EXPECT_EQ(picture(drawn(7, 6, 1, from, to)), picture(Bitmap(7, 6)))
            << from.x << "," << from.y << " to " << to.x << "," << to.y;
}

TEST(LineRasterTest, WideLinesFromFarOutsideShowTheSamePixelsAsShortPiecesOfThem)
{
    // A wide line's band depends only on its direction, so the stretch of it
    // inside the bitmap must not change with how far beyond the bitmap its
    // ends lie: a few steps or tens of millions, where the arithmetic
    // changes to 128 bits.
    const std::vector<Point> directions = {{3, 1}, {1, 3}, {-2, 5}, {7, -4}, {1, -1}, {-5, -2}, {40, 1}, {1, 40}};
    // The middle of the 24 by 18 bitmap. The lines below pass through it, so each of them crosses
    // the visible area.
    const Point centre{12, 9};
    for (int penWidth = 2; penWidth <= 6; ++penWidth) {
        for (Point direction : directions) {
            // Gives points a whole number of steps from the centre. Any two of them lie on the
            // same exact line, without rounding, so lines of different length can be compared
            // pixel by pixel.
            const auto along = [&](int steps) {
                return Point{centre.x + steps * direction.x, centre.y + steps * direction.y};
            };
            // The comparison piece must itself end well outside, or its round ends would show. The
            // tightest case is direction (1, -1): 30 steps lead to (42, -21), 19 columns past the
            // last one, which is more than the widest pen reaches.
            const Bitmap near = drawn(24, 18, penWidth, along(-40), along(30));
            // With direction (40, 1), the last value puts the ends 1677722 * 40 = 67108880 from
            // the centre, just above 1 << 26 = 67108864. The largest offset, (1 << 24) * 40 =
            // 671088640, still fits an int, as does twice that, the distance between the ends.
            // Larger steps or directions would need this checked again, since along() computes in
            // int.
            for (int steps : {1 << 22, 1 << 24, (1 << 26) / 40 + 1})
                ASSERT_EQ(drawn(24, 18, penWidth, along(-steps), along(steps)), near)
                    << "width " << penWidth << " direction " << direction.x << "," << direction.y << " steps " << steps;
        }
    }
}

// Goes through the 36 ordered pairs of six points, for three shapes and six widths. The pairs
// include equal ends, points that would lie on an ordinary bitmap and spans of the whole int
// range, so clipping has to cope with a last column or row of -1.
TEST(LineRasterTest, EmptyBitmapsTakeAnyLine)
{
    const std::vector<Point> points = {{0, 0}, {-1, -1}, {3, 2}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {100000, -100000}};
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{0, 0}, {0, 5}, {5, 0}}) {
        for (int penWidth = 1; penWidth <= 6; ++penWidth) {
            for (Point from : points) {
                for (Point to : points) {
                    Bitmap bitmap(width, height);
                    drawLine(bitmap, from, to, {ink, penWidth});
                    // There is no pixel to look at, so the test is mainly that the call returns
                    // and leaves the size as it was.
                    EXPECT_TRUE(bitmap.pixels().empty());
                }
            }
        }
    }
}

// Random lines, some from far outside, for the checks below.
std::vector<std::pair<Point, Point>> randomLines(unsigned seed)
{
    // A fixed seed gives the same lines on each run, so a failure can be repeated. Another
    // standard library may turn the same generator output into other numbers.
    std::mt19937 random(seed);
    // Covers the 20 by 15 bitmap of the checks and a band around it, so lines start inside, cross
    // an edge or miss the bitmap.
    std::uniform_int_distribution<int> near(-8, 28);
    std::uniform_int_distribution<int> far(-100000, 100000);
    std::vector<std::pair<Point, Point>> lines;
    for (int i = 0; i < 600; ++i) {
        // Braces evaluate from left to right, so x is drawn before y. Function arguments have no
        // such order, and a call in their place could give other lines with another compiler.
        const Point from{near(random), near(random)};
        // The 200 lines with i divisible by 3 run far away; the other 400 stay near. The start is
        // near in both cases, and callers that need a far start swap the ends.
        const Point to = i % 3 == 0 ? Point{far(random), far(random)} : Point{near(random), near(random)};
        lines.push_back({from, to});
    }
    return lines;
}

// The large bitmap is 100 by 95 and shows the small one at (40, 40). Near ends, -8 to 28, move to
// 32 to 68 and so lie inside it with room for the pen, which means that these lines are clipped on
// the small bitmap alone. Far lines are clipped on both, but at different places, and must still
// agree.
TEST(LineRasterTest, ClippingToTheBitmapChangesNoPixelInside)
{
    // The same line on a bitmap with a wide margin, moved by the margin, must
    // show the same pixels where the small bitmap lies.
    constexpr int margin = 40;
    for (int penWidth = 1; penWidth <= 6; ++penWidth) {
        // The pen width is the seed, so each width gets lines of its own.
        for (const auto& [from, to] : randomLines(penWidth)) {
            const Bitmap small = drawn(20, 15, penWidth, from, to);
            // Moving both ends by the same whole number leaves the slope and the rounding as they
            // are, so any difference must come from clipping.
            const Bitmap large = drawn(20 + 2 * margin, 15 + 2 * margin, penWidth, {from.x + margin, from.y + margin},
                                       {to.x + margin, to.y + margin});
            for (int y = 0; y < 15; ++y)
                for (int x = 0; x < 20; ++x)
                    ASSERT_EQ(small.pixel(x, y), large.pixel(x + margin, y + margin))
                        << "width " << penWidth << " from " << from.x << "," << from.y << " to " << to.x << ","
                        << to.y << " at " << x << "," << y;
        }
    }
}

// Wide lines must come out identical in both directions, and 1-px lines must too once the missing
// ends are added. This holds only if ties round to the same pixel both ways, as the two tie rows
// of the reference table show.
TEST(LineRasterTest, ReversedLinesCoverTheSamePixelsButForTheLeftOutEnd)
{
    for (int penWidth = 1; penWidth <= 6; ++penWidth) {
        // Seeds 101 to 106, so these are not the lines of the clipping check.
        for (const auto& [from, to] : randomLines(100 + penWidth)) {
            Bitmap forward = drawn(20, 15, penWidth, from, to);
            Bitmap backward = drawn(20, 15, penWidth, to, from);
            // With equal ends the two calls are the same call, so there is nothing to even out.
            if (penWidth == 1 && from != to) {
                // Each direction leaves out its own end pixel.
                forward.setPixel(to.x, to.y, ink);
                // Many ends lie off the bitmap, up to 100000 away, so this needs a setPixel that
                // ignores such points.
                backward.setPixel(from.x, from.y, ink);
            }
            // Stops at the first difference, which keeps one fault from printing thousands of
            // bitmaps.
            ASSERT_EQ(forward, backward) << "width " << penWidth << " from " << from.x << "," << from.y << " to "
                                         << to.x << "," << to.y;
        }
    }
}

// The four lines draw 3 + 2 + 3 + 2 = 10 pixels, the whole outline with none twice. The last one
// leaves out (1, 1), which the first one drew as its start.
TEST(LineRasterTest, CanvasChainsLineToFromTheCurrentPosition)
{
    // A closed 1-px path is complete: each LineTo draws the pixel the one
    // before it left out.
    Canvas canvas(6, 5);
    canvas.pen = {ink, 1};
    canvas.moveTo(1, 1);
    // Draws x = 1 to 3; the corner (4, 1) is left to the next call, which starts there.
    canvas.lineTo(4, 1);
    canvas.lineTo(4, 3);
    canvas.lineTo(1, 3);
    canvas.lineTo(1, 1);
    EXPECT_EQ(picture(canvas.bitmap()), (std::vector<std::string>{"......", ".####.", ".#..#.", ".####.", "......"}));
    // The position moves to the given end even though that pixel is not drawn by the call, and
    // this is what lets the next line fill it in.
    EXPECT_EQ(canvas.penPos(), (Point{1, 1}));
}

} // namespace
} // namespace fringolab
