/*
 * Draws on a bitmap with the canvas's current pen and brush, leaving the pixels of lines and
 * shapes to the raster functions. Lines chain through a stored pen position, which moveTo sets and
 * lineTo both starts from and advances. copyRect bypasses pen and brush and moves pixels directly
 * between bitmaps.
 */
#include "raster/canvas.h"

#include "raster/line_raster.h"
#include "raster/shape_raster.h"

#include <algorithm>

namespace fringolab {

void Canvas::moveTo(int x, int y)
{
    penPos_ = {x, y};
}

void Canvas::lineTo(int x, int y)
{
    drawLine(bitmap_, penPos_, {x, y}, pen);
    penPos_ = {x, y};
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    drawRectangle(bitmap_, {x1, y1, x2, y2}, pen, brush);
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    drawEllipse(bitmap_, {x1, y1, x2, y2}, pen, brush);
}

void Canvas::copyRect(Rect destination, const Canvas& source, Rect sourceRect)
{
    // Nothing is scaled: the smaller of the two sizes is copied, aligned at the top left corners.
    const Bitmap& from = source.bitmap_;
    // Work in 64 bits: rectangles may lie arbitrarily far out.
    const long long width = std::min<long long>(static_cast<long long>(destination.right) - destination.left,
                                                static_cast<long long>(sourceRect.right) - sourceRect.left);
    const long long height = std::min<long long>(static_cast<long long>(destination.bottom) - destination.top,
                                                 static_cast<long long>(sourceRect.bottom) - sourceRect.top);
    const long long dx = static_cast<long long>(destination.left) - sourceRect.left;
    const long long dy = static_cast<long long>(destination.top) - sourceRect.top;
    // Source columns and rows that land inside both bitmaps.
    const long long left = std::max({0LL, static_cast<long long>(sourceRect.left), -dx});
    // With dx = -5, a source rectangle of columns 0 to 20 and a destination bitmap 10 wide, left
    // is 5 and right is 15, so source columns 5 to 14 land on 0 to 9.
    const long long right = std::min({static_cast<long long>(from.width()), sourceRect.left + width,
                                      static_cast<long long>(bitmap_.width()) - dx});
    const long long top = std::max({0LL, static_cast<long long>(sourceRect.top), -dy});
    const long long bottom = std::min({static_cast<long long>(from.height()), sourceRect.top + height,
                                       static_cast<long long>(bitmap_.height()) - dy});
    // Without this, the copy below could get a negative length; an empty range of rows simply
    // skips the loop.
    if (left >= right)
        return;
    for (long long y = top; y < bottom; ++y) {
        const Colour* in = from.row(static_cast<int>(y)) + left;
        std::copy(in, in + (right - left), bitmap_.row(static_cast<int>(y + dy)) + (left + dx));
    }
}

} // namespace fringolab
