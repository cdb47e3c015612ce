#include "numeric/turns.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace fringolab {

namespace {

// ±1/n! for n from `highest` down by twos to `lowest`, the sign taken so that
// the series below alternate.
template <std::size_t count>
constexpr std::array<double, count> seriesCoefficients(int highest)
{
    std::array<double, count> coefficients{};
    for (std::size_t i = 0; i < count; ++i) {
        const int n = highest - 2 * static_cast<int>(i);
        double factorial = 1.0;
        for (int k = 2; k <= n; ++k)
            factorial *= k;
        coefficients[i] = ((n / 2) % 2 == 1 ? 1.0 : -1.0) / factorial;
    }
    return coefficients;
}

// sin x = x − x³ · (1/3! − x²/5! + … − x¹⁴/17!) and
// cos x = 1 − x² · (1/2! − x²/4! + … + x¹⁶/18!): on |x| ≤ π/4 the first term
// left out is below 10⁻¹⁹.
constexpr auto sinCoefficients = seriesCoefficients<8>(17); // 1/17! down to 1/3!
constexpr auto cosCoefficients = seriesCoefficients<9>(18); // 1/18! down to 1/2!

template <std::size_t count>
double series(const std::array<double, count>& coefficients, double x2)
{
    double sum = 0.0;
    for (const double coefficient : coefficients)
        sum = sum * x2 + coefficient;
    return sum;
}

double sinKernel(double x)
{
    const double x2 = x * x;
    return x - x * x2 * series(sinCoefficients, x2);
}

double cosKernel(double x)
{
    const double x2 = x * x;
    return 1.0 - x2 * series(cosCoefficients, x2);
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
