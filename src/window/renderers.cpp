#include "window/main_window.h"

#include "experiments/air_wedge_render.h"
#include "experiments/newton_rings_render.h"
#include "experiments/soap_film_render.h"
#include "measure/ruler_drawing.h"

// The four drawing routines. Each takes no arguments and reads every input
// afresh from the controls and the shared state.

namespace fringolab {

namespace {

ExperimentGeometry geometryOf(const SharedState& state)
{
    return {state.originX, state.baseY, state.plateLength, state.plateThickness};
}

WindowSize outerSize(const FormAppearance& appearance)
{
    return {appearance.outerWidth, appearance.outerHeight};
}

} // namespace

FringeLight Twedgefrm::fringeLight() const
{
    return {wcb.checked(), swatchColour(), state.currentWavelength, state.whiteLightWavelengths};
}

void Twedgefrm::wedgebtClick()
{
    ++renders_.wedgebtClick;
    const AirWedgeInputs inputs{objectcb.itemIndex(), state.thicknessTable, fringeLight(), geometryOf(state),
                                outerSize(appearance), spectralColours()};
    state.wedgeAngle = renderAirWedge(inputs, csim.canvas(), buim1.canvas(), basecolorim.canvas(), buim.canvas());
    rendered(Renderer::Wedge);
}

void Twedgefrm::newtonbtClick()
{
    ++renders_.newtonbtClick;
    const NewtonRingsInputs inputs{radiussb.position(), static_cast<LensShape>(curvecb.Tag),
                                   RingLight{fringeLight(), wlsb.position(), wlsb.maximum}, geometryOf(state),
                                   outerSize(appearance), spectralColours()};
    renderNewtonRings(inputs, csim.canvas(), buim1.canvas(), basecolorim.canvas(), buim.canvas());
    rendered(Renderer::Newton);
}

void Twedgefrm::soapbtClick()
{
    ++renders_.soapbtClick;
    // The soap film takes its light colour from the swatch's pen, which always
    // equals its brush.
    const SoapLight light{wcb.checked(), reflectrb.checked(), state.currentWavelength,
                          state.whiteLightWavelengths, colourim.canvas().pen.colour};
    const SoapFilmInputs inputs{Soaptr.Tag, light, Crosscb.checked(), spectralColours()};
    renderSoapFilm(inputs, Soapim.width, Soapim.height, soapbdim.canvas(), crossim.canvas());
    rendered(Renderer::Soap);
}

void Twedgefrm::probtClick()
{
    ++renders_.probtClick;
    Picture* picture = state.activeImage;
    // Only the two experiment pictures carry a ruler.
    if (picture == &csim || picture == &basecolorim) {
        const RulerPosition position{state.rulerStartX, state.rulerStartY, state.rulerEndX, state.rulerEndY};
        drawRuler(picture->canvas(), rulerPictureOf(*picture), state.plateLength, bwcb.checked(), position);
    }
    rendered(Renderer::Ruler);
}

RulerPicture Twedgefrm::rulerPictureOf(const Picture& picture)
{
    return picture.Tag == 2 ? RulerPicture::TopView : RulerPicture::CrossSection;
}

} // namespace fringolab
