/*
 * Turns computed strokes into pen moves on a canvas. On a pointer move the clean picture is copied
 * back first, since drawing only adds pixels over the old ruler.
 */
#include "measure/ruler_drawing.h"

namespace fringolab {

Colour rulerColour(RulerPicture picture, bool blackAndWhite)
{
    return blackAndWhite || picture == RulerPicture::CrossSection ? redColour : whiteColour;
}

void drawRuler(Canvas& canvas, RulerPicture picture, int plateLength, bool blackAndWhite,
               const RulerPosition& position)
{
    canvas.pen.colour = rulerColour(picture, blackAndWhite);
    for (const RulerStroke& stroke : rulerStrokes(position, rulerScale(picture, plateLength))) {
        // A width stays on the pen, so the long line gets the caller's only by coming first.
        if (stroke.penWidth)
            canvas.pen.width = *stroke.penWidth;
        canvas.moveTo(stroke.from.x, stroke.from.y);
        canvas.lineTo(stroke.to.x, stroke.to.y);
    }
    // The closing end mark left the pen at 2.
    canvas.pen.width = 1;
}

void restoreAndDrawRuler(Canvas& canvas, const Canvas& cleanCopy, RulerPicture picture, int plateLength,
                         bool blackAndWhite, const RulerPosition& position)
{
    const Rect whole{0, 0, cleanCopy.width(), cleanCopy.height()};
    canvas.copyRect(whole, cleanCopy, whole);
    drawRuler(canvas, picture, plateLength, blackAndWhite, position);
}

} // namespace fringolab
