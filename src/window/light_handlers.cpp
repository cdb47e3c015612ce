/*
 * Turns the light controls into the colour that the renderers draw with. A new wavelength or
 * colour mode ends up in the swatch's brush and pen, and a redraw follows so that the pictures
 * pick it up.
 */
#include "window/main_window_model.h"

#include "optics/colour_ramp.h"
#include "optics/film_colour_function.h"
#include "optics/wavelength.h"

namespace fringolab {

void MainWindowModel::wavelengthChanged()
{
    const int position = wavelengthSlider.position();
    state.currentWavelength = wavelengthAtPosition(position);
    wavelengthLabel.caption = wavelengthCaption(state.currentWavelength);

    const Colour lightColour =
        spectralColours() ? wavelengthColour(state.currentWavelength) : rampColour(position);
    // White replaces only the drawn colour; the stored wavelength and its caption stay, so
    // unticking brings the colour back.
    const Colour colour = blackAndWhiteCheckBox.checked() ? whiteColour : lightColour;
    // The wedge and rings renderers read the brush, the soap film the pen.
    Canvas& swatch = swatchPicture.canvas();
    swatch.brush.colour = colour;
    swatch.pen.colour = colour;
    swatch.rectangle(0, 0, swatchPicture.width, swatchPicture.height);

    redrawExperiment(state.currentExperiment);
}

void MainWindowModel::blackAndWhiteClicked()
{
    wavelengthChanged();
}

void MainWindowModel::whiteLightClicked()
{
    // The wavelength controls hide together, since white light has no single wavelength.
    wavelengthSlider.visible = !whiteLightCheckBox.checked();
    wavelengthLabel.visible = wavelengthSlider.visible;
    blackAndWhiteCheckBox.setChecked(false);
    blackAndWhiteCheckBox.visible = wavelengthSlider.visible;
    redrawExperiment(experimentNotebook.pageIndex());
}

} // namespace fringolab
