#pragma once

namespace fringolab {

// The level of a fringe whose phase is the given angle in radians:
// |trunc(256 sin phase)| limited to 255, with the sine taken in extended
// precision. A drag of the wavelength slider asks for hundreds of these per
// render, so the double sine decides wherever it safely can.
int phaseLevel(long double phase);

} // namespace fringolab
