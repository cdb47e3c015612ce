#pragma once

namespace fringolab {

// The shape of the lens face, as the window keeps it (state.lensShape).
enum class LensShape { Parabola = 0, Circle = 1, Cone = 2 };

// Height of the lens face above the plate in the side view, in pixels (negative
// is up), at x pixels from the left end of a plate of length L; 0 where the lens
// touches the plate at L/2. R is the curvature. Stored as a double before it is
// truncated to a pixel.
double lensProfileY(LensShape shape, double curvature, double plateLength, double x);

// The height at the left end, where the outline starts and its top face runs.
// It equals lensProfileY at 0 but has formulas of its own, which the outline's
// closing point must match to the pixel.
double lensStartHeight(LensShape shape, double curvature, double plateLength);

} // namespace fringolab
