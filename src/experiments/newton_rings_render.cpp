#include "experiments/newton_rings_render.h"

#include "experiments/clean_copy.h"
#include "experiments/side_view.h"
#include "experiments/true_colour_fringes.h"
#include "numeric/extended.h"
#include "raster/shape_raster.h"

#include <vector>

namespace fringolab {

namespace {

void drawSideView(const NewtonRingsInputs& inputs, Canvas& sideView)
{
    const ExperimentGeometry& geometry = inputs.geometry;
    drawFramedPlate(sideView, geometry);

    const double curvature = inputs.curvature;
    const double plateLength = geometry.plateLength;
    const double startHeight = lensStartHeight(inputs.shape, curvature, plateLength);
    const int topFaceY = geometry.baseY + truncToward0(startHeight);
    sideView.moveTo(geometry.originX, topFaceY);
    for (double x = 1.0; x <= plateLength; x = x + 1.0) {
        const double y = lensProfileY(inputs.shape, curvature, plateLength, x);
        sideView.lineTo(geometry.originX + truncToward0(x), geometry.baseY + truncToward0(y));
    }
    sideView.lineTo(geometry.originX, topFaceY);
}

// The rings are drawn as one series, from the outermost inward, each painting
// over the inside of the one before; the series writes every pixel once, so the
// 258 rings cost about one fill of the picture.
void drawRings(const NewtonRingsInputs& inputs, Canvas& topView)
{
    topView.rectangle(0, 0, inputs.mainWindow.outerWidth, inputs.mainWindow.outerHeight);

    const double curvature = inputs.curvature;
    const double plateLength = inputs.geometry.plateLength;
    const SpectralLight spectralLight = spectralLightOf(inputs.light.light, inputs.contrast);
    std::vector<EllipseCall> rings;
    double gap = 0.0;
    for (double ring = 0.0; ring <= plateLength / Extended(2); ring = ring + 1.0) {
        gap = ringGap(inputs.shape, curvature, plateLength, ring);
        const Colour colour = inputs.spectral
                                  ? spectralColour(spectralLight, ringGapNanometres(inputs.shape, gap))
                                  : ringColour(inputs.shape, inputs.light, gap);
        const Pen pen{colour, 2};
        rings.push_back({ringBox(inputs.geometry, topView.height(), ring), pen});
    }
    drawEllipses(topView.bitmap(), rings, topView.brush);
    // The canvas is left as if each ring had set its pen on it: the innermost
    // ring's colour, 2 pixels wide, for the next drawing to inherit. Under
    // spectral colours it is the classic colour, so that the next classic
    // picture after switching them off is the one it would have been.
    if (!rings.empty())
        topView.pen = inputs.spectral ? Pen{ringColour(inputs.shape, inputs.light, gap), 2} : rings.back().pen;
}

} // namespace

void renderNewtonRings(const NewtonRingsInputs& inputs, ExperimentPictures& pictures)
{
    drawSideView(inputs, pictures.sideView);
    copyToCleanCopy(pictures.sideViewCleanCopy, pictures.sideView);
    drawRings(inputs, pictures.topView);
    copyToCleanCopy(pictures.topViewCleanCopy, pictures.topView);
}

} // namespace fringolab
