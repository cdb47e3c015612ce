#include "started_window.h"

#include "window/intensity_profile.h"
#include "experiments/soap_film_profile.h"
#include "optics/film_colour_function.h"

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

namespace fringolab {
namespace {

using IntensityProfileOf = StartedWindow;

double sineSquared(double cycles)
{
    const double sine = std::sin(2.0 * std::numbers::pi * cycles);
    return sine * sine;
}

// Along a ruler on the wedge's top view: one sample per pixel of the ruler, the
// theory from the wedge's own gap, and in spectral colours a picture that
// shows that very intensity.
TEST_F(IntensityProfileOf, FollowsTheRulerOnTheWedgeWithTheTheoryOfEachColumn)
{
    window.spectralColoursItem.click();
    window.measureCheckBox.userClick();
    window.topView.mouseMove(100, 60);
    window.topView.mouseUp(100, 60);
    window.topView.mouseMove(300, 90);
    // Drawn again with the 1-pixel pen the ruler leaves, each pixel shows the
    // column of its own x.
    window.drawAirWedgeClicked();

    const IntensityProfile profile = intensityProfileOf(window);
    EXPECT_EQ(profile.pictureName, "basecolorim");
    EXPECT_TRUE(profile.alongRuler);
    EXPECT_EQ(profile.startX, 100);
    EXPECT_EQ(profile.startY, 60);
    EXPECT_DOUBLE_EQ(profile.millimetresPerPixel, 3.0 / 505);
    ASSERT_EQ(profile.samples.size(), 201u);

    const double wavelength = window.state.currentWavelength;
    // Glass faces of n = 1.5: r² = 0.04, F = 0.16 / 0.9216.
    const double finesse = 0.16 / 0.9216;
    for (const IntensityProfile::Sample& sample : profile.samples) {
        const int column = 100 + sample.offset - 5;
        const double cycles = 500.0 * (20.0 * column / 505) / wavelength;
        const double twoBeam = sineSquared(cycles);
        EXPECT_NEAR(sample.twoBeam, twoBeam, 1e-9) << sample.offset;
        // The multiple reflections at their real scale, whatever the contrast.
        const double airy = finesse * twoBeam / (1 + finesse * twoBeam);
        EXPECT_NEAR(sample.multipleReflections, airy, 1e-9) << sample.offset;
        EXPECT_NEAR(sample.picture, twoBeam, 0.02) << sample.offset;
    }
}

// At the realistic contrast the spectral picture and the theory show what a
// real air film between glass reflects: two beams of Fresnel's amplitudes,
// r = 0.2 and, past the first face twice, −0.96 r.
TEST_F(IntensityProfileOf, ShowsARealFilmsReflectionAtRealisticContrast)
{
    window.spectralColoursItem.click();
    window.realisticContrastItem.click();
    window.measureCheckBox.userClick();
    window.topView.mouseMove(100, 60);
    window.topView.mouseUp(100, 60);
    window.topView.mouseMove(300, 60);
    window.drawAirWedgeClicked();
    const IntensityProfile profile = intensityProfileOf(window);
    EXPECT_TRUE(profile.realisticContrast);
    EXPECT_EQ(intensityAxisTitle(profile), intensityProfileTexts.realIntensityAxis);
    const ProfileAxis airyAxis = multipleReflectionsAxis(profile);
    EXPECT_EQ(airyAxis.bottom, 0.0);
    EXPECT_EQ(airyAxis.top, intensityAxisTop);
    ASSERT_FALSE(profile.samples.empty());
    const double wavelength = window.state.currentWavelength;
    double brightest = 0.0;
    for (const IntensityProfile::Sample& sample : profile.samples) {
        const int column = 100 + sample.offset - 5;
        const double phase = 4.0 * std::numbers::pi * 500.0 * (20.0 * column / 505) / wavelength;
        const double fresnel = std::norm(0.2 - 0.96 * 0.2 * std::polar(1.0, phase));
        EXPECT_NEAR(sample.twoBeam, fresnel, 1e-9) << sample.offset;
        EXPECT_NEAR(sample.picture, fresnel, 0.005) << sample.offset;
        brightest = std::max(brightest, sample.multipleReflections);
    }
    EXPECT_NEAR(brightest, 0.148, 0.001);
}

// The classic pictures keep their stretched contrast, and so does their
// profile; beside it the multiple reflections have their real scale on an
// axis of their own, which ends where the stretched axis does.
TEST_F(IntensityProfileOf, KeepsTheClassicPicturesStretchedWithTheMultipleReflectionsOnTheirOwnAxis)
{
    window.realisticContrastItem.click();
    const IntensityProfile reflected = intensityProfileOf(window);
    EXPECT_FALSE(reflected.realisticContrast);
    EXPECT_EQ(intensityAxisTitle(reflected), intensityProfileTexts.intensityAxis);
    const double glassPeak = 0.16 / 0.9216 / (1 + 0.16 / 0.9216);
    EXPECT_EQ(multipleReflectionsAxis(reflected).bottom, 0.0);
    EXPECT_NEAR(multipleReflectionsAxis(reflected).top, intensityAxisTop * glassPeak, 1e-12);

    window.experimentNotebook.selectPage(2);
    window.transmittedRadio.select();
    const IntensityProfile transmitted = intensityProfileOf(window);
    const double soapFace = std::pow(0.33 / 2.33, 2);
    const double soapFinesse = 4 * soapFace / std::pow(1 - soapFace, 2);
    const double soapPeak = soapFinesse / (1 + soapFinesse);
    // A stretched 0 (a dark transmitted fringe) stands for 1 less the peak,
    // a stretched 1 for all the light.
    const ProfileAxis axis = multipleReflectionsAxis(transmitted);
    EXPECT_NEAR(axis.bottom, 1 - soapPeak, 1e-12);
    EXPECT_NEAR(axis.bottom + (axis.top - axis.bottom) / intensityAxisTop, 1.0, 1e-12);
    for (const IntensityProfile::Sample& sample : transmitted.samples) {
        EXPECT_GE(sample.multipleReflections, 1 - soapPeak - 1e-12) << sample.offset;
        EXPECT_LE(sample.multipleReflections, 1.0) << sample.offset;
    }
}

TEST_F(IntensityProfileOf, CrossesTheRingsThroughTheirMiddleWithoutARuler)
{
    window.experimentNotebook.selectPage(1);
    const IntensityProfile profile = intensityProfileOf(window);
    EXPECT_FALSE(profile.alongRuler);
    EXPECT_EQ(profile.startY, 66);
    // The outermost ring, drawn one pixel up and left of its box, reaches
    // x = 5 to 518 on the middle row, a row below its centre; the corners
    // outside it have no film.
    ASSERT_FALSE(profile.samples.empty());
    EXPECT_EQ(profile.samples.front().offset, 5);
    EXPECT_EQ(profile.samples.back().offset, 518);
    // Where the lens touches, the classic picture is dark and so is the theory.
    for (const IntensityProfile::Sample& sample : profile.samples) {
        if (sample.offset == 261 || sample.offset == 262) {
            EXPECT_LT(sample.twoBeam, 0.01);
            EXPECT_LT(sample.picture, 0.01);
        }
    }
}

double meanGap(const IntensityProfile& profile)
{
    double sum = 0.0;
    for (const IntensityProfile::Sample& sample : profile.samples)
        sum += std::fabs(sample.picture - sample.twoBeam);
    return sum / static_cast<double>(profile.samples.size());
}

// The theory lies on the picture's own pixels, not a pixel beside them: the
// wedge's columns drawn with a wide pen or with the 1-pixel pen a ruler
// leaves, and the rings under each lens, along the middle row and along
// rulers above and below it.
TEST_F(IntensityProfileOf, LinesUpWithThePicturesOwnPixels)
{
    struct Case {
        const char* name;
        std::function<void(MainWindowModel&)> set;
        double spectralGap; // the largest mean gap in spectral colours
    };
    const auto ruler = [](int y) {
        return [y](MainWindowModel& window) {
            window.measureCheckBox.userClick();
            window.topView.mouseMove(60, y);
            window.topView.mouseUp(60, y);
            window.topView.mouseMove(460, y);
            window.topView.mouseUp(460, y);
        };
    };
    const Case cases[] = {
        {"wedge, wide pen", [](MainWindowModel&) {}, 0.005},
        {"wedge, 1-pixel pen after a ruler",
         [&](MainWindowModel& window) {
             ruler(60)(window);
             window.drawAirWedgeClicked();
         },
         0.005},
        {"rings, parabola", [](MainWindowModel& window) { window.experimentNotebook.selectPage(1); }, 0.005},
        {"rings, circle",
         [](MainWindowModel& window) {
             window.experimentNotebook.selectPage(1);
             window.lensShapeList.userSelect(1);
         },
         0.005},
        {"rings, cone",
         [](MainWindowModel& window) {
             window.experimentNotebook.selectPage(1);
             window.lensShapeList.userSelect(2);
         },
         0.005},
        // Off the middle the rings are ellipses of whole pixels, a little off
        // true circles.
        {"rings, ruler above the middle",
         [&](MainWindowModel& window) {
             window.experimentNotebook.selectPage(1);
             ruler(40)(window);
         },
         0.06},
        {"rings, ruler below the middle",
         [&](MainWindowModel& window) {
             window.experimentNotebook.selectPage(1);
             ruler(100)(window);
         },
         0.07},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowModel fresh;
        fresh.startUp();
        fresh.spectralColoursItem.click();
        c.set(fresh);
        EXPECT_LT(meanGap(intensityProfileOf(fresh)), c.spectralGap);
    }
}

// In classic white light the theory is that of the three lines the classic
// picture mixes, each as its own channel draws it, and it follows the picture
// as closely as in one wavelength.
TEST_F(IntensityProfileOf, ClassicWhiteLightFollowsItsThreeLines)
{
    const std::pair<const char*, std::function<void(MainWindowModel&)>> cases[] = {
        {"wedge", [](MainWindowModel&) {}},
        {"parabola", [](MainWindowModel& window) { window.experimentNotebook.selectPage(1); }},
        {"cone",
         [](MainWindowModel& window) {
             window.experimentNotebook.selectPage(1);
             window.lensShapeList.userSelect(2);
         }},
        {"soap film", [](MainWindowModel& window) { window.experimentNotebook.selectPage(2); }},
    };
    for (const auto& [name, set] : cases) {
        SCOPED_TRACE(name);
        MainWindowModel fresh;
        fresh.startUp();
        set(fresh);
        fresh.whiteLightCheckBox.userClick();
        EXPECT_LT(meanGap(intensityProfileOf(fresh)), 0.03);
    }
}

TEST(AxisTickStep, RoundStepsOfOneTwoAndAHalfOrFive)
{
    const std::pair<double, double> cases[] = {
        {1.05, 0.25}, {521 * 3.0 / 505, 0.5}, {516, 100}, {290, 50}, {100, 25}, {7, 1}, {0.02, 0.005}, {0, 1},
    };
    for (const auto& [top, step] : cases)
        EXPECT_DOUBLE_EQ(axisTickStep(top), step) << top;
}

// The soap film's bands run across it: its profile runs down the middle
// column, and in transmitted daylight the theory is what the film passes.
TEST_F(IntensityProfileOf, RunsDownTheSoapFilmInTransmittedLight)
{
    window.spectralColoursItem.click();
    window.experimentNotebook.selectPage(2);
    window.transmittedRadio.select();
    window.whiteLightCheckBox.userClick();
    const IntensityProfile profile = intensityProfileOf(window);
    EXPECT_TRUE(profile.vertical);
    EXPECT_FALSE(profile.reflection);
    EXPECT_DOUBLE_EQ(profile.millimetresPerPixel, 0.0);
    EXPECT_DOUBLE_EQ(profile.refractiveIndex, 1.33);
    ASSERT_EQ(profile.samples.size(), 290u);
    const SoapFilmGeometry geometry = soapFilmGeometry(557, 301);
    for (const IntensityProfile::Sample& sample : profile.samples) {
        const int row = sample.offset - 5;
        const double thickness = filmThickness(row, window.state.drainStep, geometry);
        EXPECT_NEAR(sample.twoBeam, transmittedXyz(thickness).y, 1e-12) << row;
        EXPECT_GE(sample.multipleReflections, 0.5) << row;
        EXPECT_LE(sample.multipleReflections, 1.0) << row;
    }
}

} // namespace
} // namespace fringolab
