#pragma once

#include "raster/bitmap.h"
#include "raster/pen.h"
#include "raster/shape_rows.h"

#include <span>
#include <vector>

namespace fringolab {

// For a series of ellipses drawn one after another with one brush, which part
// of which call writes each pixel last: a call's pen, the brush, or nothing.
//
// Drawn one by one, each call overwrites what the calls before it left, and
// within a call the pen overwrites the brush, so a pixel ends in the colour of
// its last writer. Who that is follows from where the shapes lie: the bitmap's
// size (which clips them), the boxes, the pen widths and whether the brush
// fills. It never depends on a colour, nor on what the bitmap held before,
// since a pixel no call reaches is neither read nor written. So a map traced
// once serves every later series with that geometry, as the rings come back at
// every change of light or lens with new colours only; painting from it still
// writes every pixel the series covers, each in its owner's colour of this
// series, which is the picture the one-by-one drawing leaves.
class EllipseOwners {
public:
    // Traces the owners of a series drawn on a bitmap of this size: costs as
    // much as painting the series itself.
    EllipseOwners(int width, int height, std::span<const EllipseCall> calls, BrushStyle brushStyle);

    // Whether this map holds the owners of that series on that bitmap.
    bool describes(const Bitmap& bitmap, std::span<const EllipseCall> calls, BrushStyle brushStyle) const;

    // Writes every owned pixel in its owner's colour and leaves the pixels no
    // call reaches as they are. The series must be one that the map describes.
    void paint(Bitmap& bitmap, std::span<const EllipseCall> calls, const Brush& brush) const;

private:
    struct Shape {
        Rect box;
        int penWidth;
    };

    // Pixels side by side on a row that all have an owner.
    struct OwnedStretch {
        int y;
        int first;
        int last;
    };

    std::vector<Shape> shapes_;
    BrushStyle brushStyle_;
    // Owner numbers in place of colours: the pen of call i as i, the brush as
    // the number of calls. Pixels without an owner lie outside every stretch
    // and are never looked at, so that painting needs no test per pixel.
    Bitmap owners_;
    std::vector<OwnedStretch> stretches_;
};

} // namespace fringolab
