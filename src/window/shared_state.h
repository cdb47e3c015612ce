#pragma once

#include <array>
#include <optional>
#include <string>

namespace fringolab {

class Picture;

// The variables of the main window's unit. All of them are zero, or refer to
// nothing, until start-up assigns them.
struct SharedState {
    double currentWavelength = 0;                    // nm, written only by the wavelength handler
    std::array<double, 3> whiteLightWavelengths{};   // red, green and blue channel, nm
    std::array<double, 3> thicknessTable{};          // spacer thickness by item of objectcb
    int originX = 0;                                 // experiment geometry, pixels
    int baseY = 0;
    int plateLength = 0;
    int plateThickness = 0;
    double wedgeAngle = 0;                           // radians, set by each air-wedge render
    Picture* activeImage = nullptr;                  // the picture last under the pointer
    int rulerPhase = 0;
    int rulerStartX = 0;
    int rulerStartY = 0;
    int rulerEndX = 0;
    int rulerEndY = 0;
    // The comment of the experiment file last opened, which the save box
    // offers again, as the box holds it.
    std::optional<std::string> openedComment;
};

} // namespace fringolab
