#pragma once

namespace fringolab {

// How often each drawing routine has run.
struct RenderCounts {
    int wedgebtClick = 0;
    int newtonbtClick = 0;
    int soapbtClick = 0;
    int probtClick = 0;

    friend bool operator==(const RenderCounts&, const RenderCounts&) = default;
    friend RenderCounts operator-(const RenderCounts& a, const RenderCounts& b)
    {
        return {a.wedgebtClick - b.wedgebtClick, a.newtonbtClick - b.newtonbtClick,
                a.soapbtClick - b.soapbtClick, a.probtClick - b.probtClick};
    }
};

enum class Renderer { Wedge, Newton, Soap, Ruler };

} // namespace fringolab
