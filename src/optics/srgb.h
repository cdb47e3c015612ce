#pragma once

#include "raster/colour.h"

namespace fringolab {

// Linear-light red, green and blue, 0 to 1 inside the sRGB gamut.
struct LinearRgb {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

// The sRGB transfer function and its inverse (IEC 61966-2-1), both on 0 to 1.
double srgbEncode(double linear);
double srgbDecode(double encoded);

// A linear channel clipped to [0, 1], encoded, and rounded to the nearest of
// 0 to 255.
int srgbByte(double linear);

// The linear value of a stored channel, 0 to 255.
double linearOfByte(int byte);

Colour colourOfLinear(const LinearRgb& rgb);

// The colour with its light scaled by `intensity` (0 to 1) in linear light,
// as a beam of that relative strength would look.
Colour scaleLight(Colour colour, double intensity);

} // namespace fringolab
