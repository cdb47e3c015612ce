/*
 * Records which call's pen, or the brush, covers each painted pixel last, so that the same shapes
 * can be repainted in other colours without working out their rows again. The constructor paints
 * call numbers instead of colours into a scratch bitmap and flattens the painted runs into two
 * lists, which paint() walks in step. Since paint() checks nothing, describes() must hold for its
 * arguments first.
 */
#include "platform/ellipse_owners.h"

#include "platform/ellipse_rows.h"
#include "platform/ellipse_series.h"

#include <algorithm>

namespace fringolab {

EllipseOwners::EllipseOwners(int width, int height, std::span<const EllipseCall> calls, BrushStyle brushStyle)
    : width_(width), height_(height), brushStyle_(brushStyle)
{
    shapes_.reserve(calls.size());
    for (const EllipseCall& call : calls)
        shapes_.push_back({call.box, call.pen.width});

    // The owners are painted as colours would be, by the same painter, so that
    // they follow the same rule of who covers a pixel last.
    Bitmap ownerMap(width, height);
    LastCoverPainter painter(ownerMap);
    // The brush takes the number after the last call: with three calls the pens own 0 to 2 and the
    // brush 3.
    const Brush brushOwner{static_cast<TColor>(calls.size()), brushStyle};
    // Last call first, because paintBehind() leaves pixels that are already painted alone.
    for (std::size_t call = calls.size(); call-- > 0;) {
        const Shape& shape = shapes_[call];
        painter.paintBehind(ellipseRows(shape.box, shape.penWidth, ownerMap.height()), static_cast<TColor>(call),
                            brushOwner);
    }

    owners_.reserve(ownerMap.pixels().size());
    for (int y = 0; y < ownerMap.height(); ++y) {
        const TColor* const row = ownerMap.row(y);
        // Only painted runs are copied, as the map alone cannot tell an untouched pixel from an
        // owner number.
        for (const PixelRun& run : painter.paintedOn(y)) {
            stretches_.push_back({y, static_cast<int>(run.first), static_cast<int>(run.last)});
            owners_.insert(owners_.end(), row + run.first, row + run.last + 1);
        }
    }
}

bool EllipseOwners::describes(const Bitmap& bitmap, std::span<const EllipseCall> calls, BrushStyle brushStyle) const
{
    const auto sameShape = [](const Shape& shape, const EllipseCall& call) {
        return shape.box == call.box && shape.penWidth == call.pen.width;
    };
    // Colours are left out since they don't affect ownership; a differing number of calls also
    // fails the comparison.
    return bitmap.width() == width_ && bitmap.height() == height_ && brushStyle == brushStyle_ &&
           std::equal(shapes_.begin(), shapes_.end(), calls.begin(), calls.end(), sameShape);
}

void EllipseOwners::paint(Bitmap& bitmap, std::span<const EllipseCall> calls, const Brush& brush) const
{
    std::vector<TColor> colourOf;
    colourOf.reserve(calls.size() + 1);
    for (const EllipseCall& call : calls)
        colourOf.push_back(call.pen.colour);
    // Must come last, to match the brush's owner number.
    colourOf.push_back(brush.colour);

    const TColor* const colours = colourOf.data();
    const std::uint32_t* owner = owners_.data();
    for (const OwnedStretch& stretch : stretches_) {
        TColor* pixel = bitmap.row(stretch.y) + stretch.first;
        TColor* const end = pixel + (stretch.last - stretch.first + 1);
        for (; pixel != end; ++pixel, ++owner)
            *pixel = colours[*owner];
    }
}

} // namespace fringolab
