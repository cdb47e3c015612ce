#pragma once

#include "raster/canvas.h"

namespace fringolab {

// The four pictures the wedge and rings renders draw on, at the main window's
// sizes. The clean copies start out red so that a missing copy shows.
struct ExperimentCanvases {
    Canvas sideView{555, 133};
    Canvas sideViewCleanCopy{555, 133};
    Canvas topView{555, 133};
    Canvas topViewCleanCopy{555, 133};

    ExperimentCanvases()
    {
        sideViewCleanCopy.bitmap().fill(redColour);
        topViewCleanCopy.bitmap().fill(redColour);
    }
};

} // namespace fringolab
