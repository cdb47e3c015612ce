#include "numeric/turns.h"

#include <cmath>
#include <numbers>

namespace fringolab {

namespace {

constexpr double inverseFactorial(int n)
{
    double factorial = 1.0;
    for (int k = 2; k <= n; ++k)
        factorial *= k;
    return 1.0 / factorial;
}

// sin x = x − x³ · (1/3! − x²/5! + … − x¹⁴/17!) and
// cos x = 1 − x² · (1/2! − x²/4! + … + x¹⁶/18!): on |x| ≤ π/4 the first term
// left out is below 10⁻¹⁹.
double sinKernel(double x)
{
    const double x2 = x * x;
    double sum = 0.0;
    for (int n = 17; n >= 3; n -= 2)
        sum = sum * x2 + (n % 4 == 3 ? inverseFactorial(n) : -inverseFactorial(n));
    return x - x * x2 * sum;
}

double cosKernel(double x)
{
    const double x2 = x * x;
    double sum = 0.0;
    for (int n = 18; n >= 2; n -= 2)
        sum = sum * x2 + (n % 4 == 2 ? inverseFactorial(n) : -inverseFactorial(n));
    return 1.0 - x2 * sum;
}

struct Reduced {
    double angle;  // radians, |angle| ≤ π/4
    int quarter;   // 0 to 3
};

Reduced reduce(double turns)
{
    const double quarters = std::nearbyint(4.0 * turns);
    // Exact: within an eighth of a turn, both numbers lie within a factor of
    // two of each other, or the quarter is 0.
    const double rest = turns - 0.25 * quarters;
    double quarter = std::fmod(quarters, 4.0);
    if (quarter < 0.0)
        quarter += 4.0;
    return {2.0 * std::numbers::pi * rest, static_cast<int>(quarter)};
}

// sin(angle + quarter · π/2).
double sineAfterQuarters(double angle, int quarter)
{
    switch (quarter) {
    case 0:
        return sinKernel(angle);
    case 1:
        return cosKernel(angle);
    case 2:
        return -sinKernel(angle);
    default:
        return -cosKernel(angle);
    }
}

} // namespace

double sinTurns(double turns)
{
    if (!std::isfinite(turns))
        return std::nan("");
    const Reduced r = reduce(turns);
    return sineAfterQuarters(r.angle, r.quarter);
}

// cos x = sin(x + π/2).
double cosTurns(double turns)
{
    if (!std::isfinite(turns))
        return std::nan("");
    const Reduced r = reduce(turns);
    return sineAfterQuarters(r.angle, (r.quarter + 1) % 4);
}

} // namespace fringolab
