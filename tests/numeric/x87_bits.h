#pragma once

// The program's own extended type and the x87 unit's long double hold the
// same 80 bits: where long double is that format, each converts to the other
// bit for bit, so that results can be compared live.
#include "numeric/soft_extended.h"

#include <cstdint>
#include <cstring>

#if __LDBL_MANT_DIG__ == 64

namespace fringolab {

inline SoftExtended soft(long double x)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &x, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return SoftExtended::fromBits(signAndExponent, significand);
}

inline long double native(SoftExtended x)
{
    long double value = 0;
    const std::uint64_t significand = x.significand();
    const std::uint16_t signAndExponent = x.signAndExponent();
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
    return value;
}

} // namespace fringolab

#endif
