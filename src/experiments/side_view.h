#pragma once

#include "experiments/experiment_geometry.h"
#include "raster/canvas.h"

namespace fringolab {

// Both side views start alike: the picture cleared to white inside a black
// frame, and the flat lower plate outlined in black.
inline void drawFramedPlate(Canvas& csim, const ExperimentGeometry& geometry)
{
    csim.brush.colour = clWhite;
    csim.pen.colour = clBlack;
    csim.Rectangle(0, 0, csim.width(), csim.height());
    csim.Rectangle(geometry.originX, geometry.baseY, geometry.originX + geometry.plateLength,
                   geometry.baseY + geometry.plateThickness);
}

} // namespace fringolab
