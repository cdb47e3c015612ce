#pragma once

#include "raster/canvas.h"

namespace fringolab {

// The four pictures the wedge and rings renders draw on.
struct ExperimentPictures {
    Canvas csim{555, 133};
    Canvas buim1{555, 133};
    Canvas basecolorim{555, 133};
    Canvas buim{555, 133};
};

} // namespace fringolab
