/*
 * Fits a line by least squares, first finding the means, then the sums about them, then the
 * residuals that give the slope's uncertainty.
 */
#include "measure/line_fit.h"

#include <algorithm>
#include <cmath>

namespace fringolab {

std::optional<LineFit> fitLine(std::span<const FitPoint> points)
{
    const auto count = static_cast<double>(points.size());
    if (points.size() < 2)
        return std::nullopt;
    double meanX = 0.0;
    double meanY = 0.0;
    for (const FitPoint& point : points) {
        meanX += point.x / count;
        meanY += point.y / count;
    }
    double sxx = 0.0;
    double sxy = 0.0;
    for (const FitPoint& point : points) {
        sxx += (point.x - meanX) * (point.x - meanX);
        sxy += (point.x - meanX) * (point.y - meanY);
    }
    // Zero when all points share one x, where the slope would be a division by zero; the negated
    // test also stops NaN.
    if (!(sxx > 0.0))
        return std::nullopt;

    LineFit fit;
    fit.slope = sxy / sxx;
    fit.intercept = meanY - fit.slope * meanX;
    double squaredResiduals = 0.0;
    double readingVariance = 0.0;
    for (const FitPoint& point : points) {
        const double residual = point.y - (fit.intercept + fit.slope * point.x);
        squaredResiduals += residual * residual;
        // For x = 1, 2, 3 with u = 0.1, sxx is 2 and the shares are -0.05, 0 and 0.05, giving
        // about 0.071.
        const double share = (point.x - meanX) / sxx * point.uncertainty;
        readingVariance += share * share;
    }
    // Two points leave no residual freedom, and n - 2 would divide by zero.
    if (points.size() > 2)
        fit.scatterUncertainty = std::sqrt(squaredResiduals / (count - 2.0) / sxx);
    fit.readingUncertainty = std::sqrt(readingVariance);
    fit.slopeUncertainty = std::max(fit.scatterUncertainty, fit.readingUncertainty);
    return fit;
}

} // namespace fringolab
