/*
 * Checks the two view commands that change how colours are worked out, spectral colours and
 * realistic contrast, and the two that ask for a chart or profile window. Clicking a mode command
 * toggles it and redraws at once in spectral pictures, so a snapshot taken right after the click
 * shows the new mode. The contrast setting acts on spectral pictures and leaves the classic wedge
 * picture as it was. The order of the clicks therefore decides which modes a snapshot shows.
 */
#include "started_window.h"

#include "optics/colour_ramp.h"
#include "optics/film_colour_function.h"
#include "optics/srgb.h"

#include <functional>
#include <string>
#include <vector>

namespace fringolab {
namespace {

using SpectralColours = StartedWindow;

TEST_F(SpectralColours, StartOffAsACheckableViewCommand)
{
    EXPECT_TRUE(window.spectralColoursItem.checkable);
    EXPECT_FALSE(window.spectralColoursItem.checked);
    EXPECT_EQ(window.spectralColoursItem.parent, &window.viewMenu);
    EXPECT_EQ(window.viewMenu.parent, &window.mainMenu);
}

TEST_F(SpectralColours, GiveTheSwatchTheWavelengthsOwnColourAndWhiteInBlackAndWhite)
{
    window.spectralColoursItem.click();
    EXPECT_TRUE(window.spectralColoursItem.checked);
    EXPECT_EQ(window.swatchColour(), wavelengthColour(window.state.currentWavelength));
    window.wavelengthSlider.setPosition(1200);
    EXPECT_EQ(window.swatchColour(), wavelengthColour(window.state.currentWavelength));
    EXPECT_EQ(window.swatchPicture.canvas().pen.colour, window.swatchColour());
    // Black and white takes precedence over the spectral colour.
    window.blackAndWhiteCheckBox.userClick();
    EXPECT_EQ(window.swatchColour(), whiteColour);
    window.blackAndWhiteCheckBox.userClick();
    window.spectralColoursItem.click();
    // With both modes off the colour comes from the slider position, 1200, and not from the
    // wavelength.
    EXPECT_EQ(window.swatchColour(), rampColour(1200));
}

// One starting point for the comparison: setUp chooses page and options, redraw repeats the
// drawing that belongs to them.
struct Situation {
    const char* name;
    std::function<void(MainWindowModel&)> setUp;
    std::function<void(MainWindowModel&)> redraw;
};

// Every picture is the classic one again once the mode is off. The top view's
// clearing outline takes the pen the last drawing left, as it always does, so
// the comparison is made after one more classic drawing.
TEST_F(SpectralColours, SwitchedOffAgainGiveTheClassicPicturesPixelForPixel)
{
    const std::vector<Situation> situations{
        {"wedge", [](MainWindowModel&) {}, [](MainWindowModel& f) { f.drawAirWedgeClicked(); }},
        {"wedge in white light", [](MainWindowModel& f) { f.whiteLightCheckBox.userClick(); }, [](MainWindowModel& f) { f.drawAirWedgeClicked(); }},
        {"cone rings in black and white",
         [](MainWindowModel& f) {
             f.experimentNotebook.selectPage(1);
             f.lensShapeList.userSelect(2);
             f.blackAndWhiteCheckBox.userClick();
         },
         [](MainWindowModel& f) { f.drawNewtonRingsClicked(); }},
        {"soap film transmitted in white light",
         [](MainWindowModel& f) {
             f.experimentNotebook.selectPage(2);
             f.transmittedRadio.select();
             f.whiteLightCheckBox.userClick();
         },
         [](MainWindowModel& f) { f.drawSoapFilmClicked(); }},
    };
    for (const Situation& situation : situations) {
        SCOPED_TRACE(situation.name);
        // Hides the fixture's window, so that no options carry over from one situation to the
        // next.
        MainWindowModel window;
        window.startUp();
        situation.setUp(window);
        // This drawing and the one before the last comparison both follow a classic drawing, so
        // their outlines can match.
        situation.redraw(window);
        const std::vector<Picture*> pictures{&window.sideView, &window.topView, &window.topViewCleanCopy, &window.soapFilmView,
                                             &window.swatchPicture};
        std::vector<Bitmap> classic;
        for (Picture* picture : pictures)
            classic.push_back(picture->snapshot());

        window.spectralColoursItem.click();
        // Without a visible change in between, the equality checks at the end would hold even for
        // a command that does nothing.
        bool changed = false;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            changed = changed || pictures[i]->snapshot() != classic[i];
        EXPECT_TRUE(changed);

        window.spectralColoursItem.click();
        situation.redraw(window);
        for (std::size_t i = 0; i < pictures.size(); ++i)
            EXPECT_EQ(pictures[i]->snapshot(), classic[i]) << pictures[i]->name();
    }
}

using RealisticContrast = StartedWindow;

TEST_F(RealisticContrast, StartsOffAsACheckableViewCommand)
{
    EXPECT_TRUE(window.realisticContrastItem.checkable);
    EXPECT_FALSE(window.realisticContrastItem.checked);
    EXPECT_EQ(window.realisticContrastItem.parent, &window.viewMenu);
    EXPECT_EQ(window.reflectionScale(glassIndex), stretchedContrast);
    window.realisticContrastItem.click();
    EXPECT_EQ(window.reflectionScale(glassIndex), fresnelReflection(glassIndex));
}

// The light's share that a pixel shows, in linear light.
double luminance(Colour colour)
{
    // Red is the lowest byte and blue the third, so 0xA8FF00 has no red, full green and 168 of
    // blue. The weights add up to 1, which makes white 1 and black 0.
    return 0.2126 * linearOfByte(colour & 0xFF) + 0.7152 * linearOfByte((colour >> 8) & 0xFF) +
           0.0722 * linearOfByte((colour >> 16) & 0xFF);
}

// A real film reflects at most about 15 % of daylight (glass) or 8 % (soap)
// and passes the rest, so its spectral pictures are dim in reflection and
// nearly white in transmission. The classic pictures do not change.
TEST_F(RealisticContrast, DimsTheSpectralPicturesAsARealFilmDoesAndLeavesTheClassicOnes)
{
    window.whiteLightCheckBox.userClick();
    window.drawAirWedgeClicked();
    const Bitmap classicTopView = window.topView.snapshot();
    window.realisticContrastItem.click();
    window.drawAirWedgeClicked();
    EXPECT_EQ(window.topView.snapshot(), classicTopView);
    // Off again, so that the first spectral snapshot is the stretched one.
    window.realisticContrastItem.click();

    window.spectralColoursItem.click();
    const Bitmap stretched = window.topViewCleanCopy.snapshot();
    window.realisticContrastItem.click();
    const Bitmap realistic = window.topViewCleanCopy.snapshot();
    window.realisticContrastItem.click();
    EXPECT_EQ(window.topViewCleanCopy.snapshot(), stretched);
    // Stays on from here; the soap film below needs it together with white light and spectral
    // colours.
    window.realisticContrastItem.click();
    const int row = realistic.height() / 2;
    double brightest = 0.0;
    // With the start-up geometry, origin 5 and length 515, this covers columns 5 to 518 of the
    // middle row.
    for (int x = window.state.originX; x <= window.state.originX + window.state.plateLength - 2; ++x)
        brightest = std::max(brightest, luminance(realistic.pixel(x, row)));
    // The lower limit rules out a black picture; the upper one lies just above the 15 % of glass.
    EXPECT_GT(brightest, 0.1);
    EXPECT_LT(brightest, 0.16);

    window.experimentNotebook.selectPage(2);
    window.transmittedRadio.select();
    const Bitmap film = window.soapFilmView.snapshot();
    const int column = film.width() / 2;
    // Ten rows at either end are left out. The limit of 0.9 leaves a little room, as a film that
    // reflects at most 8 % passes at least 92 %.
    for (int y = 10; y < film.height() - 10; ++y)
        EXPECT_GT(luminance(film.pixel(column, y)), 0.9) << y;
}

TEST_F(SpectralColours, ChartAndProfileCommandsAskForTheirWindows)
{
    window.colourChartItem.click();
    window.intensityProfileItem.click();
    // Both requests come back together, in the order of the clicks.
    EXPECT_EQ(window.takeRequests(), (Requests{ShowColourChart{}, ShowIntensityProfile{}}));
}

} // namespace
} // namespace fringolab
