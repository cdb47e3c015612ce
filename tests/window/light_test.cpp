#include "started_window.h"

#include "optics/colour_ramp.h"
#include "optics/wavelength.h"

namespace fringolab {
namespace {

using LightColour = StartedWindow;

// The renderers read the colour from the swatch's canvas; the picture itself
// is filled with it too.
TEST_F(LightColour, FillsTheWholeSwatchWithTheRampColour)
{
    for (int position : {1, 700, 1300}) {
        SCOPED_TRACE(position);
        form.wlsb.setPosition(position);
        EXPECT_EQ(form.colourim.snapshot(), Bitmap(121, 17, rampColour(position)));
        EXPECT_EQ(form.colourim.canvas().pen.colour, rampColour(position));
    }
}

using BlackAndWhite = StartedWindow;

TEST_F(BlackAndWhite, MakesTheSwatchWhiteAndBackWithoutMovingTheSlider)
{
    for (int position : {0, 600, 1536}) {
        SCOPED_TRACE(position);
        form.wlsb.setPosition(position);
        form.bwcb.userClick();
        EXPECT_EQ(form.swatchColour(), clWhite);
        EXPECT_EQ(form.colourim.canvas().pen.colour, clWhite);
        EXPECT_EQ(form.wlsb.position(), position);
        EXPECT_EQ(form.Wavelengthlb.caption, wavelengthCaption(wavelengthAtPosition(position)));

        form.bwcb.userClick();
        EXPECT_EQ(form.swatchColour(), rampColour(position));
        EXPECT_EQ(form.colourim.canvas().pen.colour, rampColour(position));
        EXPECT_EQ(form.wlsb.position(), position);
    }
}

TEST_F(BlackAndWhite, KeepsTheSwatchWhileTheSliderMoves)
{
    form.bwcb.userClick();
    form.wlsb.setPosition(1000);
    EXPECT_EQ(form.swatchColour(), clWhite);
    EXPECT_EQ(form.Wavelengthlb.caption, "Wavelength= 557 nm");
    EXPECT_EQ(form.state.currentWavelength, wavelengthAtPosition(1000));
}

using WhiteLight = StartedWindow;

TEST_F(WhiteLight, HidesTheMonochromaticControlsAndClearsBlackAndWhite)
{
    form.wlsb.setPosition(1200);
    form.bwcb.userClick();

    form.wcb.userClick();
    EXPECT_FALSE(form.wlsb.visible);
    EXPECT_FALSE(form.Wavelengthlb.visible);
    EXPECT_FALSE(form.bwcb.visible);
    EXPECT_FALSE(form.bwcb.checked());
    // The light colour is left as it is; the renderers stop using it.
    EXPECT_EQ(form.swatchColour(), rampColour(1200));
    EXPECT_EQ(form.state.currentWavelength, wavelengthAtPosition(1200));

    form.wcb.userClick();
    EXPECT_TRUE(form.wlsb.visible);
    EXPECT_TRUE(form.Wavelengthlb.visible);
    EXPECT_TRUE(form.bwcb.visible);
    EXPECT_FALSE(form.bwcb.checked());
    EXPECT_EQ(form.wlsb.position(), 1200);
    EXPECT_EQ(form.Wavelengthlb.caption, "Wavelength= 609 nm");
}

} // namespace
} // namespace fringolab
