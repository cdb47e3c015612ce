#pragma once

#include "raster/colour.h"

namespace fringolab {

// A solid pen, as CreatePen(PS_SOLID, width, colour) makes it.
struct Pen {
    Colour colour = blackColour;
    int width = 1;
};

enum class BrushStyle { Solid, Clear };

struct Brush {
    Colour colour = whiteColour;
    BrushStyle style = BrushStyle::Solid;
};

} // namespace fringolab
