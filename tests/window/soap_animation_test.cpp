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

struct AnimationCase {
    const char* name;
    std::vector<Step> steps;
    bool timerEnabled;
    int drainCounter;
    bool pauseShown;
    const char* pauseCaption;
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
        Twedgefrm form;
        form.FormCreate();
        for (const Step& step : c.steps) {
            for (int i = 0; i < step.times; ++i) {
                switch (step.event) {
                case SoapEvent::Tick:
                    form.Soaptr.tick();
                    break;
                case SoapEvent::Dip:
                    form.dipbt.click();
                    break;
                case SoapEvent::Pause:
                    form.Stopbt.click();
                    break;
                }
            }
        }
        EXPECT_EQ(form.Soaptr.enabled, c.timerEnabled);
        EXPECT_EQ(form.Soaptr.Tag, c.drainCounter);
        EXPECT_EQ(form.Stopbt.visible, c.pauseShown);
        EXPECT_EQ(form.Stopbt.caption, c.pauseCaption);
        EXPECT_EQ(form.renders().soapbtClick, c.soapRenders);
    }
}

// The last tick redraws the drained film too, with the timer already stopped.
TEST(SoapAnimation, DrawsTheDrainedFilmOnTheLastTick)
{
    Twedgefrm form;
    form.FormCreate();
    for (int i = 0; i < 98; ++i)
        form.Soaptr.tick();
    std::vector<int> countersSeen;
    std::vector<bool> timerRunning;
    form.afterRender = [&](Renderer) {
        countersSeen.push_back(form.Soaptr.Tag);
        timerRunning.push_back(form.Soaptr.enabled);
    };
    form.Soaptr.tick();
    EXPECT_EQ(countersSeen, std::vector<int>{1});
    EXPECT_EQ(timerRunning, std::vector<bool>{false});
}

using CrossSection = StartedWindow;

TEST_F(CrossSection, ShowsAndHidesItsPictureAndLeavesDrawingToTheNextTick)
{
    form.typenb.selectPage(2);
    const RenderCounts before = form.renders();
    form.Crosscb.userClick();
    EXPECT_TRUE(form.crossim.visible);
    form.Crosscb.userClick();
    EXPECT_FALSE(form.crossim.visible);
    EXPECT_EQ(form.renders(), before);
}

TEST_F(CrossSection, IsDrawnAtOnceWhenTickedWhileTheFilmStandsStill)
{
    form.typenb.selectPage(2);
    form.Stopbt.click();
    form.Crosscb.userClick();
    const Bitmap paused = form.crossim.snapshot();
    EXPECT_NE(paused, Bitmap(paused.width(), paused.height())) << "still blank while paused";

    form.Crosscb.userClick();
    const RenderCounts before = form.renders();
    form.Crosscb.userClick();
    form.Crosscb.userClick();
    EXPECT_EQ((form.renders() - before).soapbtClick, 1) << "only ticking draws, clearing does not";
}

} // namespace
} // namespace fringolab
