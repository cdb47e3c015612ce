#include "experiments/lens_profile.h"

#include <cmath>

namespace fringolab {

namespace {

// The circular face has a radius of 10·R + L pixels.
long double circleHeight(long double curvature, long double plateLength, long double fromContact)
{
    const long double radius = 10 * curvature + plateLength;
    return std::sqrt(radius * radius - fromContact * fromContact) - 10 * curvature - plateLength;
}

} // namespace

double lensProfileY(LensShape shape, double curvature, double plateLength, double x)
{
    const long double fromContact = plateLength / 2.0L - x;
    double y = 0.0;
    switch (shape) {
    case LensShape::Parabola:
        y = fromContact * fromContact * (-1.0L / (50.0L * curvature));
        break;
    case LensShape::Circle:
        y = circleHeight(curvature, plateLength, fromContact);
        break;
    case LensShape::Cone:
        y = std::fabs(x - plateLength / 2.0L) * (-(220.0L - curvature) / plateLength);
        break;
    }
    return y;
}

double lensStartHeight(LensShape shape, double curvature, double plateLength)
{
    const long double halfLength = plateLength / 2.0L;
    double y0 = 0.0;
    switch (shape) {
    case LensShape::Parabola:
        y0 = halfLength * halfLength * (-1.0L / (50.0L * curvature));
        break;
    case LensShape::Circle:
        y0 = circleHeight(curvature, plateLength, halfLength);
        break;
    case LensShape::Cone:
        y0 = (220.0L - curvature) * -0.5L;
        break;
    }
    return y0;
}

} // namespace fringolab
