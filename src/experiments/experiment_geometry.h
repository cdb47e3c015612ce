#pragma once

namespace fringolab {

// Where the plates lie in the side view, in pixels. Start-up fixes them from the
// picture size (5, 108, 515 and 10); renders that run earlier see zeros.
struct ExperimentGeometry {
    int originX = 0;
    int baseY = 0;
    int plateLength = 0;
    int plateThickness = 0;
};

// The outer size of the main window. The top views are cleared with a rectangle
// this large, so that only its top and left edges fall inside the picture.
struct WindowSize {
    int outerWidth = 581;
    int outerHeight = 545;
};

} // namespace fringolab
