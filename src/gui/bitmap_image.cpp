/*
 * Copies the program's bitmaps into 32-bit Qt images; a picture control goes through the same copy
 * once it has a canvas.
 */
#include "bitmap_image.h"

namespace fringolab {

QImage toImage(const Bitmap& bitmap)
{
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        const Colour* in = bitmap.row(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Red and blue change places here: pure red, 0x0000FF, comes out as 0xFFFF0000.
        for (int x = 0; x < bitmap.width(); ++x)
            out[x] = qRgb(in[x] & 0xFF, (in[x] >> 8) & 0xFF, (in[x] >> 16) & 0xFF);
    }
    return image;
}

QImage toImage(const Picture& picture)
{
    if (const Canvas* canvas = picture.canvasIfCreated())
        return toImage(canvas->bitmap());
    QImage blank(picture.width, picture.height, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}

} // namespace fringolab
