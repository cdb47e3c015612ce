#pragma once

#include "experiments/fringe_light.h"

namespace fringolab {

// The air gap under a fringe column as a share of the spacer thickness:
// 20·column / (plateLength − 10), stored as a double. Flat plates (a plate no
// longer than the spacer's seat) have no gap anywhere.
double wedgeGapRatio(int column, int plateLength);

// The brightness of a column, 0 dark to 255 bright, in light of one wavelength.
int wedgeColumnLevel(double spacerThickness, double gapRatio, double wavelength);

Colour wedgeColumnColour(const FringeLight& light, double spacerThickness, double gapRatio);

} // namespace fringolab
