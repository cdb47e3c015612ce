/*
 * Drives a started window's light controls and checks what they leave on the swatch, its canvas
 * pen, the wavelength label and the shared state. The slider picks a ramp colour, black and white
 * overrides it with white without touching the wavelength, and white light hides these controls.
 * Each test steps one window through a sequence, so an expectation depends on the clicks before
 * it.
 */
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
        window.wavelengthSlider.setPosition(position);
        EXPECT_EQ(window.swatchPicture.snapshot(), Bitmap(121, 17, rampColour(position)));
        EXPECT_EQ(window.swatchPicture.canvas().pen.colour, rampColour(position));
    }
}

using BlackAndWhite = StartedWindow;

TEST_F(BlackAndWhite, MakesTheSwatchWhiteAndBackWithoutMovingTheSlider)
{
    // 0 and 1536 are the two ends of the slider's range.
    for (int position : {0, 600, 1536}) {
        SCOPED_TRACE(position);
        window.wavelengthSlider.setPosition(position);
        window.blackAndWhiteCheckBox.userClick();
        EXPECT_EQ(window.swatchColour(), whiteColour);
        EXPECT_EQ(window.swatchPicture.canvas().pen.colour, whiteColour);
        EXPECT_EQ(window.wavelengthSlider.position(), position);
        EXPECT_EQ(window.wavelengthLabel.caption, wavelengthCaption(wavelengthAtPosition(position)));

        // This click also leaves the box unticked for the next position; a box left ticked would
        // turn every later expectation around.
        window.blackAndWhiteCheckBox.userClick();
        EXPECT_EQ(window.swatchColour(), rampColour(position));
        EXPECT_EQ(window.swatchPicture.canvas().pen.colour, rampColour(position));
        EXPECT_EQ(window.wavelengthSlider.position(), position);
    }
}

TEST_F(BlackAndWhite, KeepsTheSwatchWhileTheSliderMoves)
{
    window.blackAndWhiteCheckBox.userClick();
    window.wavelengthSlider.setPosition(1000);
    EXPECT_EQ(window.swatchColour(), whiteColour);
    EXPECT_EQ(window.wavelengthLabel.caption, "Wavelength= 557 nm");
    EXPECT_EQ(window.state.currentWavelength, wavelengthAtPosition(1000));
}

using WhiteLight = StartedWindow;

TEST_F(WhiteLight, HidesTheMonochromaticControlsAndClearsBlackAndWhite)
{
    // Black and white is ticked first so that there is something to clear: the ramp colour of 1200
    // expected below shows that its white went too.
    window.wavelengthSlider.setPosition(1200);
    window.blackAndWhiteCheckBox.userClick();

    window.whiteLightCheckBox.userClick();
    EXPECT_FALSE(window.wavelengthSlider.visible);
    EXPECT_FALSE(window.wavelengthLabel.visible);
    EXPECT_FALSE(window.blackAndWhiteCheckBox.visible);
    EXPECT_FALSE(window.blackAndWhiteCheckBox.checked());
    // The light colour is left as it is; the renderers stop using it.
    EXPECT_EQ(window.swatchColour(), rampColour(1200));
    EXPECT_EQ(window.state.currentWavelength, wavelengthAtPosition(1200));

    window.whiteLightCheckBox.userClick();
    EXPECT_TRUE(window.wavelengthSlider.visible);
    EXPECT_TRUE(window.wavelengthLabel.visible);
    EXPECT_TRUE(window.blackAndWhiteCheckBox.visible);
    // The tick from before white light does not come back with the box.
    EXPECT_FALSE(window.blackAndWhiteCheckBox.checked());
    EXPECT_EQ(window.wavelengthSlider.position(), 1200);
    EXPECT_EQ(window.wavelengthLabel.caption, "Wavelength= 609 nm");
}

} // namespace
} // namespace fringolab
