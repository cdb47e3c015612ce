#pragma once

#include <array>

namespace fringolab {

// One sample of the CIE 1931 2° standard observer and of illuminant D65.
struct CieSample {
    double x;          // colour matching functions x̄, ȳ, z̄
    double y;
    double z;
    double daylight;   // relative spectral power of D65
};

inline constexpr int cieSampleCount = 95;
inline constexpr double cieFirstWavelength = 360.0;   // nm
inline constexpr double cieWavelengthStep = 5.0;      // nm, up to 830 nm

// 360, 365, …, 830 nm.
extern const std::array<CieSample, cieSampleCount> cieSamples;

inline double cieWavelength(int sample)
{
    return cieFirstWavelength + cieWavelengthStep * sample;
}

} // namespace fringolab
