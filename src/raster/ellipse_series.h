#pragma once

#include "raster/bitmap.h"
#include "raster/pen.h"
#include "raster/shape_rows.h"

#include <span>
#include <vector>

namespace fringolab {

// Paints a series of shapes from the last to the first, so that each pixel is
// written once, with the colour of the last shape that covers it: what a later
// shape already painted is left alone.
class LastCoverPainter {
public:
    explicit LastCoverPainter(Bitmap& bitmap);

    // The rows of a shape drawn before every shape painted so far.
    void paintBehind(std::span<const ShapeRow> rows, Colour pen, const Brush& brush);

    // The columns painted so far on row y: sorted runs that neither overlap
    // nor touch.
    std::span<const PixelRun> paintedOn(int y) const { return painted_[static_cast<std::size_t>(y)]; }

private:
    // The colours of one run: the brush on its brush part, the pen elsewhere.
    struct RunColours {
        Colour pen;
        Colour brush;
        PixelRun brushPart;
    };

    void paintRun(std::int64_t y, PixelRun run, const RunColours& colours);
    void write(Colour* row, PixelRun columns, const RunColours& colours) const;

    Bitmap& bitmap_;
    // The columns painted so far, per bitmap row.
    std::vector<std::vector<PixelRun>> painted_;
};

} // namespace fringolab
