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

// The chart and the profile read the setting as they draw; of the pictures
// only those in spectral colours change.
void MainWindowModel::realisticContrastChosen()
{
    realisticContrastItem.checked = !realisticContrastItem.checked;
    if (spectralColours())
        redrawExperiment(state.currentExperiment);
}

ReflectionScale MainWindowModel::reflectionScale(double refractiveIndex) const
{
    return realisticContrast() ? fresnelReflection(refractiveIndex) : stretchedContrast;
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
