#pragma once

#include "raster/canvas.h"

namespace fringolab {

// The four pictures the wedge and rings renders draw on, at the main window's
// sizes. The clean copies start out red so that a missing copy shows.
struct ExperimentCanvases {
    Canvas csim{555, 133};
    Canvas buim1{555, 133};
    Canvas basecolorim{555, 133};
    Canvas buim{555, 133};

    ExperimentCanvases()
    {
        buim1.bitmap().fill(clRed);
        buim.bitmap().fill(clRed);
    }
};

} // namespace fringolab
