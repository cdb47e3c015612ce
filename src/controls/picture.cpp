/*
 * Hands out the picture's canvas, creating its own on first use; snapshot() creates none, so
 * hasBitmap() stays as it was.
 */
#include "controls/picture.h"

namespace fringolab {

Canvas& Picture::canvas()
{
    if (shown_)
        return *shown_;
    if (!canvas_)
        canvas_.emplace(width, height);
    return *canvas_;
}

Bitmap Picture::snapshot() const
{
    const Canvas* shown = canvasIfCreated();
    return shown ? shown->bitmap() : Bitmap(width, height, whiteColour);
}

} // namespace fringolab
