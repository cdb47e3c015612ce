#pragma once

#include "numeric/extended.h"

namespace fringolab {

// The two pictures the ruler measures on: the cross-section `sideView` in
// centimetres and the zoomed-in top view `topView` in millimetres.
enum class RulerPicture { CrossSection, TopView };

struct RulerScale {
    int tickSpacing; // pixels between neighbouring ticks
    int tickCount;
};

// Both scales follow the plate: its drawn length minus the 10 px of the
// spacer stands for 15 cm of glass, or for 3 mm in the magnified top view.
RulerScale rulerScale(RulerPicture picture, int plateLength);

// The horizontal distance between the two ends in the picture's unit.
Extended rulerLength(RulerPicture picture, int plateLength, int rulerStartX, int rulerEndX);

} // namespace fringolab
