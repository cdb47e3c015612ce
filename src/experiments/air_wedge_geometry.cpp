/*
 * Supplies the side view with the wedge's pixel geometry and the fringes with their spacer
 * thickness. The thickness passed in sets both the plate's angle and the spacer's height, and the
 * angle then turns the plate's outline. The fringes read the table for either material too, so
 * their spacing can change while the drawn slope stays the same.
 */
#include "experiments/air_wedge_geometry.h"

#include "numeric/extended.h"

#include <cmath>

namespace fringolab {

namespace {

bool isMaterial(int materialIndex)
{
    return materialIndex >= 0 && materialIndex <= 2;
}

} // namespace

double drawnSpacerThickness(int materialIndex, const std::array<double, 3>& thicknessTable)
{
    if (materialIndex == 0)
        return thicknessTable[0];
    return isMaterial(materialIndex) ? 400.0 : 0.0;
}

double fringeThickness(int materialIndex, const std::array<double, 3>& thicknessTable)
{
    // The range check also keeps -1, nothing selected, from indexing the table.
    return isMaterial(materialIndex) ? thicknessTable[materialIndex] : 0.0;
}

double wedgeAngle(double spacerThickness, int plateLength)
{
    if (plateLength <= 10)
        return 0.0;
    const double angle = static_cast<double>(extended::atan(spacerThickness / Extended(25) / (plateLength - 10)));
    return angle;
}

Rect spacerBlock(const ExperimentGeometry& geometry, double spacerThickness, int pictureWidth)
{
    // A thickness of 400 stands 16 pixels high. wedgeAngle divides by the same 25, so the plate's
    // lower edge passes the block's left edge at its top.
    const int height = truncToward0(spacerThickness / Extended(25));
    return {geometry.originX + geometry.plateLength - 10, geometry.baseY, pictureWidth + 1,
            geometry.baseY - height};
}

std::array<Point, 4> wedgePlatePoints(const ExperimentGeometry& geometry, double angle)
{
    const Extended c = extended::cos(angle);
    const Extended s = extended::sin(angle);
    const Extended length = geometry.plateLength;
    const Extended thickness = geometry.plateThickness;
    const int x0 = geometry.originX;
    const int y0 = geometry.baseY;
    return {{
        {x0, y0},
        {x0 + truncToward0(c * length), y0 - truncToward0(s * length)},
        {x0 + truncToward0(c * length - s * thickness), y0 - truncToward0(s * length + c * thickness)},
        {x0 - truncToward0(s * thickness), y0 - truncToward0(c * thickness)},
    }};
}

} // namespace fringolab
