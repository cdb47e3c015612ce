/*
 * Paints shapes front to back, writing each run only into columns that no earlier run on that row
 * has taken. paintBehind turns shape rows into runs, paintRun clips a run, fills its gaps and
 * records it in painted_, and write splits each gap between pen and brush. The search in paintRun
 * relies on the recorded runs staying sorted and apart, so every path through it must leave them
 * so.
 */
#include "raster/ellipse_series.h"

#include <algorithm>

namespace fringolab {

LastCoverPainter::LastCoverPainter(Bitmap& bitmap)
    : bitmap_(bitmap), painted_(static_cast<std::size_t>(bitmap.height()))
{
}

void LastCoverPainter::paintBehind(std::span<const ShapeRow> rows, Colour pen, const Brush& brush)
{
    const bool fills = brush.style == BrushStyle::Solid;
    for (const ShapeRow& row : rows) {
        if (row.filled && fills) {
            // Pen, brush and pen lie side by side: paint them as one run.
            PixelRun whole = row.leftPen;
            whole.join(row.rightPen);
            paintRun(row.y, whole, {pen, brush.colour, row.fillBetween()});
        } else {
            // The columns between the halves stay unrecorded, so shapes painted afterwards can
            // still show there.
            paintRun(row.y, row.leftPen, {pen, pen, {}});
            paintRun(row.y, row.rightPen, {pen, pen, {}});
        }
    }
}

void LastCoverPainter::paintRun(std::int64_t y, PixelRun run, const RunColours& colours)
{
    // Only columns are clipped; y must already be a row of the bitmap.
    const PixelRun columns = clipToWidth(run, bitmap_.width());
    if (columns.empty())
        return;
    std::vector<PixelRun>& painted = painted_[static_cast<std::size_t>(y)];
    Colour* row = bitmap_.row(static_cast<int>(y));

    // The usual case in a series of nested shapes: this run holds all that was
    // painted on the row before.
    if (painted.size() <= 1) {
        if (painted.empty()) {
            write(row, columns, colours);
            painted.push_back(columns);
            return;
        }
        PixelRun& done = painted.front();
        if (columns.first <= done.first && done.last <= columns.last) {
            write(row, {columns.first, done.first - 1}, colours);
            write(row, {done.last + 1, columns.last}, colours);
            done = columns;
            return;
        }
    }

    // Paint the gaps between the runs that overlap or touch this one, then
    // merge them all into one.
    const auto touching = std::partition_point(painted.begin(), painted.end(),
                                               [&](const PixelRun& done) { return done.last + 1 < columns.first; });
    // With 2..4 and 8..9 painted, a run 3..10 writes 5..7 and 10..10, and the row ends up with the
    // single run 2..10.
    PixelRun merged = columns;
    std::int64_t x = columns.first;
    auto after = touching;
    for (; after != painted.end() && after->first <= columns.last + 1; ++after) {
        write(row, {x, std::min(after->first - 1, columns.last)}, colours);
        x = std::max(x, after->last + 1);
        merged.join(*after);
    }
    write(row, {x, columns.last}, colours);

    // Nothing overlaps or touches, so inserting here keeps the order; otherwise the first touched
    // run takes the merged one and the rest go.
    if (touching == after) {
        painted.insert(touching, merged);
    } else {
        *touching = merged;
        painted.erase(touching + 1, after);
    }
}

void LastCoverPainter::write(Colour* row, PixelRun columns, const RunColours& colours) const
{
    const auto fill = [row](std::int64_t first, std::int64_t last, Colour colour) {
        if (first <= last)
            std::fill(row + first, row + last + 1, colour);
    };
    if (colours.brushPart.empty()) {
        fill(columns.first, columns.last, colours.pen);
        return;
    }
    // A brush part 3..6 splits columns 0..9 into 0..2, 3..6 and 7..9. For columns 4..5 both pen
    // pieces come out reversed, and fill skips them.
    fill(columns.first, std::min(columns.last, colours.brushPart.first - 1), colours.pen);
    fill(std::max(columns.first, colours.brushPart.first), std::min(columns.last, colours.brushPart.last),
         colours.brush);
    fill(std::max(columns.first, colours.brushPart.last + 1), columns.last, colours.pen);
}

} // namespace fringolab
