#pragma once

#include "optics/fringe_level.h"
#include "optics/colour_shading.h"
#include "raster/colour.h"

#include <array>

namespace fringolab {

// The light the fringes are seen in, as the wavelength controls leave it.
struct FringeLight {
    bool whiteLight = false;
    // Colour of monochromatic light: the brush colour of the swatch picture.
    Colour swatchColour = whiteColour;
    double currentWavelength = 0.0;
    // Red, green and blue channels of white light, in nm.
    std::array<double, 3> whiteLightWavelengths{670.0, 535.0, 340.0};
};

// In monochromatic light a fringe is the swatch darkened by its level; in white
// light each channel has a level of its own, computed at that channel's
// wavelength, and the swatch plays no part.
template <class MonochromeLevel, class ChannelLevel>
Colour fringeColour(const FringeLight& light, MonochromeLevel monochromeLevel, ChannelLevel channelLevel)
{
    if (!light.whiteLight)
        return shadeColour(light.swatchColour, monochromeLevel() - 255);
    const int red = channelLevel(light.whiteLightWavelengths[0]);
    const int green = channelLevel(light.whiteLightWavelengths[1]);
    const int blue = channelLevel(light.whiteLightWavelengths[2]);
    return packColour(red, green, blue);
}

} // namespace fringolab
