#pragma once

#include "experiments/experiment_geometry.h"
#include "experiments/fringe_light.h"
#include "experiments/experiment_pictures.h"
#include "optics/reflection_scale.h"

#include <array>

namespace fringolab {

// Everything an air-wedge render reads from the controls and the shared state.
struct AirWedgeInputs {
    // Item of the material list: 0 user defined, 1 and 2 the two materials,
    // -1 while nothing is selected.
    int materialIndex = -1;
    std::array<double, 3> thicknessTable{};
    FringeLight light;
    ExperimentGeometry geometry;
    WindowSize mainWindow;
    // Colours from the spectrum instead of the classic levels.
    bool spectral = false;
    // How strong the spectral colours' fringes are: stretched, or a real film's.
    ReflectionScale contrast = stretchedContrast;
};

// Draws the side view and the fringe columns on the top view, leaving a copy
// of each in its clean copy, and returns the wedge angle to store.
//
// On the side view every colour is set here. On the top view only the pen
// colour is: the clearing outline takes the pen the last drawing left, and the
// columns are as wide as that pen (2 pixels after a rings render), which the
// picture relies on.
double renderAirWedge(const AirWedgeInputs& inputs, ExperimentPictures& pictures);

} // namespace fringolab
