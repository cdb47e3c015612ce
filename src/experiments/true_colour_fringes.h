#pragma once

#include "experiments/fringe_light.h"
#include "experiments/lens_profile.h"
#include "optics/reflection_scale.h"
#include "raster/colour.h"

namespace fringolab {

// The light of the spectral colours: white light from the whole daylight
// spectrum, or one wavelength drawn in its own colour (the swatch, white in
// black-and-white mode) at the strength the interference leaves, at the
// stretched contrast or a real film's.
struct SpectralLight {
    bool whiteLight = false;
    Colour swatchColour = whiteColour;
    double wavelength = 0.0; // nm
    ReflectionScale contrast = stretchedContrast;
};

inline SpectralLight spectralLightOf(const FringeLight& light, const ReflectionScale& contrast)
{
    return {light.whiteLight, light.swatchColour, light.currentWavelength, contrast};
}

// The gaps, in nanometres of air, behind each experiment's spectral colours.
//
// The wedge: the numerator of its classic phase, spacer thickness × gap ratio.
double wedgeGapNanometres(double spacerThickness, double gapRatio);

// The rings. The cone's classic phase already counts 1000 · gap / λ, so its gap
// is 1000 nm per pixel of drop. The parabola and the circle reckon in slider
// steps; their gap is scaled so that at the start-up wavelength (452.92 nm,
// slider position 600) they show as many rings as the classic picture.
double ringGapNanometres(LensShape shape, double gap);

// The colour of a point whose gap is `gap` nm, reflected or transmitted.
Colour spectralColour(const SpectralLight& light, double gap, bool reflection = true);

} // namespace fringolab
