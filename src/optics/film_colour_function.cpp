/*
 * Integrates a film's spectral reflectance against daylight and the observer table, then turns the
 * tristimulus sums into sRGB colours. The film functions hand weightedSum a factor per wavelength,
 * and its result goes through linearRgbOfXyz to colourOfLinear. The colour of a single wavelength
 * leaves daylight out and interpolates the table instead. Both normalising scales are computed on
 * first use and kept in function statics.
 */
#include "optics/film_colour_function.h"

#include "numeric/turns.h"
#include "optics/cie_tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fringolab {

namespace {

// 1 / Σ D65(λ)·ȳ(λ): the factor that gives the illuminant Y = 1.
double daylightScale()
{
    double sum = 0.0;
    for (const CieSample& sample : cieSamples)
        sum += sample.daylight * sample.y;
    return 1.0 / sum;
}

// The sum of the observer's response weighted by daylight and by a spectral
// factor of each wavelength.
template <typename Factor>
Xyz weightedSum(Factor factor)
{
    // Dividing by daylight's own Y makes a factor of 1 at every wavelength sum to Y = 1. Each
    // instantiation of the template keeps its own copy.
    static const double scale = daylightScale();
    Xyz sum;
    for (int i = 0; i < cieSampleCount; ++i) {
        const CieSample& sample = cieSamples[i];
        const double weight = sample.daylight * factor(cieWavelength(i));
        sum.x += weight * sample.x;
        sum.y += weight * sample.y;
        sum.z += weight * sample.z;
    }
    return {sum.x * scale, sum.y * scale, sum.z * scale};
}

// The observer's response to one wavelength, linearly interpolated between
// the table's samples.
Xyz observerResponse(double wavelength)
{
    const double position = (wavelength - cieFirstWavelength) / cieWavelengthStep;
    // Written as a negation so that NaN is rejected too, before the conversion to int below.
    if (!(position >= 0.0) || position > cieSampleCount - 1)
        return {};
    // At 830 nm the position is 94; capping the index at 93 makes the share 1 and keeps below + 1
    // inside the table.
    const int below = std::min(static_cast<int>(position), cieSampleCount - 2);
    const double share = position - below;
    const CieSample& a = cieSamples[below];
    const CieSample& b = cieSamples[below + 1];
    return {a.x + share * (b.x - a.x), a.y + share * (b.y - a.y), a.z + share * (b.z - a.z)};
}

LinearRgb gamutPart(const LinearRgb& rgb)
{
    return {std::max(rgb.red, 0.0), std::max(rgb.green, 0.0), std::max(rgb.blue, 0.0)};
}

// The response is piecewise linear in the wavelength, and so is each channel
// before clipping; the brightest channel therefore lies on a sample.
double brightestSpectralChannel()
{
    double brightest = 0.0;
    for (const CieSample& sample : cieSamples) {
        const LinearRgb rgb = gamutPart(linearRgbOfXyz({sample.x, sample.y, sample.z}));
        brightest = std::max({brightest, rgb.red, rgb.green, rgb.blue});
    }
    return brightest;
}

} // namespace

double filmReflectance(double gap, double wavelength)
{
    const double sine = sinTurns(gap / wavelength);
    return sine * sine;
}

double bandReflectance(double gap, double wavelength)
{
    // With full contrast this equals filmReflectance, since sin²θ = ½ (1 − cos 2θ); hence the
    // doubled turns.
    return 0.5 * (1.0 - cosTurns(2.0 * gap / wavelength) * bandContrast(gap, wavelength));
}

double bandContrast(double gap, double wavelength)
{
    // At 550 nm a gap of 30250 nm gives half a turn, where the contrast reaches its first zero.
    const double turns = gap * cieWavelengthStep / (wavelength * wavelength);
    // A zero gap would divide 0 by 0; the limit there is 1.
    return turns == 0.0 ? 1.0 : sinTurns(turns) / (2.0 * std::numbers::pi * turns);
}

Xyz reflectedXyz(double gap, const ReflectionScale& contrast)
{
    return weightedSum([&](double wavelength) { return contrast.of(bandReflectance(gap, wavelength)); });
}

Xyz transmittedXyz(double gap, const ReflectionScale& contrast)
{
    // passedOf expects the stretched share that passes, so the reflectance is subtracted from 1
    // before the scale is applied.
    return weightedSum([&](double wavelength) { return contrast.passedOf(1.0 - bandReflectance(gap, wavelength)); });
}

double daylightLuminance(const std::function<double(double)>& reflectance)
{
    return weightedSum(reflectance).y;
}

namespace {

double finesseCoefficient(double refractiveIndex)
{
    const double amplitude = (refractiveIndex - 1.0) / (refractiveIndex + 1.0);
    const double faceReflectance = amplitude * amplitude;
    // For an index of 1.5 the amplitude is 0.2 and each face reflects 0.04, so the coefficient is
    // 0.16 / 0.9216, about 0.174, and the peak reflectance about 0.148.
    return 4.0 * faceReflectance / ((1.0 - faceReflectance) * (1.0 - faceReflectance));
}

} // namespace

double airyReflectance(double cycles, double refractiveIndex)
{
    const double coefficient = finesseCoefficient(refractiveIndex);
    const double sine = sinTurns(cycles);
    const double term = coefficient * sine * sine;
    return term / (1.0 + term);
}

double airyPeakReflectance(double refractiveIndex)
{
    const double coefficient = finesseCoefficient(refractiveIndex);
    return coefficient / (1.0 + coefficient);
}

Xyz daylightXyz()
{
    return weightedSum([](double) { return 1.0; });
}

LinearRgb linearRgbOfXyz(const Xyz& xyz)
{
    return {3.2406 * xyz.x - 1.5372 * xyz.y - 0.4986 * xyz.z,
            -0.9689 * xyz.x + 1.8758 * xyz.y + 0.0415 * xyz.z,
            0.0557 * xyz.x - 0.2040 * xyz.y + 1.0570 * xyz.z};
}

FilmColours filmColours(double gap, const ReflectionScale& contrast)
{
    return {colourOfLinear(linearRgbOfXyz(reflectedXyz(gap, contrast))),
            colourOfLinear(linearRgbOfXyz(transmittedXyz(gap, contrast)))};
}

Colour wavelengthColour(double wavelength)
{
    static const double brightest = brightestSpectralChannel();
    const LinearRgb rgb = gamutPart(linearRgbOfXyz(observerResponse(wavelength)));
    // One divisor for all three channels keeps the hue, and the same one for every wavelength
    // keeps their relative brightness.
    return colourOfLinear({rgb.red / brightest, rgb.green / brightest, rgb.blue / brightest});
}

} // namespace fringolab
