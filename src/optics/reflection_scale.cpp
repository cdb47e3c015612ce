/*
 * Reduces two-beam interference to a floor and a span: index 1.5 gives amplitudes 0.2 and 0.192,
 * hence 0.000064 and 0.1536.
 */
#include "optics/reflection_scale.h"

namespace fringolab {

ReflectionScale fresnelReflection(double refractiveIndex)
{
    const double first = (refractiveIndex - 1.0) / (refractiveIndex + 1.0);
    const double second = (1.0 - first * first) * first;
    return {(first - second) * (first - second), 4.0 * first * second};
}

} // namespace fringolab
