#pragma once

#include "raster/colour.h"

namespace fringolab {

// A solid pen, as CreatePen(PS_SOLID, width, colour) makes it.
struct Pen {
    TColor colour = clBlack;
    int width = 1;
};

enum class BrushStyle { Solid, Clear };

struct Brush {
    TColor colour = clWhite;
    BrushStyle style = BrushStyle::Solid;
};

} // namespace fringolab
