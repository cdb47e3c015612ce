#pragma once

#include <cstdint>

namespace fringolab {

// A colour as the pictures store it: 0x00BBGGRR, red in the low byte.
using Colour = std::uint32_t;

inline constexpr Colour whiteColour = 0xFFFFFF;
inline constexpr Colour blackColour = 0x000000;
inline constexpr Colour redColour = 0x0000FF;
inline constexpr Colour greyColour = 0x808080;

constexpr Colour packColour(int red, int green, int blue)
{
    return static_cast<Colour>(red + 256 * green + 65536 * blue);
}

} // namespace fringolab
