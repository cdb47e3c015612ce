/*
 * Converts between drawn pixels and glass lengths, for spacing the ticks and for reading off the
 * measured distance.
 */
#include "measure/ruler_scale.h"

#include "numeric/extended.h"

#include <cstdlib>

namespace fringolab {

RulerScale rulerScale(RulerPicture picture, int plateLength)
{
    const int glassPixels = plateLength - 10;
    // A tick stands for 2 mm here and 0.2 mm in the top view: plateLength 760 gives 10 and 50 px.
    if (picture == RulerPicture::CrossSection)
        return {truncToward0(glassPixels / Extended(75)), 80};
    // The integer product comes first, then the real division.
    return {truncToward0((5 * glassPixels) / Extended(75)), 40};
}

Extended rulerLength(RulerPicture picture, int plateLength, int rulerStartX, int rulerEndX)
{
    const Extended glassLength = picture == RulerPicture::CrossSection ? 15 : 3;
    const Extended pixelLength = glassLength / (plateLength - 10);
    // Widened before subtracting, so distant ends cannot overflow int.
    const long long distance = std::llabs(static_cast<long long>(rulerStartX) - rulerEndX);
    return pixelLength * distance;
}

} // namespace fringolab
