/*
 * Leads from a ring's distance to its gap, level and colour, and gives the box that bounds the
 * ring. ringColour expects the gap from ringGap for the same shape, since the cone's gap is on a
 * scale of its own. It picks the level formula by shape and by whether the light is white.
 */
#include "experiments/newton_rings_fringes.h"

#include "numeric/extended.h"

namespace fringolab {

namespace {

// 0.035 to the extended significand.
constexpr Extended point035 = 0x8.f5c28f5c28f5c29p-8_ext;

} // namespace

double ringGap(LensShape shape, double curvature, double plateLength, double ring)
{
    double gap = 0.0;
    switch (shape) {
    case LensShape::Parabola: {
        const Extended radius = plateLength / Extended(2) - ring;
        gap = static_cast<double>(radius * radius * (Extended(1) / (Extended(50) * curvature)));
        break;
    }
    case LensShape::Circle:
        // Zero or negative, as in the side view, whereas the parabola's gap above is positive for
        // a positive curvature.
        gap = lensProfileY(shape, curvature, plateLength, ring);
        break;
    case LensShape::Cone:
        // The added 1 keeps the divisor from being zero for a plate of length 0. With R = 20 and L
        // = 515, ring 0 gives 257.5 · −7 / 258.5, about −6.97.
        gap = static_cast<double>(extended::abs(ring - plateLength / Extended(2)) *
                                  ((Extended(220) - curvature) * -point035 / (plateLength / Extended(2) + 1)));
        break;
    }
    return gap;
}

int ringLevelAtSlider(double gap, int sliderPosition, int sliderMaximum)
{
    return phaseLevel(twoPi * gap / (Extended(5 * (sliderPosition + 100)) / sliderMaximum));
}

int ringLevelInChannel(double gap, double wavelength, int sliderMaximum)
{
    // The wavelength stands where ringLevelAtSlider has the slider position: 400 with a maximum of
    // 500 makes the divisor 5 in both.
    return phaseLevel(twoPi * gap / ((wavelength + Extended(100)) * 5 / sliderMaximum));
}

int coneRingLevel(double gap, double wavelength)
{
    const double cycles = static_cast<double>(Extended(1000) * gap / wavelength);
    return cycleLevel(cycles);
}

Colour ringColour(LensShape shape, const RingLight& ringLight, double gap)
{
    // In monochromatic light the cone follows the current wavelength; the other shapes follow the
    // slider.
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
    // Halving drops the odd pixel: a plate of 515 with inset 10 gives a box 495 wide but 494 high.
    const int halfLength = geometry.plateLength / 2;
    return {geometry.originX + inset, middleY - halfLength + inset, geometry.originX + geometry.plateLength - inset,
            middleY + halfLength - inset};
}

} // namespace fringolab
