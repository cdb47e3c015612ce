#pragma once

#include "numeric/soft_extended.h"

#include <array>
#include <cstdint>

namespace fringolab {

// The elementary functions for SoftExtended. Each is evaluated with a
// 128-bit significand and rounded once, so the result is the correctly
// rounded one unless the exact value lies within about 2^-110 of its own size
// from a halfway point between two extended numbers.
SoftExtended sin(SoftExtended x) noexcept;
SoftExtended cos(SoftExtended x) noexcept;
SoftExtended atan(SoftExtended x) noexcept;
SoftExtended exp(SoftExtended x) noexcept;

namespace softfloat {

inline constexpr int twoOverPiWordCount = 262;
extern const std::array<std::uint64_t, twoOverPiWordCount> twoOverPiWords;

} // namespace softfloat

} // namespace fringolab
