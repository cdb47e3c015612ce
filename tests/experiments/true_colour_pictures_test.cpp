#include "experiments/air_wedge_fringes.h"
#include "experiments/air_wedge_render.h"
#include "experiments/newton_rings_render.h"
#include "experiments/soap_film_profile.h"
#include "experiments/soap_film_render.h"
#include "experiments/true_colour_fringes.h"
#include "optics/film_colour_function.h"

#include "experiments/experiment_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace fringolab {
namespace {

int channelDistance(Colour a, Colour b)
{
    int distance = 0;
    for (int shift : {0, 8, 16})
        distance = std::max(distance, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                               static_cast<int>((b >> shift) & 0xFF)));
    return distance;
}

AirWedgeInputs spectralWedge(bool whiteLight)
{
    AirWedgeInputs inputs;
    inputs.materialIndex = 1;
    inputs.thicknessTable = {500.0, 1135.0, 835.0};
    inputs.light = {whiteLight, wavelengthColour(530.0), 530.0, {670.0, 535.0, 340.0}};
    inputs.geometry = {5, 108, 515, 10};
    inputs.spectral = true;
    return inputs;
}

// With a 1-pixel pen each column shows exactly its own line: the colour of the
// gap under it, in white light from the full spectrum (one step of tolerance
// for the table) and in one wavelength as that light at strength sin²θ.
TEST(SpectralWedge, ColoursEachColumnByTheGapUnderIt)
{
    for (bool whiteLight : {true, false}) {
        SCOPED_TRACE(whiteLight ? "white light" : "530 nm");
        ExperimentPictures canvases;
        canvases.topView.pen.width = 1;
        const AirWedgeInputs inputs = spectralWedge(whiteLight);
        renderAirWedge(inputs, canvases);
        for (int column = 0; column <= 515; ++column) {
            const double gap = 1135.0 * wedgeGapRatio(column, 515);
            const double sine = std::sin(2.0 * std::numbers::pi * gap / 530.0);
            const Colour expected =
                whiteLight ? filmColours(gap).reflected : scaleLight(wavelengthColour(530.0), sine * sine);
            ASSERT_LE(channelDistance(canvases.topView.bitmap().pixel(5 + column, 60), expected), 1)
                << "column " << column;
        }
        EXPECT_EQ(canvases.topView.bitmap().pixel(5, 60), blackColour);
        EXPECT_EQ(canvases.topViewCleanCopy.bitmap(), canvases.topView.bitmap());
    }
}

// A render leaves its last pen on the fringe picture, and the next render's
// frame is drawn with it. Under spectral colours that pen stays the classic
// one, so the classic picture after switching them off is the one that two
// classic renders in a row give.
TEST(SpectralWedge, LeavesTheClassicPenForTheNextPicture)
{
    for (bool whiteLight : {true, false}) {
        SCOPED_TRACE(whiteLight ? "white light" : "530 nm");
        AirWedgeInputs inputs = spectralWedge(whiteLight);
        ExperimentPictures classicTwice;
        ExperimentPictures switchedOff;
        for (bool spectral : {false, false}) {
            inputs.spectral = spectral;
            renderAirWedge(inputs, classicTwice);
        }
        for (bool spectral : {false, true, false}) {
            inputs.spectral = spectral;
            renderAirWedge(inputs, switchedOff);
        }
        EXPECT_EQ(switchedOff.topView.bitmap(), classicTwice.topView.bitmap());
        EXPECT_EQ(switchedOff.topView.pen.colour, classicTwice.topView.pen.colour);
    }
}

TEST(SpectralRings, UseTheirGapInNanometres)
{
    struct Case {
        LensShape shape;
        double gap;     // pixels of drop, as the classic rings reckon it
        double nanometres;
    };
    // The parabola and circle match the classic ring count at 452.92 nm:
    // 2.2786 pixels per wavelength there.
    const Case cases[] = {{LensShape::Cone, -0.0122, 12.2},
                          {LensShape::Cone, 0.5, 500.0},
                          {LensShape::Parabola, 5.0 * 700 / 1536, 452.916666},
                          {LensShape::Circle, -5.0 * 700 / 1536, 452.916666}};
    for (const Case& c : cases)
        EXPECT_NEAR(ringGapNanometres(c.shape, c.gap), c.nanometres, 1e-4);
}

// The rings share the wedge's path; the middle of the picture, where the
// lens touches the plate, is black in reflected white light.
TEST(SpectralRings, AreBlackWhereTheLensTouchesAndColouredAround)
{
    ExperimentPictures canvases;
    NewtonRingsInputs inputs;
    inputs.light.light.whiteLight = true;
    inputs.geometry = {5, 108, 515, 10};
    inputs.spectral = true;
    renderNewtonRings(inputs, canvases);
    const Bitmap& rings = canvases.topView.bitmap();
    EXPECT_EQ(rings.pixel(262, 66), blackColour);
    // A few rings out the colours are vivid, far out they have washed to grey.
    const Colour near = rings.pixel(262 - 40, 66);
    const Colour far = rings.pixel(20, 66);
    EXPECT_GT(channelDistance(near, packColour(188, 188, 188)), 40);
    EXPECT_LE(channelDistance(far, packColour(188, 188, 188)), 12);
}

// Reflection and transmission share out the light: with the thickness taken as
// the optical gap, each row is the full spectrum's colour of that gap.
TEST(SpectralSoapFilm, ColoursEachRowByItsThicknessInBothLights)
{
    const SoapFilmGeometry geometry = soapFilmGeometry(557, 301);
    for (bool reflection : {true, false}) {
        for (bool whiteLight : {true, false}) {
            SCOPED_TRACE(std::string(reflection ? "reflection" : "transmission") + (whiteLight ? ", white" : ", 600 nm"));
            Canvas film(557, 301);
            Canvas cross(95, 301);
            SoapFilmInputs inputs;
            inputs.drainCounter = 10;
            inputs.light = {whiteLight, reflection, 600.0, {670.0, 535.0, 340.0}, wavelengthColour(600.0)};
            inputs.spectral = true;
            renderSoapFilm(inputs, 557, 301, film, cross);
            for (int i = 20; i <= 280; i += 13) {
                const double thickness = filmThickness(i, 10, geometry);
                const FilmColours colours = filmColours(thickness);
                const double sine = std::sin(2.0 * std::numbers::pi * thickness / 600.0);
                const double reflectance = sine * sine;
                const Colour expected =
                    whiteLight ? (reflection ? colours.reflected : colours.transmitted)
                               : scaleLight(wavelengthColour(600.0), reflection ? reflectance : 1.0 - reflectance);
                EXPECT_LE(channelDistance(film.bitmap().pixel(278, i + 5), expected), 1) << "row " << i;
            }
        }
    }
}

} // namespace
} // namespace fringolab
