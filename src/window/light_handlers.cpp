#include "window/main_window.h"

#include "optics/colour_ramp.h"
#include "optics/film_colour_function.h"
#include "optics/wavelength.h"

namespace fringolab {

void Twedgefrm::wlsbChange()
{
    const int position = wlsb.position();
    state.currentWavelength = wavelengthAtPosition(position);
    Wavelengthlb.caption = wavelengthCaption(state.currentWavelength);

    const TColor lightColour =
        spectralColours() ? wavelengthColour(state.currentWavelength) : rampColour(position);
    const TColor colour = bwcb.checked() ? clWhite : lightColour;
    // The wedge and rings renderers read the brush, the soap film the pen.
    Canvas& swatch = colourim.canvas();
    swatch.brush.colour = colour;
    swatch.pen.colour = colour;
    swatch.Rectangle(0, 0, colourim.width, colourim.height);

    redrawExperiment(typenb.Tag);
}

void Twedgefrm::bwcbClick()
{
    wlsbChange();
}

void Twedgefrm::wcbClick()
{
    wlsb.visible = !wcb.checked();
    Wavelengthlb.visible = wlsb.visible;
    bwcb.setChecked(false);
    bwcb.visible = wlsb.visible;
    redrawExperiment(typenb.pageIndex());
}

} // namespace fringolab
