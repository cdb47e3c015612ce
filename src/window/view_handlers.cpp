#include "window/main_window.h"

namespace fringolab {

// The swatch takes the wavelength's own colour under spectral colours and the
// ramp's otherwise, so switching runs the wavelength handler again, which
// also redraws the current experiment.
void Twedgefrm::SpectralColours1Click()
{
    SpectralColours1.checked = !SpectralColours1.checked;
    wlsbChange();
}

void Twedgefrm::ColourChart1Click()
{
    requests_.showColourChart = true;
}

void Twedgefrm::IntensityProfile1Click()
{
    requests_.showIntensityProfile = true;
}

} // namespace fringolab
