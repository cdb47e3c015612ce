#include "bitmap_image.h"

namespace fringolab {

QImage toImage(const Bitmap& bitmap)
{
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y) {
        const TColor* in = bitmap.row(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x)
            out[x] = qRgb(in[x] & 0xFF, (in[x] >> 8) & 0xFF, (in[x] >> 16) & 0xFF);
    }
    return image;
}

} // namespace fringolab
