#include "optics/film_colour_table.h"

#include "numeric/turns.h"
#include "optics/cie_tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fringolab {

namespace {

// Each wavelength's share of the interference term, in linear sRGB.
std::array<LinearRgb, cieSampleCount> spectralWeights()
{
    double daylightY = 0.0;
    for (const CieSample& sample : cieSamples)
        daylightY += sample.daylight * sample.y;
    std::array<LinearRgb, cieSampleCount> weights{};
    for (int i = 0; i < cieSampleCount; ++i) {
        const CieSample& sample = cieSamples[i];
        const double weight = sample.daylight / daylightY;
        weights[i] = linearRgbOfXyz({weight * sample.x, weight * sample.y, weight * sample.z});
    }
    return weights;
}

// The cosine and sine of turnsPerGap · gap whole turns along an even run of
// gaps, one step at a time.
struct Rotation {
    Rotation(double turnsPerGap, double firstGap, double step)
        : cosine(cosTurns(turnsPerGap * firstGap)), sine(sinTurns(turnsPerGap * firstGap)),
          stepCos(cosTurns(turnsPerGap * step)), stepSin(sinTurns(turnsPerGap * step))
    {
    }

    void advance()
    {
        const double nextCosine = cosine * stepCos - sine * stepSin;
        sine = sine * stepCos + cosine * stepSin;
        cosine = nextCosine;
    }

    double cosine;
    double sine;
    double stepCos;
    double stepSin;
};

} // namespace

const SpectralColourTable& SpectralColourTable::instance()
{
    static const SpectralColourTable table;
    return table;
}

SpectralColourTable::SpectralColourTable()
    : interference_(static_cast<std::size_t>(largestGap / step) + 2), daylight_(linearRgbOfXyz(daylightXyz()))
{
    const std::array<LinearRgb, cieSampleCount> weights = spectralWeights();
    // The cosines of one wavelength along an even run of gaps follow by
    // rotation; each block starts again from a directly computed cosine so
    // that rounding cannot build up, and is small enough to stay in the cache
    // while every wavelength adds to it.
    constexpr int blockSize = 512;
    const int nodes = static_cast<int>(interference_.size());
    std::array<LinearRgb, blockSize> block{};
    for (int first = 0; first < nodes; first += blockSize) {
        const int count = std::min(blockSize, nodes - first);
        std::fill(block.begin(), block.end(), LinearRgb{});
        for (int i = 0; i < cieSampleCount; ++i) {
            const double wavelength = cieWavelength(i);
            Rotation fringe(2.0 / wavelength, first * step, step);
            // The band's sinc(x), x = 2π·gap·Δλ/λ², weakens the fringe.
            const double bandTurns = cieWavelengthStep / (wavelength * wavelength);
            Rotation band(bandTurns, first * step, step);
            const LinearRgb& weight = weights[i];
            for (int node = 0; node < count; ++node) {
                const double x = 2.0 * std::numbers::pi * bandTurns * ((first + node) * step);
                const double term = fringe.cosine * (x == 0.0 ? 1.0 : band.sine / x);
                block[node].red += weight.red * term;
                block[node].green += weight.green * term;
                block[node].blue += weight.blue * term;
                fringe.advance();
                band.advance();
            }
        }
        for (int node = 0; node < count; ++node)
            interference_[first + node] = {static_cast<float>(block[node].red), static_cast<float>(block[node].green),
                                           static_cast<float>(block[node].blue)};
    }
}

FilmColours SpectralColourTable::at(double gap, const ReflectionScale& contrast) const
{
    // Only the size of the gap matters: sin² is even.
    const double position = std::fabs(gap) / step;
    if (!(position < static_cast<double>(interference_.size() - 1)))
        return filmColours(gap, contrast);
    const auto below = static_cast<std::size_t>(position);
    const double share = position - below;
    const std::array<float, 3>& a = interference_[below];
    const std::array<float, 3>& b = interference_[below + 1];
    const LinearRgb term{a[0] + share * (b[0] - a[0]), a[1] + share * (b[1] - a[1]), a[2] + share * (b[2] - a[2])};
    // The stretched reflection is half of daylight less the term, what passes
    // half of daylight plus it; the contrast scales both about daylight.
    const auto reflectedPart = [&](double light, double interference) {
        return contrast.floor * light + contrast.span * (0.5 * (light - interference));
    };
    const auto passedPart = [&](double light, double interference) {
        return (1.0 - contrast.floor - contrast.span) * light + contrast.span * (0.5 * (light + interference));
    };
    const LinearRgb reflected{reflectedPart(daylight_.red, term.red), reflectedPart(daylight_.green, term.green),
                              reflectedPart(daylight_.blue, term.blue)};
    const LinearRgb transmitted{passedPart(daylight_.red, term.red), passedPart(daylight_.green, term.green),
                                passedPart(daylight_.blue, term.blue)};
    return {colourOfLinear(reflected), colourOfLinear(transmitted)};
}

} // namespace fringolab
