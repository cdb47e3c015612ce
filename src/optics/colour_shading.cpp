#include "optics/colour_shading.h"

namespace fringolab {

namespace {

// Integer arithmetic keeps every channel exact: a factor (amount + 255) / 255
// formed first in double precision loses the last unit on a dozen pairs,
// such as channel 85 at amount -108.
int shadeChannel(int value, int amount)
{
    if (amount < 0)
        return (amount + 255) * value / 255;
    return value + (255 - value) * amount / 255;
}

} // namespace

Colour shadeColour(Colour colour, int amount)
{
    const int red = colour & 0xFF;
    const int green = (colour >> 8) & 0xFF;
    const int blue = (colour >> 16) & 0xFF;
    return packColour(shadeChannel(red, amount), shadeChannel(green, amount), shadeChannel(blue, amount));
}

} // namespace fringolab
