#pragma once

namespace fringolab {

// The sine and cosine of `turns` whole turns, sin(2π·turns) and cos(2π·turns),
// to within a few units in the last place and the same to the last bit on
// every target: the turns are reduced exactly to an eighth of a turn around
// the nearest quarter, and the rest is plain additions and multiplications.
// The spectral colours, the chart and the intensity profile use these, so
// that every build, the web page's included, gives the same numbers.
double sinTurns(double turns);
double cosTurns(double turns);

} // namespace fringolab
