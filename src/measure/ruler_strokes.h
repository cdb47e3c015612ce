#pragma once

#include "measure/ruler_scale.h"
#include "raster/geometry.h"

#include <optional>
#include <vector>

namespace fringolab {

// The two ends of the ruler in pixels of the picture. The free end shares the
// anchor's row once the anchor is set, so the ruler is always horizontal.
struct RulerPosition {
    int rulerStartX = 0;
    int rulerStartY = 0;
    int rulerEndX = 0;
    int rulerEndY = 0;
};

// One MoveTo(from) LineTo(to) of the ruler, in drawing order.
struct RulerStroke {
    Point from;
    Point to;
    // Empty for the long line, which takes whatever width the canvas pen has.
    std::optional<int> penWidth;
    friend bool operator==(const RulerStroke&, const RulerStroke&) = default;
};

// The long line, the ticks from the anchor outwards, the mark at the free end
// and the mark at the anchor.
std::vector<RulerStroke> rulerStrokes(const RulerPosition& position, RulerScale scale);

} // namespace fringolab
