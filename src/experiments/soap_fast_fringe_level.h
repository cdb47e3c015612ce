#pragma once

namespace fringolab {

// The fringe level of a phase, |trunc(256 sin phase)| limited to 255, always
// equal to fringeLevel(sin(phase)) taken in extended precision, but about ten
// times faster for the phases a film row has.
int fastFringeLevel(long double phase);

} // namespace fringolab
