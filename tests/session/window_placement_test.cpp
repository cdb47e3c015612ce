/*
 * Checks placedWithin, which moves a window the least distance that brings it onto the screen and
 * cuts its size only where the screen is too small for it.
 */
#include "session/window_placement.h"

#include <gtest/gtest.h>

namespace fringolab {
namespace {

TEST(WindowPlacement, TheWholeWindowLiesOnTheScreen)
{
    // A screen of 1280 x 1024 with a panel of 32 pixels at the top.
    const ScreenRect screen{0, 32, 1280, 992};
    struct Case {
        const char* what;
        ScreenRect window;
        ScreenRect placed;
    };
    // The screen's rows end at 32 + 992 = 1024, so a window 420 high starts at 604 at the latest;
    // likewise 1280 - 830 = 450 across.
    const Case cases[] = {
        {"already on it", {100, 100, 830, 300}, {100, 100, 830, 300}},
        {"below the bottom edge", {200, 800, 830, 420}, {200, 604, 830, 420}},
        {"off the right edge", {900, 100, 830, 300}, {450, 100, 830, 300}},
        {"above the panel and left of the screen", {-40, 0, 640, 720}, {0, 32, 640, 720}},
        {"taller than the screen", {10, 200, 640, 1100}, {10, 32, 640, 992}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placedWithin(c.window, screen), c.placed) << c.what;
}

} // namespace
} // namespace fringolab
