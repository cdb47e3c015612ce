#include "measure/ruler_scale.h"

#include "platform/extended.h"

#include <cstdlib>

namespace fringolab {

RulerScale rulerScale(RulerPicture picture, int plateLength)
{
    const int glassPixels = plateLength - 10;
    if (picture == RulerPicture::CrossSection)
        return {truncToward0(glassPixels / 75.0L), 80};
    // The integer product comes first, then the real division.
    return {truncToward0((5 * glassPixels) / 75.0L), 40};
}

long double rulerLength(RulerPicture picture, int plateLength, int rulerStartX, int rulerEndX)
{
    const long double glassLength = picture == RulerPicture::CrossSection ? 15.0L : 3.0L;
    const long double pixelLength = glassLength / (plateLength - 10);
    const long long distance = std::llabs(static_cast<long long>(rulerStartX) - rulerEndX);
    return pixelLength * distance;
}

} // namespace fringolab
