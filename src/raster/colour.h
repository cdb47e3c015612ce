#pragma once

#include <cstdint>

namespace fringolab {

// A colour as the pictures store it: 0x00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGray = 0x808080;

constexpr TColor packColour(int red, int green, int blue)
{
    return static_cast<TColor>(red + 256 * green + 65536 * blue);
}

} // namespace fringolab
