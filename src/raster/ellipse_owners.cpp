/*
 * Runs the series painter once with call numbers in place of colours, then keeps the numbered
 * bitmap and the stretches that were covered. The constructor does all the geometry, so paint only
 * looks up each pixel's number in a table of the current colours. That lookup checks nothing, so
 * describes must hold for the same bitmap, calls and brush style first.
 */
#include "raster/ellipse_owners.h"

#include "raster/ellipse_rows.h"
#include "raster/ellipse_series.h"

#include <algorithm>

namespace fringolab {

EllipseOwners::EllipseOwners(int width, int height, std::span<const EllipseCall> calls, BrushStyle brushStyle)
    : brushStyle_(brushStyle), owners_(width, height)
{
    shapes_.reserve(calls.size());
    for (const EllipseCall& call : calls)
        shapes_.push_back({call.box, call.pen.width});

    // The owners are painted as colours would be, by the same painter, so that
    // they follow the same rule of who covers a pixel last.
    LastCoverPainter painter(owners_);
    const Brush brushOwner{static_cast<Colour>(calls.size()), brushStyle};
    // Last call first, because paintBehind leaves alone what later calls own. An empty series
    // skips the loop.
    for (std::size_t call = calls.size(); call-- > 0;) {
        const Shape& shape = shapes_[call];
        painter.paintBehind(ellipseRows(shape.box, shape.penWidth, owners_.height()), static_cast<Colour>(call),
                            brushOwner);
    }

    for (int y = 0; y < owners_.height(); ++y) {
        for (const PixelRun& run : painter.paintedOn(y))
            stretches_.push_back({y, static_cast<int>(run.first), static_cast<int>(run.last)});
    }
}

bool EllipseOwners::describes(const Bitmap& bitmap, std::span<const EllipseCall> calls, BrushStyle brushStyle) const
{
    const auto sameShape = [](const Shape& shape, const EllipseCall& call) {
        return shape.box == call.box && shape.penWidth == call.pen.width;
    };
    // The four-iterator std::equal also compares lengths, so a series with fewer or more calls
    // does not match.
    return bitmap.width() == owners_.width() && bitmap.height() == owners_.height() && brushStyle == brushStyle_ &&
           std::equal(shapes_.begin(), shapes_.end(), calls.begin(), calls.end(), sameShape);
}

void EllipseOwners::paint(Bitmap& bitmap, std::span<const EllipseCall> calls, const Brush& brush) const
{
    std::vector<Colour> colourOf;
    colourOf.reserve(calls.size() + 1);
    for (const EllipseCall& call : calls)
        colourOf.push_back(call.pen.colour);
    // The brush goes last to match its owner number: with 3 calls the pens are 0 to 2 and the
    // brush 3.
    colourOf.push_back(brush.colour);

    const Colour* const colours = colourOf.data();
    for (const OwnedStretch& stretch : stretches_) {
        const Colour* owner = owners_.row(stretch.y) + stretch.first;
        Colour* pixel = bitmap.row(stretch.y) + stretch.first;
        Colour* const end = pixel + (stretch.last - stretch.first + 1);
        for (; pixel != end; ++pixel, ++owner)
            *pixel = colours[*owner];
    }
}

} // namespace fringolab
