#pragma once

#include <optional>
#include <span>

namespace fringolab {

// A measured point: y read at x, with the standard uncertainty of the reading.
struct FitPoint {
    double x = 0.0;
    double y = 0.0;
    double uncertainty = 0.0; // of y
};

// The straight line y = intercept + slope · x through measured points, by
// ordinary least squares, with the standard uncertainty of its slope.
//
// That uncertainty has two estimates. One comes from how far the points
// scatter about the line, s / √Σ(x − x̄)² with s² = Σ residual² / (n − 2); it
// needs three points or more. The other carries each reading's own
// uncertainty through the slope's formula: √Σ((x − x̄) u / Σ(x − x̄)²)². Both
// estimate the effect of the same reading errors, so the larger is given: a
// line that fits better than the readings can be read is no more certain.
struct LineFit {
    double slope = 0.0;
    double intercept = 0.0;
    double slopeUncertainty = 0.0;
    double scatterUncertainty = 0.0; // 0 with only two points
    double readingUncertainty = 0.0;
};

// Nothing unless at least two points lie at different x.
std::optional<LineFit> fitLine(std::span<const FitPoint> points);

} // namespace fringolab
