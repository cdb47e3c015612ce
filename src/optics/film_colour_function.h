#pragma once

#include "optics/reflection_scale.h"
#include "optics/srgb.h"
#include "raster/colour.h"

#include <functional>

namespace fringolab {

// Tristimulus values under daylight, scaled so that the illuminant itself
// (a reflectance of 1 at every wavelength) has Y = 1.
struct Xyz {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The colours of a thin film in white light, as sRGB.
struct FilmColours {
    Colour reflected = blackColour;
    Colour transmitted = whiteColour;

    friend bool operator==(const FilmColours&, const FilmColours&) = default;
};

// Two beams of equal strength, one shifted by half a wave: a film whose
// air-equivalent gap is `gap` nm reflects sin²(2π·gap/λ) of each wavelength
// and passes the rest. A film of index n and thickness d has the gap n·d.
double filmReflectance(double gap, double wavelength);

// The same averaged over the band of 5 nm around λ that one sample of the
// spectrum stands for: ½ (1 − cos(4π·gap/λ) · sinc(2π·gap·Δλ/λ²)). Beyond a
// few micrometres the fringes of neighbouring wavelengths fall out of step
// within a band and the average tends to ½; summing single wavelengths
// instead would alias there into false colours.
double bandReflectance(double gap, double wavelength);
// The factor sinc(2π·gap·Δλ/λ²) by which the band weakens the fringes.
double bandContrast(double gap, double wavelength);

// The film's colour under CIE daylight D65 for the CIE 1931 2° observer,
// summed over the 5 nm bands of 360–830 nm.
Xyz reflectedXyz(double gap, const ReflectionScale& contrast = stretchedContrast);
Xyz transmittedXyz(double gap, const ReflectionScale& contrast = stretchedContrast);
Xyz daylightXyz();

// The luminance Y under daylight of a film that reflects `reflectance(λ)` of
// each wavelength λ (nm): 1 for a perfect mirror.
double daylightLuminance(const std::function<double(double)>& reflectance);

// Reflectance of a film whose faces each reflect (n − 1)² / (n + 1)² when the
// light bounces between them without end (the Airy sum), at a phase of
// 2π · cycles: F sin²θ / (1 + F sin²θ), F = 4r² / (1 − r²)². Its largest
// value is F / (1 + F).
double airyReflectance(double cycles, double refractiveIndex);
double airyPeakReflectance(double refractiveIndex);

// The sRGB matrix of IEC 61966-2-1, unclipped.
LinearRgb linearRgbOfXyz(const Xyz& xyz);

// Reflected and transmitted colour of the gap, computed from the full
// spectrum, at the stretched contrast or a real film's. The interference
// colour chart and the tests use this; pictures use the tabulated form in
// film_colour_table.h.
FilmColours filmColours(double gap, const ReflectionScale& contrast = stretchedContrast);

// The colour of light of one wavelength (nm) at full strength: the observer's
// response, brought into the sRGB gamut by dropping negative channels, on one
// scale for all wavelengths so that the brightest channel of any of them is 1.
// Outside 360–830 nm it is black, and it fades toward both ends.
Colour wavelengthColour(double wavelength);

} // namespace fringolab
