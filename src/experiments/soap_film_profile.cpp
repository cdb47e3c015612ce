#include "experiments/soap_film_profile.h"

#include "numeric/extended.h"

#include <cmath>

namespace fringolab {

namespace {

// The e-folding length of the thickness profile, in rows: 287.5 for a fresh
// film on a 301-pixel picture, 40 for a drained one, so the top thins fastest.
Extended drainLength(int drainCounter, int halfHeight)
{
    return (10 * drainCounter + halfHeight) / Extended(4);
}

// With a drain counter of 1 or more the exponent of every step up to the last
// stays below 4, where the double exponential of the rounded exponent, times
// 25, is within 1e-11 of the extended product.
constexpr double quickOffsetMargin = 1e-9;

} // namespace

SoapFilmGeometry soapFilmGeometry(int width, int height)
{
    const int halfHeight = height / 2;
    const int radius = halfHeight - 5;
    return {width / 2, halfHeight, radius, 2 * radius};
}

SoapFilmRow filmRow(int i, const SoapFilmGeometry& geometry)
{
    // The radicand is formed in integers, where it is exact.
    const int fromMiddle = geometry.radius - i;
    const int radicand = geometry.radius * geometry.radius - fromMiddle * fromMiddle;
    const int halfWidth = truncToward0(extended::sqrt(radicand));
    return {i + 5, geometry.centreX - halfWidth, geometry.centreX + halfWidth};
}

double filmThickness(int i, int drainCounter, const SoapFilmGeometry& geometry)
{
    const Extended length = drainLength(drainCounter, geometry.halfHeight);
    const double thickness = static_cast<double>(Extended(5000) * extended::exp((i - geometry.rowCount + 10) / length));
    return thickness;
}

SoapCrossSectionGeometry soapCrossSectionGeometry(int width, int height)
{
    const int halfHeight = height / 2;
    return {width / 2, halfHeight, 2 * halfHeight - 10};
}

int crossSectionOffset(int j, int drainCounter, const SoapCrossSectionGeometry& geometry)
{
    const Extended length = drainLength(drainCounter, geometry.halfHeight);
    const Extended exponent = (j - geometry.lastStep + 10) / length;
    // The offset is the extended product truncated at once; a double in between
    // could round it up to the next integer. Only the integer part matters,
    // though, and the double exponential is several times faster: it decides
    // whenever the product is not within a hair of an integer.
    const double quickProduct = 25.0 * std::exp(static_cast<double>(exponent));
    if (const std::optional<int> whole = truncWhenClear(quickProduct, quickOffsetMargin))
        return *whole + 2;
    return truncToward0(Extended(25) * extended::exp(exponent)) + 2;
}

} // namespace fringolab
