/*
 * Checks how a slider steps by whole units of its label and how its value and range are put into
 * words. Each test has a window that is already started up, and asks free functions for the next
 * position or the text. A step starts from the position the slider holds at that moment, so
 * setPosition has to come before positionOfNextWholeUnit.
 */
#include "started_window.h"

#include "window/slider_units.h"

namespace fringolab {
namespace {

using SliderUnits = StartedWindow;

// From every position, a whole-unit step moves the label by exactly one, to the
// first position that shows the new value, or to the end of the range.
TEST_F(SliderUnits, WholeUnitStepsMoveTheLabelByOneFromEveryPosition)
{
    for (ScrollBar* bar : {&window.wavelengthSlider, &window.spacerThicknessSlider, &window.curvatureSlider}) {
        for (int position = bar->minimum; position <= bar->maximum; ++position) {
            bar->setPosition(position);
            const int shown = shownValueAt(window, *bar, position);
            for (int direction : {-1, 1}) {
                const int next = positionOfNextWholeUnit(window, *bar, direction);
                SCOPED_TRACE(bar->name() + " at " + std::to_string(position) + ", direction " +
                             std::to_string(direction));
                // A result outside the range ends the test here, before it is used as a position
                // below.
                ASSERT_GE(next, bar->minimum);
                ASSERT_LE(next, bar->maximum);
                // If the end of the range already shows the current value, no further whole value
                // lies that way and the step goes to the end itself.
                const bool pastTheEnd = shownValueAt(window, *bar, direction > 0 ? bar->maximum : bar->minimum) == shown;
                if (pastTheEnd) {
                    EXPECT_EQ(next, direction > 0 ? bar->maximum : bar->minimum);
                    continue;
                }
                EXPECT_EQ(shownValueAt(window, *bar, next), shown + direction);
                // The minimum has no position before it to compare with.
                if (next > bar->minimum) {
                    EXPECT_LT(shownValueAt(window, *bar, next - 1), shown + direction) << "not the first position";
                }
            }
        }
    }
}

TEST_F(SliderUnits, WavelengthStepsLandOnTheWholeNanometre)
{
    // Positions 597 and 600 both show 452, so a step down from either lands on 593, the first that
    // shows 451. From 0 the step up goes to 2, because 1 still shows the same number as 0.
    struct Case {
        int from;
        int direction;
        int to;
    };
    // 452 nm begins at 597 (452.08 nm); the start-up position 600 is 452.92 nm.
    const Case cases[] = {
        {600, 1, 601}, {600, -1, 593}, {597, -1, 593}, {593, 1, 597},
        {1533, 1, 1534}, {1534, 1, 1536}, {2, -1, 0}, {0, 1, 2},
    };
    for (const Case& c : cases) {
        window.wavelengthSlider.setPosition(c.from);
        EXPECT_EQ(positionOfNextWholeUnit(window, window.wavelengthSlider, c.direction), c.to) << c.from << " by " << c.direction;
    }
}

TEST_F(SliderUnits, TextsSayTheValueInTheUnitOfTheLabel)
{
    // These values follow from the start-up positions 600, 500 and 40.
    EXPECT_EQ(sliderValueText(window, window.wavelengthSlider), "Wavelength 452 nm");
    EXPECT_EQ(sliderValueText(window, window.spacerThicknessSlider), "Thickness 500 \u00B5m");
    EXPECT_EQ(sliderValueText(window, window.curvatureSlider), "Curvature 40");
    EXPECT_EQ(sliderRangeText(window, window.wavelengthSlider), "296 to 696 nm");
    EXPECT_EQ(sliderRangeText(window, window.spacerThicknessSlider), "0 to 3000 \u00B5m");
    EXPECT_EQ(sliderRangeText(window, window.curvatureSlider), "10 to 200");

    // The label and the text agree at every wavelength.
    for (int position = 0; position <= window.wavelengthSlider.maximum; ++position) {
        window.wavelengthSlider.setPosition(position);
        // The caption reads like "Wavelength= 452 nm"; skipping the two characters of "= " leaves
        // "452 nm".
        const std::string label = window.wavelengthLabel.caption;
        ASSERT_EQ("Wavelength " + label.substr(label.find("= ") + 2), sliderValueText(window, window.wavelengthSlider)) << position;
    }
}

} // namespace
} // namespace fringolab
