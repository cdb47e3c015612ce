#include "window/main_window_model.h"

namespace fringolab {

// The swatch takes the wavelength's own colour under spectral colours and the
// ramp's otherwise, so switching runs the wavelength handler again, which
// also redraws the current experiment.
void MainWindowModel::spectralColoursChosen()
{
    spectralColoursItem.checked = !spectralColoursItem.checked;
    wavelengthChanged();
}

void MainWindowModel::colourChartChosen()
{
    request<ShowColourChart>();
}

void MainWindowModel::intensityProfileChosen()
{
    request<ShowIntensityProfile>();
}

} // namespace fringolab
