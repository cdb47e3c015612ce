/*
 * Checks the arithmetic that picks a magnification, each function with plain sizes and no real
 * screen. The desktop's scale is rounded to a whole factor, then limited by the largest factor at
 * which window and frame fit. A web page and a picture shown alone follow rules of their own,
 * which also allow fractions.
 */
#include "session/window_scale.h"

#include <gtest/gtest.h>

#include <string>

namespace fringolab {
namespace {

// The window's factor: the desktop's scale rounded, lowered until the window
// and the window manager's frame fit the screen.

struct DesktopScale {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from the others in its suite.
    std::string name;
    double desktop;
    int whole;
};

class WholeScale : public testing::TestWithParam<DesktopScale> {};

TEST_P(WholeScale, RoundsTheDesktopScaleHalvesUp)
{
    EXPECT_EQ(wholeScale(GetParam().desktop), GetParam().whole);
}

// The pairs on either side of a half matter most: 1.49 gives 1 and 1.5 gives 2. 2.5 must give 3,
// which rounding halves to even would not.
INSTANTIATE_TEST_SUITE_P(Desktops, WholeScale,
                         testing::Values(DesktopScale{"100_percent", 1.0, 1}, DesktopScale{"125_percent", 1.25, 1},
                                         DesktopScale{"149_percent", 1.49, 1}, DesktopScale{"150_percent", 1.5, 2},
                                         DesktopScale{"175_percent", 1.75, 2}, DesktopScale{"250_percent", 2.5, 3},
                                         DesktopScale{"300_percent", 3.0, 3},
                                         DesktopScale{"below_100_percent", 0.75, 1}),
                         [](const auto& info) { return info.param.name; });

struct Screen {
    std::string name;
    PixelSize available;
    PixelSize frame;
    int largest;
};

class LargestFittingScale : public testing::TestWithParam<Screen> {};

// A window of 573 x 510 pixels at factor 1.
TEST_P(LargestFittingScale, CountsTheFrameInScreenPixels)
{
    // The frame is added once and not magnified: at factor 2 the window needs 2 x 573 + 2 = 1148
    // by 2 x 510 + 21 = 1041 pixels, so 1041 rows suffice and 1040 do not. The result never drops
    // below 1, even where the frame alone is larger than the screen.
    EXPECT_EQ(largestFittingScale({573, 510}, GetParam().frame, GetParam().available), GetParam().largest);
}

constexpr PixelSize titleBar{2, 21};

INSTANTIATE_TEST_SUITE_P(
    Screens, LargestFittingScale,
    testing::Values(Screen{"1024x768", {1024, 768}, titleBar, 1},
                    Screen{"1280x1024_where_2x_is_18_rows_short", {1280, 1024}, titleBar, 1},
                    Screen{"1920x1080", {1920, 1080}, titleBar, 2},
                    Screen{"1920x1041_where_2x_fits_exactly", {1920, 1041}, titleBar, 2},
                    Screen{"1920x1040_a_row_short", {1920, 1040}, titleBar, 1},
                    Screen{"3840x2160", {3840, 2160}, titleBar, 4},
                    Screen{"3840x2160_with_a_thick_frame", {3840, 2160}, {20, 140}, 3},
                    Screen{"smaller_than_the_window", {400, 300}, titleBar, 1},
                    Screen{"smaller_than_the_frame", {20, 20}, {60, 60}, 1}),
    [](const auto& info) { return info.param.name; });

TEST(FittedScale, LowersTheDesktopFactorToFit)
{
    // The smaller of the two wins: 3 is lowered to 2, while 1.5 rounds to 2 and stays there
    // although 4 would fit.
    EXPECT_EQ(fittedScale(3.0, 2), 2);
    EXPECT_EQ(fittedScale(1.5, 4), 2);
    EXPECT_EQ(fittedScale(1.25, 4), 1);
    EXPECT_EQ(fittedScale(2.0, 1), 1);
}

// A 575 x 530 window in a browser window.
TEST(PageScale, GrowsInWholeStepsShrinksOnlyToFitAcrossAndKeepsTheUsersZoom)
{
    // The last argument is the factor the user chose, 0 for none. At 1280 x 1024 two windows fit
    // across but 2 x 530 = 1060 rows do not, so the scale stays 1. Too little height never shrinks
    // the page below 1; too little width does.
    const PixelSize window{575, 530};
    EXPECT_EQ(pageScale(window, {1280, 1024}, 0), 1.0);
    EXPECT_EQ(pageScale(window, {1920, 1080}, 0), 2.0);
    EXPECT_EQ(pageScale(window, {390, 844}, 0), 390.0 / 575) << "a phone held upright";
    EXPECT_EQ(pageScale(window, {844, 390}, 0), 1.0) << "held across: the page scrolls down";
    EXPECT_EQ(pageScale(window, {320, 568}, 0), 320.0 / 575);
    EXPECT_EQ(pageScale(window, {390, 844}, 1), 1.0) << "actual size, wider than the phone";
    EXPECT_EQ(pageScale(window, {1920, 1080}, 1), 1.0);
    EXPECT_EQ(pageScale(window, {1920, 1080}, 3), 2.0) << "no larger than fits";
}

TEST(PresentationScale, WholeFactorsWhereTheyFillTheScreenOtherwiseFitted)
{
    struct Case {
        PixelSize picture;
        PixelSize screen;
        double scale;
    };
    const PixelSize topView{555, 133};
    const PixelSize soapFilm{557, 301};
    // The tighter direction decides. 1280 / 555 is about 2.3 and becomes 2; 1024 / 555 is about
    // 1.8 and is kept as it is, because rounding down to 1 would waste too much of the screen.
    const Case cases[] = {
        {topView, {1024, 768}, 1024.0 / 555}, // a whole factor of 1 would fill half the width
        {topView, {1280, 800}, 2},
        {topView, {1920, 1080}, 3},
        {topView, {3840, 2160}, 6},
        {topView, {400, 300}, 1},             // larger than the screen: never below its own size
        {soapFilm, {1024, 768}, 1024.0 / 557},
        {soapFilm, {1366, 768}, 2},
        {soapFilm, {1280, 1024}, 2},
        {{200, 600}, {1920, 1080}, 1080.0 / 600}, // tall: fitted to the height
    };
    for (const Case& c : cases) {
        EXPECT_EQ(presentationScale(c.picture, c.screen), c.scale)
            << c.picture.width << " x " << c.picture.height << " on " << c.screen.width << " x " << c.screen.height;
    }
}

} // namespace
} // namespace fringolab
