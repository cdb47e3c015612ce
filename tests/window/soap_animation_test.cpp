/*
 * Drives the soap film's drain timer and its buttons by calling them directly, then checks the
 * state they leave. The drain counter starts at 100; each tick that arrives lowers it by one and
 * draws once, and at 1 the timer stops and the pause button is hidden. A dip puts the counter back
 * to 100 and has the timer running again, whether the film was running, paused or drained, and
 * draws nothing itself.
 */
#include "started_window.h"

#include <string>
#include <vector>

namespace fringolab {
namespace {

enum class SoapEvent { Tick, Dip, Pause };

struct Step {
    SoapEvent event;
    int times = 1;
};

// Steps applied to a newly started window, and the state expected after the last of them.
struct AnimationCase {
    const char* name;
    std::vector<Step> steps;
    bool timerEnabled;
    int drainCounter;
    bool pauseShown;
    const char* pauseCaption;
    // Counts the whole run, so a dip does not reset it: 99 ticks, a dip and one more tick give
    // 100.
    int soapRenders;
};

constexpr SoapEvent tick = SoapEvent::Tick;
constexpr SoapEvent dip = SoapEvent::Dip;
constexpr SoapEvent pause = SoapEvent::Pause;

const AnimationCase animationCases[] = {
    {"freshly started", {}, true, 100, true, "&Pause", 0},
    {"one tick", {{tick}}, true, 99, true, "&Pause", 1},
    {"the last tick before draining", {{tick, 98}}, true, 2, true, "&Pause", 98},
    {"drained after 99 ticks", {{tick, 99}}, false, 1, false, "&Pause", 99},
    {"no ticks arrive once drained", {{tick, 150}}, false, 1, false, "&Pause", 99},
    {"paused", {{tick, 5}, {pause}}, false, 95, true, "&Resume", 5},
    {"no ticks arrive while paused", {{tick, 5}, {pause}, {tick, 10}}, false, 95, true, "&Resume", 5},
    {"resumed", {{tick, 5}, {pause}, {pause}, {tick}}, true, 94, true, "&Pause", 6},
    {"dipped while running", {{tick, 10}, {dip}}, true, 100, true, "&Pause", 10},
    {"dipped while paused", {{tick, 10}, {pause}, {dip}}, true, 100, true, "&Pause", 10},
    {"dipped when drained", {{tick, 99}, {dip}}, true, 100, true, "&Pause", 99},
    {"draining again after a dip", {{tick, 99}, {dip}, {tick}}, true, 99, true, "&Pause", 100},
};

TEST(SoapAnimation, MovesBetweenRunningPausedAndDrained)
{
    for (const AnimationCase& c : animationCases) {
        SCOPED_TRACE(c.name);
        // A new window for each row keeps the counters of one row out of the next.
        MainWindowModel window;
        window.startUp();
        for (const Step& step : c.steps) {
            for (int i = 0; i < step.times; ++i) {
                switch (step.event) {
                case SoapEvent::Tick:
                    // Ticks are sent even when the timer is off; of the 150 in one row only 99
                    // take effect.
                    window.drainTimer.tick();
                    break;
                case SoapEvent::Dip:
                    window.dipButton.click();
                    break;
                case SoapEvent::Pause:
                    window.pauseButton.click();
                    break;
                }
            }
        }
        EXPECT_EQ(window.drainTimer.enabled, c.timerEnabled);
        EXPECT_EQ(window.state.drainStep, c.drainCounter);
        EXPECT_EQ(window.pauseButton.visible, c.pauseShown);
        EXPECT_EQ(window.pauseButton.caption, c.pauseCaption);
        EXPECT_EQ(window.renders().soapFilm, c.soapRenders);
    }
}

// The last tick redraws the drained film too, with the timer already stopped.
TEST(SoapAnimation, DrawsTheDrainedFilmOnTheLastTick)
{
    MainWindowModel window;
    window.startUp();
    // 100 - 98 leaves the counter at 2, so the next tick is the last.
    for (int i = 0; i < 98; ++i)
        window.drainTimer.tick();
    std::vector<int> countersSeen;
    std::vector<bool> timerRunning;
    window.afterRender = [&](Renderer) {
        countersSeen.push_back(window.state.drainStep);
        timerRunning.push_back(window.drainTimer.enabled);
    };
    window.drainTimer.tick();
    // The braces make a vector with the single element 1, so this also checks that the tick
    // rendered just once.
    EXPECT_EQ(countersSeen, std::vector<int>{1});
    EXPECT_EQ(timerRunning, std::vector<bool>{false});
}

using CrossSection = StartedWindow;

TEST_F(CrossSection, ShowsAndHidesItsPictureAndLeavesDrawingToTheNextTick)
{
    window.experimentNotebook.selectPage(2);
    // Taken after the page change, so that any drawing it causes is not counted.
    const RenderCounts before = window.renders();
    window.showCrossSectionCheckBox.userClick();
    EXPECT_TRUE(window.soapFilmCrossSection.visible);
    window.showCrossSectionCheckBox.userClick();
    EXPECT_FALSE(window.soapFilmCrossSection.visible);
    EXPECT_EQ(window.renders(), before);
}

TEST_F(CrossSection, IsDrawnAtOnceWhenTickedWhileTheFilmStandsStill)
{
    window.experimentNotebook.selectPage(2);
    // With the timer stopped no tick will come to fill the picture, so the click on the box has to
    // draw it.
    window.pauseButton.click();
    window.showCrossSectionCheckBox.userClick();
    const Bitmap paused = window.soapFilmCrossSection.snapshot();
    EXPECT_NE(paused, Bitmap(paused.width(), paused.height())) << "still blank while paused";

    // This clears the box, so the two clicks after the count first tick it and then clear it
    // again.
    window.showCrossSectionCheckBox.userClick();
    const RenderCounts before = window.renders();
    window.showCrossSectionCheckBox.userClick();
    window.showCrossSectionCheckBox.userClick();
    EXPECT_EQ((window.renders() - before).soapFilm, 1) << "only ticking draws, clearing does not";
}

} // namespace
} // namespace fringolab
