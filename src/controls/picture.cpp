#include "controls/picture.h"

namespace fringolab {

Canvas& Picture::canvas()
{
    if (!canvas_)
        canvas_.emplace(width, height);
    return *canvas_;
}

Bitmap Picture::snapshot() const
{
    return canvas_ ? canvas_->bitmap() : Bitmap(width, height, whiteColour);
}

} // namespace fringolab
