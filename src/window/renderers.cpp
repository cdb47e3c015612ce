/*
 * Turns the window's current settings into pictures. Each routine raises its run count, gathers
 * its inputs, hands them with the target canvases to a drawing function and ends by reporting to
 * rendered(). The air wedge also writes its pen width and angle back to the shared state. The
 * ruler goes on top of what the active picture already holds, so the pointer handler restores the
 * clean copy before it clicks the ruler button.
 */
#include "window/main_window_model.h"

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

WindowSize outerSize(const WindowAppearance& appearance)
{
    return {appearance.outerWidth, appearance.outerHeight};
}

} // namespace

FringeLight MainWindowModel::fringeLight() const
{
    return {whiteLightCheckBox.checked(), swatchColour(), state.currentWavelength, state.whiteLightWavelengths};
}

void MainWindowModel::drawAirWedgeClicked()
{
    ++renders_.airWedge;
    const AirWedgeInputs inputs{spacerMaterialList.itemIndex(), state.thicknessTable, fringeLight(), geometryOf(state),
                                outerSize(appearance), spectralColours(), reflectionScale(glassIndex)};
    // Noted before the render, which is handed the same pictures; the predicted fringe marks later
    // shift their columns by a lead worked out from this width.
    state.wedgeColumnPen = experimentPictures_.topView.pen.width;
    state.wedgeAngle = renderAirWedge(inputs, experimentPictures_);
    rendered(Renderer::Wedge);
}

void MainWindowModel::drawNewtonRingsClicked()
{
    ++renders_.newtonRings;
    // The light carries the slider's position and maximum beside the wavelength, because the
    // classic Parabola and Circle rings are scaled by the slider.
    const NewtonRingsInputs inputs{curvatureSlider.position(),
                                   static_cast<LensShape>(state.lensShape),
                                   RingLight{fringeLight(), wavelengthSlider.position(), wavelengthSlider.maximum},
                                   geometryOf(state),
                                   outerSize(appearance),
                                   spectralColours(),
                                   reflectionScale(glassIndex)};
    renderNewtonRings(inputs, experimentPictures_);
    rendered(Renderer::Newton);
}

void MainWindowModel::drawSoapFilmClicked()
{
    ++renders_.soapFilm;
    // The soap film takes its light colour from the swatch's pen, which always
    // equals its brush.
    const SoapLight light{whiteLightCheckBox.checked(), reflectedRadio.checked(), state.currentWavelength,
                          state.whiteLightWavelengths, swatchPicture.canvas().pen.colour};
    const SoapFilmInputs inputs{state.drainStep, light, showCrossSectionCheckBox.checked(), spectralColours(),
                                reflectionScale(soapIndex)};
    renderSoapFilm(inputs, soapFilmUnderlay.width, soapFilmUnderlay.height, soapFilmView.canvas(),
                   soapFilmCrossSection.canvas());
    rendered(Renderer::Soap);
}

void MainWindowModel::drawRulerClicked()
{
    ++renders_.ruler;
    // Null until the pointer has been over a picture, and possibly the soap film; in both cases
    // nothing is drawn, but the run is still counted and reported.
    Picture* picture = state.activeImage;
    // Only the two experiment pictures carry a ruler.
    if (picture == &sideView || picture == &topView) {
        const RulerPosition position{state.rulerStartX, state.rulerStartY, state.rulerEndX, state.rulerEndY};
        drawRuler(picture->canvas(), rulerPictureOf(*picture), state.plateLength, blackAndWhiteCheckBox.checked(),
                  position);
    }
    rendered(Renderer::Ruler);
}

RulerPicture MainWindowModel::rulerPictureOf(const Picture& picture) const
{
    // Compares addresses, so any picture but the top view counts as the cross-section;
    // drawRulerClicked rules out the soap film beforehand.
    return &picture == &topView ? RulerPicture::TopView : RulerPicture::CrossSection;
}

} // namespace fringolab
