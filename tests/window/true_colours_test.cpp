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
    EXPECT_TRUE(form.SpectralColours1.checkable);
    EXPECT_FALSE(form.SpectralColours1.checked);
    EXPECT_EQ(form.SpectralColours1.parent, &form.View1);
    EXPECT_EQ(form.View1.parent, &form.MainMenu1);
}

TEST_F(SpectralColours, GiveTheSwatchTheWavelengthsOwnColourAndWhiteInBlackAndWhite)
{
    form.SpectralColours1.click();
    EXPECT_TRUE(form.SpectralColours1.checked);
    EXPECT_EQ(form.swatchColour(), wavelengthColour(form.state.currentWavelength));
    form.wlsb.setPosition(1200);
    EXPECT_EQ(form.swatchColour(), wavelengthColour(form.state.currentWavelength));
    EXPECT_EQ(form.colourim.canvas().pen.colour, form.swatchColour());
    form.bwcb.userClick();
    EXPECT_EQ(form.swatchColour(), clWhite);
    form.bwcb.userClick();
    form.SpectralColours1.click();
    EXPECT_EQ(form.swatchColour(), rampColour(1200));
}

struct Situation {
    const char* name;
    std::function<void(Twedgefrm&)> setUp;
    std::function<void(Twedgefrm&)> redraw;
};

// Every picture is the classic one again once the mode is off. The top view's
// clearing outline takes the pen the last drawing left, as it always does, so
// the comparison is made after one more classic drawing.
TEST_F(SpectralColours, SwitchedOffAgainGiveTheClassicPicturesPixelForPixel)
{
    const std::vector<Situation> situations{
        {"wedge", [](Twedgefrm&) {}, [](Twedgefrm& f) { f.wedgebtClick(); }},
        {"wedge in white light", [](Twedgefrm& f) { f.wcb.userClick(); }, [](Twedgefrm& f) { f.wedgebtClick(); }},
        {"cone rings in black and white",
         [](Twedgefrm& f) {
             f.typenb.selectPage(1);
             f.curvecb.userSelect(2);
             f.bwcb.userClick();
         },
         [](Twedgefrm& f) { f.newtonbtClick(); }},
        {"soap film transmitted in white light",
         [](Twedgefrm& f) {
             f.typenb.selectPage(2);
             f.refractrb.select();
             f.wcb.userClick();
         },
         [](Twedgefrm& f) { f.soapbtClick(); }},
    };
    for (const Situation& situation : situations) {
        SCOPED_TRACE(situation.name);
        Twedgefrm window;
        window.FormCreate();
        situation.setUp(window);
        situation.redraw(window);
        const std::vector<Picture*> pictures{&window.csim, &window.basecolorim, &window.buim, &window.soapbdim,
                                             &window.colourim};
        std::vector<Bitmap> classic;
        for (Picture* picture : pictures)
            classic.push_back(picture->snapshot());

        window.SpectralColours1.click();
        bool changed = false;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            changed = changed || pictures[i]->snapshot() != classic[i];
        EXPECT_TRUE(changed);

        window.SpectralColours1.click();
        situation.redraw(window);
        for (std::size_t i = 0; i < pictures.size(); ++i)
            EXPECT_EQ(pictures[i]->snapshot(), classic[i]) << pictures[i]->name();
    }
}

TEST_F(SpectralColours, ChartAndProfileCommandsAskForTheirWindows)
{
    form.ColourChart1.click();
    form.IntensityProfile1.click();
    const PlatformRequests requests = form.takeRequests();
    EXPECT_TRUE(requests.showColourChart);
    EXPECT_TRUE(requests.showIntensityProfile);
}

} // namespace
} // namespace fringolab
