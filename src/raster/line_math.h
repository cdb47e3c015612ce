#pragma once

namespace fringolab {

// Lines may be given with any int coordinates. A difference of two of them
// needs 33 bits and a product of two differences 66, so the rasteriser forms
// such products in 128 bits and stays exact instead of relying on GDI's own
// 27-bit coordinate limit.
using LineWide = __int128;

template <class Integer>
constexpr Integer floorDivide(Integer numerator, Integer divisor)
{
    const Integer quotient = numerator / divisor;
    return (numerator % divisor != 0 && numerator < 0) ? quotient - 1 : quotient;
}

template <class Integer>
constexpr Integer ceilDivide(Integer numerator, Integer divisor)
{
    const Integer quotient = numerator / divisor;
    return (numerator % divisor != 0 && numerator > 0) ? quotient + 1 : quotient;
}

constexpr bool fitsIn64Bits(LineWide value)
{
    return value == static_cast<long long>(value);
}

// Division rounded down and up; the divisor must be positive. A 128-bit
// division is a library call several times slower than a 64-bit one, and the
// values of lines near the bitmap nearly always fit 64 bits.
constexpr LineWide floorDiv(LineWide numerator, LineWide divisor)
{
    if (fitsIn64Bits(numerator) && fitsIn64Bits(divisor))
        return floorDivide(static_cast<long long>(numerator), static_cast<long long>(divisor));
    return floorDivide(numerator, divisor);
}

constexpr LineWide ceilDiv(LineWide numerator, LineWide divisor)
{
    if (fitsIn64Bits(numerator) && fitsIn64Bits(divisor))
        return ceilDivide(static_cast<long long>(numerator), static_cast<long long>(divisor));
    return ceilDivide(numerator, divisor);
}

} // namespace fringolab
