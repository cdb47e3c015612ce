// Rectangle and Ellipse beyond what the small reference cases cover: the
// program's own large pictures, pens 4 and 5 pixels wide, ellipses tens of
// thousands of pixels across, and boxes at the ends of the coordinate range.
// Expected pictures come from the reference drawing functions given the same
// calls; the large ones are kept as a 64-bit FNV-1a hash of their pixels.
#include "raster/canvas.h"
#include "raster/ellipse_rim.h"
#include "raster/shape_raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fringolab {
namespace {

constexpr Colour penColour = 0x0000FF;
constexpr Colour brushColour = 0x00FF00;

std::uint64_t pictureHash(const Bitmap& bitmap)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const Colour pixel : bitmap.pixels()) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (pixel >> shift) & 0xFF;
            hash *= 1099511628211ULL;
        }
    }
    return hash;
}

// The picture as rows of '.' (white), 'a' (pen), 'b' (brush) and '?'.
std::vector<std::string> pictureRows(const Bitmap& bitmap)
{
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.width(); ++x) {
            const Colour pixel = bitmap.pixel(x, y);
            row += pixel == whiteColour ? '.' : pixel == penColour ? 'a' : pixel == brushColour ? 'b' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// The rings picture: 258 nested ellipses, each one pixel inside the last, the
// innermost of zero height, with 2-pixel pens and a white brush. How fast the
// colours change from ring to ring depends on the lens.
std::vector<EllipseCall> ringSeries(const std::function<Colour(int)>& colourOfRing)
{
    std::vector<EllipseCall> rings;
    for (int r = 0; r < 258; ++r)
        rings.push_back({{5 + r, -191 + r, 520 - r, 323 - r}, {colourOfRing(r), 2}});
    return rings;
}

Colour distinctColour(int ring)
{
    return static_cast<Colour>((static_cast<std::uint64_t>(ring) * 2654435761U + 12345U) & 0xFEFEFE);
}

// Six colours in bands that narrow outwards, as the fringes of a curved lens.
std::function<Colour(int)> fringeBands(int curvature)
{
    return [curvature](int ring) {
        static constexpr Colour palette[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0x202020, 0xFFFFFF};
        return palette[ring * ring / curvature % 6];
    };
}

struct RingCase {
    const char* name;
    std::function<Colour(int)> colourOfRing;
    std::uint64_t referenceHash;
};

TEST(ShapeRasterReference, RingsPictureMatchesWhetherDrawnAsSeriesOrOneByOne)
{
    const RingCase cases[] = {
        {"a colour per ring", distinctColour, 0x0A2DB5D0894EECB4},
        {"narrow bands", fringeBands(7), 0xA4DFE3DD4AB29558},
        {"wide bands", fringeBands(300), 0xA357B9BBBD674860},
    };
    const Brush white{whiteColour, BrushStyle::Solid};
    for (const RingCase& ringCase : cases) {
        SCOPED_TRACE(ringCase.name);
        const std::vector<EllipseCall> rings = ringSeries(ringCase.colourOfRing);

        Bitmap series(555, 133);
        drawEllipses(series, rings, white);
        EXPECT_EQ(pictureHash(series), ringCase.referenceHash);

        Bitmap oneByOne(555, 133);
        for (const EllipseCall& ring : rings)
            drawEllipse(oneByOne, ring.box, ring.pen, white);
        EXPECT_EQ(pictureHash(oneByOne), ringCase.referenceHash);
    }
}

TEST(ShapeRasterReference, LensFrameEllipseWithThreePixelPenMatches)
{
    Canvas canvas(557, 301);
    canvas.pen = {blackColour, 3};
    canvas.brush.style = BrushStyle::Clear;
    canvas.ellipse(133, 5, 423, 296);
    EXPECT_EQ(pictureHash(canvas.bitmap()), 0xFFF4CB29295F42ECU);
}

struct SmallPictureCase {
    const char* name;
    int penWidth;
    BrushStyle brush;
    Rect box;
    std::vector<std::string> expected;
};

// The reference cases stop at 3-pixel pens for ellipses; these check the
// diagonal steps of 4- and 5-pixel pens, and a narrow tall box whose rim stops
// short of its top and bottom.
TEST(ShapeRasterReference, EllipsesWithFourAndFivePixelPensMatch)
{
    const SmallPictureCase cases[] = {
        {"4 px, filled",
         4,
         BrushStyle::Solid,
         {3, 3, 23, 17},
         {
             "..........................",
             "........aaaaaaaaa.........",
             "......aaaaaaaaaaaaa.......",
             ".....aaaaaaaaaaaaaaaa.....",
             "....aaaaaaaaaaaaaaaaaa....",
             "...aaaaaaaabbbbbaaaaaaa...",
             "..aaaaaaabbbbbbbbbaaaaaa..",
             ".aaaaaaabbbbbbbbbbbaaaaa..",
             ".aaaaaabbbbbbbbbbbbbaaaa..",
             ".aaaaabbbbbbbbbbbbbbaaaa..",
             ".aaaaabbbbbbbbbbbbbbaaaa..",
             ".aaaaaabbbbbbbbbbbbaaaaa..",
             "..aaaaaabbbbbbbbbbaaaaa...",
             "...aaaaaabbbbbbbaaaaaaaa..",
             "....aaaaaaaaaaaaaaaaaaa...",
             ".....aaaaaaaaaaaaaaaaa....",
             "......aaaaaaaaaaaaaaa.....",
             "........aaaaaaaaaaa.......",
             "..........................",
             "..........................",
         }},
        {"5 px, clear",
         5,
         BrushStyle::Clear,
         {3, 3, 20, 23},
         {
             "........................",
             "........aaaaaaa.........",
             "......aaaaaaaaaaa.......",
             "....aaaaaaaaaaaaaa......",
             "...aaaaaaaaaaaaaaaa.....",
             "..aaaaaaaaaaaaaaaaaa....",
             "..aaaaaaaa...aaaaaaaa...",
             "..aaaaaa......aaaaaaa...",
             ".aaaaaa........aaaaaa...",
             ".aaaaaa.........aaaaaa..",
             ".aaaaaa.........aaaaaa..",
             ".aaaaa..........aaaaaa..",
             ".aaaaa...........aaaaa..",
             ".aaaaa...........aaaaa..",
             ".aaaaa..........aaaaaa..",
             ".aaaaaa.........aaaaaa..",
             ".aaaaaa.........aaaaaa..",
             ".aaaaaa........aaaaaa...",
             "..aaaaaa......aaaaaaa...",
             "..aaaaaaaa...aaaaaaaa...",
             "..aaaaaaaaaaaaaaaaaa....",
             "...aaaaaaaaaaaaaaaa.....",
             "....aaaaaaaaaaaaaa......",
             "......aaaaaaaaaaa.......",
             "........aaaaaaa.........",
             "........................",
             "........................",
         }},
        {"5 px, narrow and tall",
         5,
         BrushStyle::Clear,
         {4, 4, 8, 16},
         {
             "............",
             "............",
             "............",
             "....aaaa....",
             "..aaaaaaa...",
             "..aaaaaaaa..",
             "..aaaaaaaa..",
             "..aaaaaaaa..",
             "..aaaaaaaa..",
             "..aaaaaaaa..",
             "..aaaaaaaa..",
             "..aaaaaaaa..",
             "..aaaaaaaa..",
             "..aaaaaaaa..",
             "..aaaaaaaa..",
             "..aaaaaaa...",
             "....aaaa....",
             "............",
             "............",
             "............",
         }},
    };
    for (const SmallPictureCase& picture : cases) {
        SCOPED_TRACE(picture.name);
        Bitmap bitmap(static_cast<int>(picture.expected.front().size()), static_cast<int>(picture.expected.size()));
        drawEllipse(bitmap, picture.box, {penColour, picture.penWidth}, {brushColour, picture.brush});
        EXPECT_EQ(pictureRows(bitmap), picture.expected);
    }
}

struct EquatorRow {
    int boxWidth;
    int y;
    int first;
    int last;
};

// The first and last pen pixels of row y.
EquatorRow penRun(const Bitmap& bitmap, int boxWidth, int y)
{
    EquatorRow run{boxWidth, y, -1, -1};
    for (int x = 0; x < bitmap.width(); ++x) {
        if (bitmap.pixel(x, y) == penColour) {
            if (run.first < 0)
                run.first = x;
            run.last = x;
        }
    }
    return run;
}

bool operator==(const EquatorRow& a, const EquatorRow& b)
{
    return a.boxWidth == b.boxWidth && a.y == b.y && a.first == b.first && a.last == b.last;
}

void PrintTo(const EquatorRow& row, std::ostream* out)
{
    *out << "box " << row.boxWidth << " wide, row " << row.y << ": " << row.first << ".." << row.last;
}

// Boxes with an even number of rows that are more than 46340 pixels wide: the
// rim near the equator sits where the reference puts it, a few pixels in from
// where exact arithmetic would.
TEST(ShapeRasterReference, VeryWideFlatEllipsesKeepTheReferenceEquator)
{
    const EquatorRow expected[] = {
        {46000, 28, 108, 189}, {46000, 29, 50, 107},  {46000, 30, 15, 49},  {46000, 31, 0, 14},
        {50000, 28, 112, 200}, {50000, 29, 49, 111},  {50000, 30, 11, 48},  {50000, 31, 0, 10},
        {100000, 29, 102, 228}, {100000, 30, 27, 101}, {100000, 31, 0, 26}, {100000, 32, 0, 26},
    };
    for (const EquatorRow& row : expected) {
        Bitmap bitmap(400, 64);
        drawEllipse(bitmap, {0, 0, row.boxWidth, 64}, {penColour, 1}, {whiteColour, BrushStyle::Clear});
        EXPECT_EQ(penRun(bitmap, row.boxWidth, row.y), row);
    }
}

TEST(ShapeRasterLimits, BoxesAtTheEndsOfTheCoordinateRangeDrawSafely)
{
    const Pen pen{penColour, 3};
    const Brush brush{brushColour, BrushStyle::Solid};

    // A rectangle around the whole bitmap fills it; its outline lies outside.
    Bitmap covered(40, 30);
    drawRectangle(covered, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, pen, brush);
    EXPECT_EQ(covered, Bitmap(40, 30, brushColour));

    // Ellipses wider or taller than EllipseRim::largestSide are left out.
    Bitmap untouched(40, 30);
    drawEllipse(untouched, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, pen, brush);
    drawEllipse(untouched, {-1, -300000, 41, 300000}, pen, brush);
    drawEllipse(untouched, {INT_MAX - 20, INT_MAX - 20, INT_MAX, INT_MAX}, pen, brush);
    drawRectangle(untouched, {INT_MIN, INT_MIN, INT_MIN + 20, INT_MIN + 20}, pen, brush);
    EXPECT_EQ(untouched, Bitmap(40, 30));

    // The largest ellipse still drawn, its left end in view.
    const int side = static_cast<int>(EllipseRim::largestSide);
    Bitmap edge(40, 30);
    drawEllipse(edge, {0, 15 - side / 2, side, 15 + side / 2}, pen, brush);
    EXPECT_EQ(edge.pixel(0, 15), penColour);
    EXPECT_EQ(edge.pixel(39, 15), brushColour);
}

} // namespace
} // namespace fringolab
