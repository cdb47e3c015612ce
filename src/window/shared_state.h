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
    std::array<double, 3> thicknessTable{};          // spacer thickness by item of spacerMaterialList
    int originX = 0;                                 // experiment geometry, pixels
    int baseY = 0;
    int plateLength = 0;
    int plateThickness = 0;
    double wedgeAngle = 0;                           // radians, set by each air-wedge render
    int wedgeColumnPen = 1;                          // the pen width the wedge's columns were last drawn with
    Picture* activeImage = nullptr;                  // the picture last under the pointer
    int rulerPhase = 0;
    int rulerStartX = 0;
    int rulerStartY = 0;
    int rulerEndX = 0;
    int rulerEndY = 0;
    // Where the pointer last was on the top view, while it is there.
    std::optional<std::array<int, 2>> topViewPointer;
    // The comment of the experiment file last opened, which the save box
    // offers again, as the box holds it.
    std::optional<std::string> openedComment;

    // What the window keeps about four of its controls:
    int currentExperiment = 0; // the notebook's page last switched to: 0 air wedge, 1 Newton's rings, 2 soap film
    int lensShape = 0;         // the rings' lens: the item of lensShapeList when last chosen
    int drainStep = 0;         // the soap film, from 100 freshly dipped down to 1 drained
    bool commentEntered = false; // whether the comment box was entered since the save box opened
};

} // namespace fringolab
