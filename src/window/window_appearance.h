#pragma once

#include "raster/colour.h"
#include "controls/control.h"

#include <string>

namespace fringolab {

// The main window itself: a fixed-size window, centred on the screen when it
// is first shown, with a system menu and a minimise button only.
struct WindowAppearance {
    std::string caption = "Fringolab";
    std::string applicationTitle = "Fringolab";
    int clientWidth = 573;
    int clientHeight = 491;
    // The whole window with its border, title bar and menu bar. The renderers
    // clear a picture with a rectangle this size; only its being larger than
    // the pictures matters.
    int outerWidth = 581;
    int outerHeight = 545;
    Colour colour = 0xC7FEFE;
    Font font{"Arial", 13, true};
};

// The colour of the group boxes and the panel.
inline constexpr Colour panelColour = 0x6D96A9;

} // namespace fringolab
