#include "experiments/newton_rings_fringes.h"

#include "platform/extended.h"

#include <cmath>

namespace fringolab {

double ringGap(LensShape shape, double curvature, double plateLength, double ring)
{
    double gap = 0.0;
    switch (shape) {
    case LensShape::Parabola: {
        const long double radius = plateLength / 2.0L - ring;
        gap = radius * radius * (1.0L / (50.0L * curvature));
        break;
    }
    case LensShape::Circle:
        gap = lensProfileY(shape, curvature, plateLength, ring);
        break;
    case LensShape::Cone:
        gap = std::fabs(ring - plateLength / 2.0L) * ((220.0L - curvature) * -0.035L / (plateLength / 2.0L + 1));
        break;
    }
    return gap;
}

int ringLevelAtSlider(double gap, int sliderPosition, int sliderMaximum)
{
    return phaseLevel(twoPi * gap / (static_cast<long double>(5 * (sliderPosition + 100)) / sliderMaximum));
}

int ringLevelInChannel(double gap, double wavelength, int sliderMaximum)
{
    return phaseLevel(twoPi * gap / ((wavelength + 100.0L) * 5 / sliderMaximum));
}

int coneRingLevel(double gap, double wavelength)
{
    const double cycles = 1000.0L * gap / wavelength;
    return cycleLevel(cycles);
}

TColor ringColour(LensShape shape, const RingLight& ringLight, double gap)
{
    if (shape == LensShape::Cone) {
        const auto levelAt = [&](double wavelength) { return coneRingLevel(gap, wavelength); };
        return fringeColour(ringLight.light, [&] { return levelAt(ringLight.light.currentWavelength); }, levelAt);
    }
    return fringeColour(
        ringLight.light, [&] { return ringLevelAtSlider(gap, ringLight.sliderPosition, ringLight.sliderMaximum); },
        [&](double wavelength) { return ringLevelInChannel(gap, wavelength, ringLight.sliderMaximum); });
}

Rect ringBox(const ExperimentGeometry& geometry, int pictureHeight, double ring)
{
    const int inset = truncToward0(ring);
    const int middleY = pictureHeight / 2;
    const int halfLength = geometry.plateLength / 2;
    return {geometry.originX + inset, middleY - halfLength + inset, geometry.originX + geometry.plateLength - inset,
            middleY + halfLength - inset};
}

} // namespace fringolab
