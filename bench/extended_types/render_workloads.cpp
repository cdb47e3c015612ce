/*
 * Builds a list of named renders with fixed inputs, ready to be called over and over. Each builder
 * prepares its inputs once and returns a closure that shares ownership of its pictures, so setup
 * stays outside the call and repeated calls draw on the same pictures. Inputs are captured by
 * value and stay the same from call to call, except that the ruler steps a counter to move its
 * free end. The extended-type benchmark pairs two such lists by position and name, so neither may
 * vary between builds.
 */
#include "render_workloads.h"

#include "experiments/experiment_pictures.h"

#include "experiments/air_wedge_render.h"
#include "experiments/newton_rings_render.h"
#include "experiments/soap_film_render.h"
#include "measure/ruler_drawing.h"
#include "optics/colour_ramp.h"
#include "optics/wavelength.h"
#include "raster/canvas.h"

#include <memory>

namespace fringolab {

namespace {

using fringolab_bench::RenderWorkload;

// A position on the wavelength slider, which runs from 0 to 1536, not a wavelength in nanometres.
constexpr int wavelengthPosition = 600;

FringeLight lightAt(bool whiteLight)
{
    FringeLight light;
    light.whiteLight = whiteLight;
    light.swatchColour = rampColour(wavelengthPosition);
    light.currentWavelength = wavelengthAtPosition(wavelengthPosition);
    return light;
}

RenderWorkload airWedge(bool whiteLight)
{
    // Held by shared pointer because std::function needs a copyable closure: copies of the
    // workload then draw on the same pictures, which outlive this function.
    auto pictures = std::make_shared<ExperimentPictures>();
    // As after a rings render, in ordinary use.
    pictures->topView.pen.width = 2;
    AirWedgeInputs inputs;
    inputs.materialIndex = 0;
    inputs.thicknessTable = {500.0, 1135.0, 835.0};
    inputs.light = lightAt(whiteLight);
    inputs.geometry = {5, 108, 515, 10};
    return {std::string("air_wedge/") + (whiteLight ? "white" : "single"), [pictures, inputs] {
                renderAirWedge(inputs, *pictures);
            }};
}

RenderWorkload newtonRings(LensShape shape, const char* shapeName, bool whiteLight)
{
    auto pictures = std::make_shared<ExperimentPictures>();
    NewtonRingsInputs inputs;
    inputs.curvature = 40;
    inputs.shape = shape;
    inputs.light.light = lightAt(whiteLight);
    // Must be the position that lightAt used, or the slider and the wavelength would disagree.
    inputs.light.sliderPosition = wavelengthPosition;
    inputs.geometry = {5, 108, 515, 10};
    return {std::string("newton_rings/") + shapeName + (whiteLight ? "/white" : "/single"), [pictures, inputs] {
                renderNewtonRings(inputs, *pictures);
            }};
}

RenderWorkload soapFilm(bool whiteLight)
{
    constexpr int width = 557;
    constexpr int height = 301;
    auto film = std::make_shared<Canvas>(width, height);
    auto cross = std::make_shared<Canvas>(95, 301);
    SoapFilmInputs inputs;
    inputs.drainCounter = 50;
    inputs.crossSectionTicked = true;
    inputs.light.whiteLight = whiteLight;
    inputs.light.reflection = true;
    // Here the wavelength is given directly, not looked up from a slider position.
    inputs.light.currentWavelength = 600.0;
    inputs.light.swatchColour = 0xA8FF00;
    return {std::string("soap_film/") + (whiteLight ? "white" : "single"), [film, cross, inputs] {
                renderSoapFilm(inputs, width, height, *film, *cross);
            }};
}

// A pointer move while measuring: the ruler's free end sweeps the picture.
RenderWorkload ruler(RulerPicture picture)
{
    constexpr int width = 555;
    constexpr int height = 133;
    auto clean = std::make_shared<Canvas>(width, height);
    auto canvas = std::make_shared<Canvas>(width, height);
    // The counter sits behind a pointer because a closure's by-value captures are const when it is
    // called.
    auto move = std::make_shared<int>(0);
    const bool topView = picture == RulerPicture::TopView;
    return {std::string("ruler/") + (topView ? "top_view" : "cross_section"), [clean, canvas, move, picture] {
                // Runs from 40 to 554, the last column, then starts again at 40 after 515 calls.
                const int endX = 40 + (*move)++ % (width - 40);
                // The counter has already advanced here, so the first call ends at (40, 67); the
                // end's height stays within 66 to 105, inside the picture.
                restoreAndDrawRuler(*canvas, *clean, picture, 515, false, {40, 66, endX, 66 + *move % 40});
            }};
}

} // namespace

std::vector<RenderWorkload> extendedRenderWorkloads()
{
    std::vector<RenderWorkload> workloads;
    for (const bool whiteLight : {false, true})
        workloads.push_back(airWedge(whiteLight));
    for (const bool whiteLight : {false, true}) {
        workloads.push_back(newtonRings(LensShape::Parabola, "parabola", whiteLight));
        workloads.push_back(newtonRings(LensShape::Circle, "circle", whiteLight));
        workloads.push_back(newtonRings(LensShape::Cone, "cone", whiteLight));
    }
    for (const bool whiteLight : {false, true})
        workloads.push_back(soapFilm(whiteLight));
    workloads.push_back(ruler(RulerPicture::CrossSection));
    workloads.push_back(ruler(RulerPicture::TopView));
    return workloads;
}

} // namespace fringolab
