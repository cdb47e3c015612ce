#pragma once

#include "measure/ruler_scale.h"
#include "measure/ruler_strokes.h"
#include "raster/canvas.h"

namespace fringolab {

// Red wherever white would vanish: on the cross-section and in black and white.
Colour rulerColour(RulerPicture picture, bool blackAndWhite);

// Draws the ruler over whatever the canvas holds (`drawRulerClicked`). The long line
// keeps the canvas's pen width; afterwards the pen is 1 px wide in the ruler
// colour, which the renderers drawing next on this canvas inherit.
void drawRuler(Canvas& canvas, RulerPicture picture, int plateLength, bool blackAndWhite,
               const RulerPosition& position);

// One pointer move while measuring: the picture is put back from its clean copy
// (`sideViewCleanCopy` behind `sideView`, `topViewCleanCopy` behind `topView`), erasing the previous
// ruler without running a renderer, and the ruler is drawn afresh.
void restoreAndDrawRuler(Canvas& canvas, const Canvas& cleanCopy, RulerPicture picture, int plateLength,
                         bool blackAndWhite, const RulerPosition& position);

} // namespace fringolab
