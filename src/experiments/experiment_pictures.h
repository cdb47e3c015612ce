#pragma once

#include "raster/canvas.h"

namespace fringolab {

// The four pictures that the wedge and rings renders draw on: the side view
// and the top view, each with a clean copy of its last render, which the ruler
// restores it from. All four are the size of the window's pictures.
struct ExperimentPictures {
    static constexpr int width = 555;
    static constexpr int height = 133;

    Canvas sideView{width, height};
    Canvas sideViewCleanCopy{width, height};
    Canvas topView{width, height};
    Canvas topViewCleanCopy{width, height};
};

} // namespace fringolab
