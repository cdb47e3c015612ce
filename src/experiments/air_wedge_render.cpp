#include "experiments/air_wedge_render.h"

#include "experiments/air_wedge_fringes.h"
#include "experiments/air_wedge_geometry.h"
#include "experiments/clean_copy.h"
#include "experiments/side_view.h"
#include "experiments/true_colour_fringes.h"
#include "raster/vertical_line_series.h"

#include <vector>

namespace fringolab {

namespace {

void drawSideView(const AirWedgeInputs& inputs, double angle, Canvas& sideView)
{
    const ExperimentGeometry& geometry = inputs.geometry;
    drawFramedPlate(sideView, geometry);

    sideView.brush.colour = greyColour;
    sideView.pen.colour = greyColour;
    const Rect spacer =
        spacerBlock(geometry, drawnSpacerThickness(inputs.materialIndex, inputs.thicknessTable), sideView.width());
    sideView.rectangle(spacer.left, spacer.top, spacer.right, spacer.bottom);

    sideView.pen.colour = blackColour;
    const std::array<Point, 4> plate = wedgePlatePoints(geometry, angle);
    sideView.moveTo(plate[0].x, plate[0].y);
    sideView.lineTo(plate[1].x, plate[1].y);
    sideView.lineTo(plate[2].x, plate[2].y);
    sideView.lineTo(plate[3].x, plate[3].y);
    sideView.lineTo(plate[0].x, plate[0].y);
}

void drawFringeColumns(const AirWedgeInputs& inputs, int sideViewHeight, Canvas& topView)
{
    const ExperimentGeometry& geometry = inputs.geometry;
    topView.rectangle(0, 0, inputs.mainWindow.outerWidth, inputs.mainWindow.outerHeight);
    if (geometry.plateLength < 0)
        return;

    // The columns are vertical lines of one length, each in a pen colour of its
    // own. Painted together, row by row, they cost a copy per row instead of a
    // short fill per line and row. The canvas is then left as the separate
    // MoveTo and LineTo calls would leave it: in the last column's pen colour,
    // with the current position at the end of that column's line.
    const double thickness = fringeThickness(inputs.materialIndex, inputs.thicknessTable);
    std::vector<Colour> colours(static_cast<std::size_t>(geometry.plateLength) + 1);
    const SpectralLight spectralLight = spectralLightOf(inputs.light, inputs.contrast);
    for (int column = 0; column <= geometry.plateLength; ++column) {
        const double gapRatio = wedgeGapRatio(column, geometry.plateLength);
        colours[column] = inputs.spectral
                              ? spectralColour(spectralLight, wedgeGapNanometres(thickness, gapRatio))
                              : wedgeColumnColour(inputs.light, thickness, gapRatio);
    }
    const int top = 5;
    const int bottom = sideViewHeight - 5;
    drawVerticalLineSeries(topView.bitmap(), geometry.originX, top, bottom, colours, topView.pen.width);
    // Under spectral colours the canvas still keeps the classic colour of the
    // last column, so that the next classic picture after switching them off
    // is the one it would have been.
    topView.pen.colour = inputs.spectral ? wedgeColumnColour(inputs.light, thickness,
                                                             wedgeGapRatio(geometry.plateLength, geometry.plateLength))
                                         : colours.back();
    topView.moveTo(geometry.originX + geometry.plateLength, bottom);
}

} // namespace

double renderAirWedge(const AirWedgeInputs& inputs, ExperimentPictures& pictures)
{
    // The fringe columns take their length from the side view, whose height
    // the fringe picture shares.
    const int sideViewHeight = pictures.sideView.height();
    const double angle =
        wedgeAngle(drawnSpacerThickness(inputs.materialIndex, inputs.thicknessTable), inputs.geometry.plateLength);

    drawSideView(inputs, angle, pictures.sideView);
    copyToCleanCopy(pictures.sideViewCleanCopy, pictures.sideView);
    drawFringeColumns(inputs, sideViewHeight, pictures.topView);
    copyToCleanCopy(pictures.topViewCleanCopy, pictures.topView);
    return angle;
}

} // namespace fringolab
