#pragma once

namespace fringolab {

// The refractive indices of what bounds the films: the glass of the plates
// and the lens around the air of the wedge and the rings, and the soap film.
inline constexpr double glassIndex = 1.5;
inline constexpr double soapIndex = 1.33;

// How strongly a film's reflection is shown, as a straight-line map of its
// stretched reflectance sin²(δ/2), δ being the phase between the two beams:
// 0 at a dark fringe and 1 at a bright one.
//
// The stretched contrast, the default, makes the two beams as strong as each
// other and together as strong as the light, so that a dark fringe is black
// and a bright one the light itself; transmitted light is what is left, and
// its fringes are as deep. A real film reflects far less (see
// fresnelReflection), and the light it passes shows only faint fringes.
struct ReflectionScale {
    double floor = 0.0; // the reflectance at a dark fringe
    double span = 1.0;  // from a dark fringe to a bright one

    double of(double stretched) const { return floor + span * stretched; }
    // What the film passes, 1 − of(stretched), kept apart as
    // (1 − floor − span) + span · (1 − stretched) so that the stretched
    // contrast gives 1 − stretched to the last bit.
    double passedOf(double passedStretched) const { return (1.0 - floor - span) + span * passedStretched; }

    friend bool operator==(const ReflectionScale&, const ReflectionScale&) = default;
};

inline constexpr ReflectionScale stretchedContrast{};

// A real film at normal incidence. Each face reflects r = (n − 1) / (n + 1)
// of the light's amplitude, one of them with its sign inverted (the one where
// the light meets the higher index); the second beam also crosses the first
// face twice and keeps (1 − r²) r. The two beams give
//   r² + (1 − r²)² r² − 2 (1 − r²) r² cos δ
//     = (r − (1 − r²) r)² + 4 (1 − r²) r² · sin²(δ/2),
// up to 15.4 % of the light for glass (n = 1.5) and 7.9 % for soap (1.33).
ReflectionScale fresnelReflection(double refractiveIndex);

} // namespace fringolab
