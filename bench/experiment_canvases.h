#pragma once

#include "raster/canvas.h"

namespace fringolab {

// The four pictures the wedge and rings renders draw on.
struct ExperimentPictures {
    Canvas sideView{555, 133};
    Canvas sideViewCleanCopy{555, 133};
    Canvas topView{555, 133};
    Canvas topViewCleanCopy{555, 133};
};

} // namespace fringolab
