#include "experiments/soap_film_render.h"

#include "experiments/soap_film_profile.h"
#include "experiments/true_colour_fringes.h"

namespace fringolab {

namespace {

void drawFilm(const SoapFilmInputs& inputs, int width, int height, Canvas& canvas)
{
    const SoapFilmGeometry geometry = soapFilmGeometry(width, height);
    // The pen is still the black 1-pixel one every run leaves behind, so this
    // whitens the picture inside a black border.
    canvas.brush.colour = whiteColour;
    canvas.rectangle(0, 0, width, height);
    canvas.pen.colour = blackColour;
    canvas.pen.width = 1;
    const SoapLight& light = inputs.light;
    const SpectralLight spectralLight{light.whiteLight, light.swatchColour, light.currentWavelength, inputs.contrast};
    for (int i = 1; i <= geometry.rowCount; ++i) {
        const SoapFilmRow row = filmRow(i, geometry);
        const double thickness = filmThickness(i, inputs.drainCounter, geometry);
        canvas.pen.colour = inputs.spectral ? spectralColour(spectralLight, thickness, light.reflection)
                                            : filmColour(thickness, light);
        canvas.moveTo(row.left, row.y);
        canvas.lineTo(row.right, row.y);
    }
    // The wire frame goes on last and hides the ragged ends of the rows.
    canvas.pen.width = 3;
    canvas.pen.colour = blackColour;
    canvas.brush.style = BrushStyle::Clear;
    canvas.ellipse(geometry.centreX - geometry.halfHeight + 5, 5, geometry.centreX + geometry.halfHeight - 5,
                   height - 5);
    canvas.brush.style = BrushStyle::Solid;
    canvas.pen.width = 1;
}

void drawCrossSection(int drainCounter, Canvas& canvas)
{
    const SoapCrossSectionGeometry geometry = soapCrossSectionGeometry(canvas.width(), canvas.height());
    canvas.brush.colour = whiteColour;
    canvas.pen.colour = blackColour;
    canvas.pen.width = 3;
    canvas.rectangle(0, 0, canvas.width(), canvas.height());
    canvas.pen.width = 1;
    if (geometry.lastStep < 0)
        return;
    // Each step joins the offset of one row to that of the next, on both sides.
    int above = crossSectionOffset(-1, drainCounter, geometry);
    for (int k = 0; k <= geometry.lastStep; ++k) {
        const int below = crossSectionOffset(k, drainCounter, geometry);
        canvas.moveTo(geometry.centreX - above, k + 4);
        canvas.lineTo(geometry.centreX - below, k + 5);
        canvas.moveTo(geometry.centreX + above, k + 4);
        canvas.lineTo(geometry.centreX + below, k + 5);
        above = below;
    }
}

} // namespace

void renderSoapFilm(const SoapFilmInputs& inputs, int filmWidth, int filmHeight, Canvas& film, Canvas& crossSection)
{
    drawFilm(inputs, filmWidth, filmHeight, film);
    if (inputs.crossSectionTicked)
        drawCrossSection(inputs.drainCounter, crossSection);
}

} // namespace fringolab
