// Thousands of random canvas calls with coordinates far outside small bitmaps:
// nothing may write outside a bitmap (the sanitizer build checks every access)
// and every pixel must end up white or a colour that was drawn with.
#include "raster/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace fringolab {
namespace {

// White is left out: it is the background, and onlyKnownColours allows it separately.
constexpr std::array<Colour, 5> palette = {blackColour, redColour, 0x00FF00, 0xFF0000, 0x123456};

// Turns a seed into a sequence of calls. Choices, colours and coordinates come from the same
// generator, so adding or moving one draw changes whatever follows it.
class RandomDrawing {
public:
    explicit RandomDrawing(unsigned seed) : random_(seed) {}

    int coordinate()
    {
        switch (pick(4)) {
        case 0: return pick(201) - 100; // around and just off the bitmaps
        case 1: return pick(41) - 10;
        case 2: return pick(200001) - 100000;
        default: return pick(2) == 0 ? -100000 : 100000;
        }
    }

    // The sides come in no order, so right may be smaller than left.
    Rect rect() { return {coordinate(), coordinate(), coordinate(), coordinate()}; }

    void step(std::vector<Canvas>& canvases)
    {
        Canvas& canvas = canvases[pick(canvases.size())];
        switch (pick(8)) {
        case 0: canvas.pen = {palette[pick(palette.size())], 1 + pick(6)}; break;
        case 1:
            canvas.brush = {palette[pick(palette.size())], pick(2) == 0 ? BrushStyle::Solid : BrushStyle::Clear};
            break;
        case 2: canvas.moveTo(coordinate(), coordinate()); break;
        case 3:
        // Two of the eight values, so lines come up twice as often as any other call.
        case 4: canvas.lineTo(coordinate(), coordinate()); break;
        case 5: {
            const Rect box = rect();
            canvas.rectangle(box.left, box.top, box.right, box.bottom);
            break;
        }
        case 6: {
            const Rect box = rect();
            canvas.ellipse(box.left, box.top, box.right, box.bottom);
            break;
        }
        default: {
            // May be the destination itself, so a canvas also gets copied onto itself with
            // overlapping areas.
            const Canvas& source = canvases[pick(canvases.size())];
            const Rect to = rect();
            // Same size as the destination, as the program always copies.
            const Point from{coordinate(), coordinate()};
            // The sums stay within 300000 either way, well inside int.
            canvas.copyRect(to, source, {from.x, from.y, from.x + (to.right - to.left), from.y + (to.bottom - to.top)});
            break;
        }
        }
    }

private:
    // Gives 0 to count - 1. count must be at least 1, since the distribution does not allow a
    // range whose end lies before its start.
    int pick(std::size_t count) { return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_); }

    std::mt19937 random_;
};

// A bitmap without pixels passes.
bool onlyKnownColours(const Bitmap& bitmap)
{
    return std::all_of(bitmap.pixels().begin(), bitmap.pixels().end(), [](Colour pixel) {
        return pixel == whiteColour || std::find(palette.begin(), palette.end(), pixel) != palette.end();
    });
}

TEST(RandomDrawingTest, WildCallsStayInsideTheBitmapsAndUseOnlyTheirColours)
{
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::vector<Canvas> canvases;
        canvases.emplace_back(20, 15);
        canvases.emplace_back(7, 5);
        canvases.emplace_back(1, 1);
        // Canvases without pixels take part too, as destinations and as copy sources.
        canvases.emplace_back(0, 3);
        canvases.emplace_back(33, 0);
        RandomDrawing drawing(seed);
        for (int call = 0; call < 2500; ++call)
            drawing.step(canvases);
        for (const Canvas& canvas : canvases) {
            // Drawing must not change the size of the pixel store; for the two empty canvases the
            // product is 0.
            EXPECT_EQ(canvas.bitmap().pixels().size(),
                      static_cast<std::size_t>(canvas.width()) * static_cast<std::size_t>(canvas.height()));
            EXPECT_TRUE(onlyKnownColours(canvas.bitmap())) << "seed " << seed;
        }
    }
}

} // namespace
} // namespace fringolab
