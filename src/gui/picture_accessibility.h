#pragma once

namespace fringolab {

// Screen readers meet a picture view as a graphic under the name the window
// gives it. A picture that a control above it covers completely is off the
// screen, and says so: the clean copies behind the pictures, and the wedge and
// rings pictures while the soap film lies over them.
//
// Called by every picture view before anything can ask for its interface;
// only the first call does anything.
void installPictureAccessibility();

} // namespace fringolab
