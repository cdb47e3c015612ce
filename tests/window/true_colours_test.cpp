#include "started_window.h"

#include "optics/colour_ramp.h"
#include "optics/film_colour_function.h"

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
    window.blackAndWhiteCheckBox.userClick();
    EXPECT_EQ(window.swatchColour(), whiteColour);
    window.blackAndWhiteCheckBox.userClick();
    window.spectralColoursItem.click();
    EXPECT_EQ(window.swatchColour(), rampColour(1200));
}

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
        MainWindowModel window;
        window.startUp();
        situation.setUp(window);
        situation.redraw(window);
        const std::vector<Picture*> pictures{&window.sideView, &window.topView, &window.topViewCleanCopy, &window.soapFilmView,
                                             &window.swatchPicture};
        std::vector<Bitmap> classic;
        for (Picture* picture : pictures)
            classic.push_back(picture->snapshot());

        window.spectralColoursItem.click();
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

TEST_F(SpectralColours, ChartAndProfileCommandsAskForTheirWindows)
{
    window.colourChartItem.click();
    window.intensityProfileItem.click();
    EXPECT_EQ(window.takeRequests(), (Requests{ShowColourChart{}, ShowIntensityProfile{}}));
}

} // namespace
} // namespace fringolab
