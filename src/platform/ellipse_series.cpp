/*
 * Paints shapes from the last drawn to the first, filling only pixels that no earlier call has
 * painted, so each pixel gets the colour that drawing in forward order would leave. For each
 * bitmap row, painted_ holds sorted runs with at least one unpainted pixel between neighbours;
 * paintRun() relies on that order and restores it.
 */
#include "platform/ellipse_series.h"

#include <algorithm>

namespace fringolab {

LastCoverPainter::LastCoverPainter(Bitmap& bitmap)
    : bitmap_(bitmap), painted_(static_cast<std::size_t>(bitmap.height()))
{
}

void LastCoverPainter::paintBehind(std::span<const ShapeRow> rows, TColor pen, const Brush& brush)
{
    for (const ShapeRow& row : rows) {
        // The pen goes before the fill, so the outline stays on top where the two overlap.
        paintRun(row.y, row.leftPen, pen);
        paintRun(row.y, row.rightPen, pen);
        if (row.filled && brush.style == BrushStyle::Solid)
            paintRun(row.y, row.fillBetween(), brush.colour);
    }
}

void LastCoverPainter::paintRun(std::int64_t y, PixelRun run, TColor colour)
{
    const std::optional<PixelRun> columns = clipToWidth(run, bitmap_.width());
    if (!columns)
        return;
    std::vector<PixelRun>& painted = painted_[static_cast<std::size_t>(y)];
    TColor* pixels = bitmap_.row(static_cast<int>(y));
    const auto paint = [&](std::int64_t first, std::int64_t end) { std::fill(pixels + first, pixels + end, colour); };

    // Paint the gaps between the runs that overlap or touch this one, then
    // merge them all into one.
    const auto touching = std::partition_point(painted.begin(), painted.end(),
                                               [&](const PixelRun& done) { return done.last + 1 < columns->first; });
    // With 2-4 and 8-9 painted, a new run 5-12 paints 5-7 and 10-12 and leaves the single run
    // 2-12.
    PixelRun merged = *columns;
    std::int64_t x = columns->first;
    auto after = touching;
    for (; after != painted.end() && after->first <= columns->last + 1; ++after) {
        if (after->first > x)
            paint(x, after->first);
        x = std::max(x, after->last + 1);
        merged.join(*after);
    }
    if (x <= columns->last)
        paint(x, columns->last + 1);

    // With nothing to merge, inserting here keeps the runs sorted.
    if (touching == after) {
        painted.insert(touching, merged);
    } else {
        *touching = merged;
        painted.erase(touching + 1, after);
    }
}

} // namespace fringolab
