#pragma once

#include "experiments/experiment_geometry.h"
#include "raster/canvas.h"

namespace fringolab {

// Both side views start alike: the picture cleared to white inside a black
// frame, and the flat lower plate outlined in black.
inline void drawFramedPlate(Canvas& sideView, const ExperimentGeometry& geometry)
{
    sideView.brush.colour = whiteColour;
    sideView.pen.colour = blackColour;
    sideView.rectangle(0, 0, sideView.width(), sideView.height());
    sideView.rectangle(geometry.originX, geometry.baseY, geometry.originX + geometry.plateLength,
                   geometry.baseY + geometry.plateThickness);
}

} // namespace fringolab
