/*
 * Counters of drawing runs that can be compared and subtracted.
 */
#pragma once

namespace fringolab {

// How often each drawing routine has run.
struct RenderCounts {
    int airWedge = 0;
    int newtonRings = 0;
    int soapFilm = 0;
    int ruler = 0;

    friend bool operator==(const RenderCounts&, const RenderCounts&) = default;
    friend RenderCounts operator-(const RenderCounts& a, const RenderCounts& b)
    {
        // Values go by field order; a counter left out here would always differ by 0.
        return {a.airWedge - b.airWedge, a.newtonRings - b.newtonRings,
                a.soapFilm - b.soapFilm, a.ruler - b.ruler};
    }
};

enum class Renderer { Wedge, Newton, Soap, Ruler };

} // namespace fringolab
