#pragma once

#include "experiments/soap_film_colour.h"
#include "optics/reflection_scale.h"
#include "raster/canvas.h"

namespace fringolab {

// Everything a soap film redraw reads from the window.
struct SoapFilmInputs {
    // T, the drain step: 100 for a freshly dipped film down to 1 drained.
    int drainCounter = 100;
    SoapLight light;
    // `showCrossSectionCheckBox`: the cross-section is drawn only while it is ticked.
    bool crossSectionTicked = false;
    // Colours from the spectrum instead of the classic levels; the thickness
    // is taken as the film's optical gap.
    bool spectral = false;
    // How strong the spectral colours' fringes are: stretched, or a real film's.
    ReflectionScale contrast = stretchedContrast;
};

// Repaints the film face-on on `film` (the canvas of `soapFilmView`), its geometry
// taken from the size of `soapFilmUnderlay`, and, while the box is ticked, the thickness
// profile on `crossSection` (the canvas of `soapFilmCrossSection`, sized by its bitmap).
// Both canvases are left with a black 1-pixel pen and a solid brush.
void renderSoapFilm(const SoapFilmInputs& inputs, int filmWidth, int filmHeight, Canvas& film,
                    Canvas& crossSection);

} // namespace fringolab
