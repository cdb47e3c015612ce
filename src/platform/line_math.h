#pragma once

#include <algorithm>

namespace fringolab {

// Lines may be given with any int coordinates. A difference of two of them
// needs 33 bits and a product of two differences 66, so the rasteriser forms
// such products in 128 bits and stays exact instead of relying on GDI's own
// 27-bit coordinate limit.
using LineWide = __int128;

// Division rounded down and up; the divisor must be positive.
constexpr LineWide floorDiv(LineWide numerator, LineWide divisor)
{
    const LineWide quotient = numerator / divisor;
    return (numerator % divisor != 0 && numerator < 0) ? quotient - 1 : quotient;
}

constexpr LineWide ceilDiv(LineWide numerator, LineWide divisor)
{
    const LineWide quotient = numerator / divisor;
    return (numerator % divisor != 0 && numerator > 0) ? quotient + 1 : quotient;
}

// Brings a far-out coordinate into [low, high] so that it fits an int again.
constexpr long long clampCoordinate(LineWide value, long long low, long long high)
{
    return static_cast<long long>(std::clamp<LineWide>(value, low, high));
}

} // namespace fringolab
