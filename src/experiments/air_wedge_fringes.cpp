/*
 * Works out the colour of a fringe column in steps: the column's place gives a gap ratio, then
 * ratio, spacer thickness and wavelength give a phase, whose level sets the colour.
 */
#include "experiments/air_wedge_fringes.h"

#include "optics/fringe_level.h"

namespace fringolab {

double wedgeGapRatio(int column, int plateLength)
{
    if (plateLength <= 10)
        return 0.0;
    // With a plate of 515, column 101 gives 2020 / 505 = 4.
    const double gapRatio = static_cast<double>(Extended(20 * column) / (plateLength - 10));
    return gapRatio;
}

int wedgeColumnLevel(double spacerThickness, double gapRatio, double wavelength)
{
    // The phase in whole wavelengths; its angle is 2π times this.
    const double phase = static_cast<double>(Extended(spacerThickness) * gapRatio / wavelength);
    return cycleLevel(phase);
}

Colour wedgeColumnColour(const FringeLight& light, double spacerThickness, double gapRatio)
{
    const auto levelAt = [&](double wavelength) { return wedgeColumnLevel(spacerThickness, gapRatio, wavelength); };
    return fringeColour(light, [&] { return levelAt(light.currentWavelength); }, levelAt);
}

} // namespace fringolab
