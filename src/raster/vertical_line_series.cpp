#include "raster/vertical_line_series.h"

#include "raster/pen_dot.h"

#include <algorithm>
#include <cstring>

// Drawn one line at a time, a series of narrow columns costs a short fill per
// line and row. Drawn a row at a time it costs one copy per row: every line
// covers the same columns around its own x in a given row, so the row is the
// list of colours itself, moved by that reach, with the last colour carried on
// over the last line's right-hand reach.

namespace fringolab {

namespace {

// The columns a line covers in one row, relative to its x.
struct RowReach {
    int left;
    int right;
};

void paintRow(Bitmap& bitmap, long long y, long long firstX, std::span<const Colour> colours, RowReach reach)
{
    if (y < 0 || y >= bitmap.height())
        return;
    Colour* pixels = bitmap.row(static_cast<int>(y));
    const long long lastX = firstX + static_cast<long long>(colours.size()) - 1;
    // Column p shows the rightmost line that covers it, the line at x = p - reach.left.
    const long long shiftedFirst = std::max(firstX + reach.left, 0LL);
    const long long shiftedLast = std::min(lastX + reach.left, bitmap.width() - 1LL);
    if (shiftedFirst <= shiftedLast)
        std::memcpy(pixels + shiftedFirst, colours.data() + (shiftedFirst - reach.left - firstX),
                    static_cast<std::size_t>(shiftedLast - shiftedFirst + 1) * sizeof(Colour));
    // Right of that only the last line still reaches.
    const long long tailFirst = std::max(lastX + reach.left + 1, 0LL);
    const long long tailLast = std::min(lastX + reach.right, bitmap.width() - 1LL);
    if (tailFirst <= tailLast)
        std::fill(pixels + tailFirst, pixels + tailLast + 1, colours.back());
}

// A 1-pixel line leaves out its end pixel.
void drawThinSeries(Bitmap& bitmap, int firstX, int fromY, int toY, std::span<const Colour> colours)
{
    if (fromY == toY)
        return;
    const long long top = fromY < toY ? fromY : toY + 1LL;
    const long long bottom = fromY < toY ? toY - 1LL : fromY;
    const long long first = std::max(top, 0LL);
    const long long last = std::min(bottom, bitmap.height() - 1LL);
    for (long long y = first; y <= last; ++y)
        paintRow(bitmap, y, firstX, colours, {0, 0});
}

// A wide line is its pen's dot put down at every point from one end to the
// other, so a row takes those dot rows whose point lies on the line. In the
// rows between the caps that is every dot row; near the ends only some.
void drawWideSeries(Bitmap& bitmap, int firstX, int fromY, int toY, std::span<const Colour> colours, int width)
{
    const std::span<const DotRow> dot = penDot(width);
    const long long top = std::min(fromY, toY);
    const long long bottom = std::max(fromY, toY);
    const long long first = std::max(top + dot.front().dy, 0LL);
    const long long last = std::min(bottom + dot.back().dy, bitmap.height() - 1LL);
    for (long long y = first; y <= last; ++y) {
        RowReach reach{widestPenDot, -widestPenDot};
        for (const DotRow& row : dot) {
            if (y - row.dy >= top && y - row.dy <= bottom) {
                reach.left = std::min(reach.left, row.left);
                reach.right = std::max(reach.right, row.right);
            }
        }
        paintRow(bitmap, y, firstX, colours, reach);
    }
}

} // namespace

void drawVerticalLineSeries(Bitmap& bitmap, int firstX, int fromY, int toY, std::span<const Colour> colours,
                            int penWidth)
{
    if (colours.empty())
        return;
    if (penWidth <= 1)
        drawThinSeries(bitmap, firstX, fromY, toY, colours);
    else
        drawWideSeries(bitmap, firstX, fromY, toY, colours, std::min(penWidth, widestPenDot));
}

int seriesLead(int penWidth)
{
    if (penWidth <= 1)
        return 0;
    const std::span<const DotRow> dot = penDot(std::min(penWidth, widestPenDot));
    const auto widest = std::min_element(dot.begin(), dot.end(),
                                         [](const DotRow& a, const DotRow& b) { return a.left < b.left; });
    return -widest->left;
}

} // namespace fringolab
