/*
 * Converts wedge and ring gaps to nanometres and turns a gap into a spectral colour: white light
 * is looked up in a shared table, while a single wavelength has its reflectance computed and used
 * to scale the swatch.
 */
#include "experiments/true_colour_fringes.h"

#include "optics/film_colour_function.h"
#include "optics/film_colour_table.h"
#include "optics/wavelength.h"

#include <cmath>

namespace fringolab {

namespace {

// The classic parabola and circle take 5 · (position + 100) / 1536 pixels of gap
// per wavelength; at position 600 that wavelength is 452.92 nm.
const double nanometresPerRingPixel = wavelengthAtPosition(600) / (5.0 * (600 + 100) / 1536);

} // namespace

double wedgeGapNanometres(double spacerThickness, double gapRatio)
{
    return spacerThickness * gapRatio;
}

double ringGapNanometres(LensShape shape, double gap)
{
    // The sign of the gap is dropped, so only its size counts. A drop of 2 gives 2000 nm for the
    // cone and about 398 nm for the other shapes.
    const double drop = std::fabs(gap);
    return shape == LensShape::Cone ? 1000.0 * drop : nanometresPerRingPixel * drop;
}

Colour spectralColour(const SpectralLight& light, double gap, bool reflection)
{
    if (light.whiteLight) {
        const FilmColours colours = SpectralColourTable::instance().at(gap, light.contrast);
        return reflection ? colours.reflected : colours.transmitted;
    }
    // What is not reflected counts as transmitted; no light is absorbed.
    const double reflectance = filmReflectance(gap, light.wavelength);
    return scaleLight(light.swatchColour, reflection ? light.contrast.of(reflectance)
                                                     : light.contrast.passedOf(1.0 - reflectance));
}

} // namespace fringolab
