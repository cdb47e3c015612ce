#pragma once

#include "experiments/experiment_geometry.h"
#include "raster/geometry.h"

#include <array>

namespace fringolab {

// The spacer thickness the side view is drawn with: the user's thickness, or 400
// for either material, so both materials look alike from the side. With no
// material selected (only in the renders of start-up, which never reach the
// screen) there is no spacer.
double drawnSpacerThickness(int materialIndex, const std::array<double, 3>& thicknessTable);

// The spacer thickness the fringes are computed from; 0 with no material
// selected, which makes every column dark.
double fringeThickness(int materialIndex, const std::array<double, 3>& thicknessTable);

// The angle at which the upper plate rises, in radians, stored as a double.
// A plate no longer than the 10-pixel seat of the spacer forms no wedge (the
// geometry is still zero in the first render of start-up) and lies flat.
double wedgeAngle(double spacerThickness, int plateLength);

// The spacer block as the Rectangle arguments that draw it: its second corner
// lies above the first, and it reaches one pixel beyond the picture's right edge.
Rect spacerBlock(const ExperimentGeometry& geometry, double spacerThickness, int pictureWidth);

// The corners P0 to P3 of the upper plate's outline, turned about P0 by the angle.
std::array<Point, 4> wedgePlatePoints(const ExperimentGeometry& geometry, double angle);

} // namespace fringolab
