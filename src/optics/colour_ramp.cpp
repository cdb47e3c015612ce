/*
 * Thresholds are tested from the highest down, so each branch relies on the earlier ones having
 * failed; 1280 gives red 0, 1281 red 255.
 */
#include "optics/colour_ramp.h"

namespace fringolab {

Colour rampColour(int p)
{
    if (p > 1280)
        return packColour(1536 - p, 0, 0);
    if (p > 1024)
        return packColour(255, 1280 - p, 0);
    if (p > 768)
        return packColour(p - 769, 255, 0);
    if (p > 512)
        return packColour(0, 255, 768 - p);
    if (p > 256)
        return packColour(0, p - 257, 255);
    if (p > 0)
        return packColour(0, 0, p - 1);
    return blackColour;
}

} // namespace fringolab
