#pragma once

class QWidget;

namespace fringolab {

// Screen readers meet a picture view as a graphic and a group box as a group,
// under the names the window gives them. One that controls above it cover
// completely is off the screen, and says so: the clean copies behind the
// pictures, and the wedge and rings boxes while the soap film lies over them.
// The window marks each from its model after every event.
void setCoveredWhole(QWidget* widget, bool covered);

// Called before the window builds its widgets; only the first call does anything.
void installCoveredAccessibility();

} // namespace fringolab
