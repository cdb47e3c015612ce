/*
 * Gives the height of the lens face for three shapes, at a chosen point or at the left end. Both
 * functions share the circle's formula but write out the parabola and the cone separately. They
 * work in extended precision and round to double once, at the end; a value outside the enum yields
 * 0.
 */
#include "experiments/lens_profile.h"

#include "numeric/extended.h"

namespace fringolab {

namespace {

// The circular face has a radius of 10·R + L pixels.
Extended circleHeight(Extended curvature, Extended plateLength, Extended fromContact)
{
    const Extended radius = 10 * curvature + plateLength;
    // Zero at the contact point, where the root equals the radius, and negative to either side.
    return extended::sqrt(radius * radius - fromContact * fromContact) - 10 * curvature - plateLength;
}

} // namespace

double lensProfileY(LensShape shape, double curvature, double plateLength, double x)
{
    const Extended fromContact = plateLength / Extended(2) - x;
    double y = 0.0;
    switch (shape) {
    case LensShape::Parabola:
        y = static_cast<double>(fromContact * fromContact * (Extended(-1) / (Extended(50) * curvature)));
        break;
    case LensShape::Circle:
        y = static_cast<double>(circleHeight(curvature, plateLength, fromContact));
        break;
    case LensShape::Cone:
        y = static_cast<double>(extended::abs(x - plateLength / Extended(2)) *
                                (-(Extended(220) - curvature) / plateLength));
        break;
    }
    return y;
}

double lensStartHeight(LensShape shape, double curvature, double plateLength)
{
    const Extended halfLength = plateLength / Extended(2);
    double y0 = 0.0;
    switch (shape) {
    case LensShape::Parabola:
        y0 = static_cast<double>(halfLength * halfLength * (Extended(-1) / (Extended(50) * curvature)));
        break;
    case LensShape::Circle:
        y0 = static_cast<double>(circleHeight(curvature, plateLength, halfLength));
        break;
    case LensShape::Cone:
        // lensProfileY at 0 has L/2 · −(220 − R) / L, where the length cancels: −100 for R = 20 in
        // both.
        y0 = static_cast<double>((Extended(220) - curvature) * Extended(-0.5));
        break;
    }
    return y0;
}

} // namespace fringolab
