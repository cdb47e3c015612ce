#pragma once

#include "experiments/experiment_geometry.h"
#include "experiments/lens_profile.h"
#include "experiments/newton_rings_fringes.h"
#include "experiments/experiment_pictures.h"
#include "optics/reflection_scale.h"

namespace fringolab {

// Everything a Newton's-rings render reads from the controls and the shared state.
struct NewtonRingsInputs {
    // The curvature R: the position of the curvature slider, 10 to 200.
    int curvature = 40;
    LensShape shape = LensShape::Parabola;
    RingLight light;
    ExperimentGeometry geometry;
    WindowSize mainWindow;
    // Colours from the spectrum instead of the classic levels.
    bool spectral = false;
    // How strong the spectral colours' fringes are: stretched, or a real film's.
    ReflectionScale contrast = stretchedContrast;
};

// Draws the lens and plate on the side view and the rings on the top view,
// leaving a copy of each in its clean copy.
//
// On the top view the clearing outline takes the pen the last drawing left,
// and every ring sets the pen colour and a width of 2, which stay set
// afterwards: the air wedge, which never sets the width, then draws 2-pixel
// columns.
void renderNewtonRings(const NewtonRingsInputs& inputs, ExperimentPictures& pictures);

} // namespace fringolab
