#pragma once

#include "optics/film_colour_function.h"

#include <array>
#include <vector>

namespace fringolab {

// The film colours of filmColours(), tabulated so that a picture can take one
// per point: the spectral sum is stored every half nanometre of gap up to
// 65536 nm and interpolated in linear light, which keeps every channel within
// one step of the full computation. Larger gaps are computed in full.
class SpectralColourTable {
public:
    // Built once, on first use (some tens of milliseconds).
    static const SpectralColourTable& instance();

    FilmColours at(double gap, const ReflectionScale& contrast = stretchedContrast) const;

    static constexpr double step = 0.5;         // nm
    static constexpr double largestGap = 65536; // nm

private:
    SpectralColourTable();

    // Σ over the spectrum of the weighted cos(4π·gap/λ), each weakened by its
    // band's contrast (see bandReflectance), in linear sRGB: the
    // reflected light is half of daylight less this, the transmitted half of
    // daylight plus it.
    std::vector<std::array<float, 3>> interference_;
    LinearRgb daylight_;
};

} // namespace fringolab
