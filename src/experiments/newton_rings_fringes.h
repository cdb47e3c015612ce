#pragma once

#include "experiments/experiment_geometry.h"
#include "experiments/fringe_light.h"
#include "experiments/lens_profile.h"
#include "raster/geometry.h"

namespace fringolab {

// The air gap under ring r (radius L/2 − r pixels), stored as a double. For the
// parabola and the circle it is the side view's height at x = r; the cone's gap
// is much shallower than its drawn slope, so that its rings stay visible.
double ringGap(LensShape shape, double curvature, double plateLength, double ring);

// Parabola and circle in monochromatic light: the slider position stands in for
// the wavelength, as 5·(position + 100) / maximum.
int ringLevelAtSlider(double gap, int sliderPosition, int sliderMaximum);

// Parabola and circle in white light: the channel's wavelength takes the place
// of the slider position.
int ringLevelInChannel(double gap, double wavelength, int sliderMaximum);

// The cone, in either light, works with the wavelength in nm.
int coneRingLevel(double gap, double wavelength);

// The light the rings are drawn in, with the slider that sets it.
struct RingLight {
    FringeLight light;
    int sliderPosition = 0;
    int sliderMaximum = 1536;
};

Colour ringColour(LensShape shape, const RingLight& light, double gap);

// The Ellipse arguments of ring r: nested boxes one pixel apart, each one pixel
// wider than high, about the middle of the plate and of the picture.
Rect ringBox(const ExperimentGeometry& geometry, int pictureHeight, double ring);

} // namespace fringolab
