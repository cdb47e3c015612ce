/*
 * Checks the ruler's tick layout, the conversion of two pointer positions into a length, and the
 * label that shows it. The label cases run rulerLength and lengthLabelText together, so a change
 * in either the scale or the formatting shows up in them.
 */
#include "measure/length_label.h"
#include "measure/ruler_scale.h"

#include <gtest/gtest.h>

#include <climits>

namespace fringolab {
namespace {

constexpr int plateLength = 515;

TEST(RulerScale, FollowsThePlateLength)
{
    const RulerScale crossSection = rulerScale(RulerPicture::CrossSection, plateLength);
    const RulerScale topView = rulerScale(RulerPicture::TopView, plateLength);
    EXPECT_EQ(crossSection.tickSpacing, 6);
    EXPECT_EQ(crossSection.tickCount, 80);
    EXPECT_EQ(topView.tickSpacing, 33);
    EXPECT_EQ(topView.tickCount, 40);
}

struct LabelCase {
    RulerPicture picture;
    int startX;
    int endX;
    const char* expected;
};

TEST(LengthLabel, ShowsTheDistanceInTheUnitOfThePicture)
{
    // On this plate a pixel is 15/505 cm in the cross-section and 3/505 mm in the top view, so 101
    // pixels give 3.0 cm or 0.600 mm. Swapping the ends does not change the length.
    const LabelCase cases[] = {
        {RulerPicture::CrossSection, 40, 40, "Length:   0.0 cm"},
        {RulerPicture::CrossSection, 10, 111, "Length:   3.0 cm"},
        {RulerPicture::CrossSection, 554, 0, "Length:  16.5 cm"},
        {RulerPicture::TopView, 40, 40, "Length: 0.000 mm"},
        {RulerPicture::TopView, 111, 10, "Length: 0.600 mm"},
        {RulerPicture::TopView, 0, 554, "Length: 3.291 mm"},
        // Far outside the picture the field grows instead of cutting digits.
        {RulerPicture::CrossSection, -4000, 4000, "Length: 237.6 cm"},
        {RulerPicture::TopView, -4000, 4000, "Length: 47.525 mm"},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(lengthLabelText(c.picture, rulerLength(c.picture, plateLength, c.startX, c.endX)), c.expected)
            << c.startX << " to " << c.endX;
}

// The extreme ends of the pointer range must not overflow the distance.
TEST(RulerLength, TakesTheDistanceOfAnyTwoPositions)
{
    // The distance is 2^32 - 1, which does not fit an int. The comparison is exact, so even a
    // different rounding in the last bit would fail.
    const Extended length = rulerLength(RulerPicture::TopView, plateLength, INT_MIN, INT_MAX);
    EXPECT_EQ(length, Extended(3) / 505 * 4294967295.0);
}

} // namespace
} // namespace fringolab
