#pragma once

#include "raster/bitmap.h"
#include "raster/geometry.h"
#include "raster/pen.h"

namespace fringolab {

// The drawing surface of a picture: a bitmap with a pen, a brush and a current
// position that all persist between calls, as the renderers rely on.
class Canvas {
public:
    Canvas(int width, int height) : bitmap_(width, height) {}

    Pen pen;
    Brush brush;

    Bitmap& bitmap() { return bitmap_; }
    const Bitmap& bitmap() const { return bitmap_; }
    int width() const { return bitmap_.width(); }
    int height() const { return bitmap_.height(); }
    Point penPos() const { return penPos_; }

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    // A plain pixel copy (SRCCOPY) between rectangles of the same size. Parts of
    // the destination outside this bitmap, or whose source lies outside the
    // source bitmap, are left as they are.
    void copyRect(Rect destination, const Canvas& source, Rect sourceRect);

private:
    Bitmap bitmap_;
    Point penPos_;
};

} // namespace fringolab
