#include "started_window.h"

#include "window/window_differences.h"

#include <optional>
#include <string>
#include <vector>

namespace fringolab {
namespace {

using Lines = std::vector<std::string>;

class Reset : public StartedWindow {
protected:
    // A lesson's worth of changes to every part of the window.
    void changeEverything()
    {
        form.typenb.selectPage(2);
        for (int tick = 0; tick < 120; ++tick)
            form.Soaptr.tick();
        form.refractrb.select();
        form.Crosscb.userClick();
        form.soapbdim.mouseMove(10, 10);
        form.typenb.selectPage(0);
        form.objectcb.userSelect(2);
        form.wcb.userClick();
        form.bwcb.userClick();
        form.typenb.selectPage(1);
        form.curvecb.userSelect(2);
        form.radiussb.setPosition(150);
        form.measurecb.userClick();
        form.csim.mouseMove(40, 50);
        form.csim.mouseUp(40, 50);
        form.csim.mouseMove(90, 10);
        form.SaveExperiment1.click();
        form.Memo1.enter();
        form.Memo1.type("a comment");
        form.state.openedComment = "an opened comment";
        form.SpectralColours1.click();
    }
};

TEST_F(Reset, GivesTheWindowOfAFreshStart)
{
    changeEverything();
    form.Reset1.click();

    Twedgefrm fresh;
    fresh.FormCreate();
    EXPECT_EQ(testing::windowDifferences(fresh, form), Lines{});
    EXPECT_EQ(form.renders(), fresh.renders());

    // The film drains again from the start, as after the program starts.
    for (int tick = 0; tick < 50; ++tick) {
        form.Soaptr.tick();
        fresh.Soaptr.tick();
    }
    form.typenb.selectPage(2);
    fresh.typenb.selectPage(2);
    EXPECT_EQ(testing::windowDifferences(fresh, form), Lines{});
}

TEST_F(Reset, KeepsWhatTheWindowingLayerAttached)
{
    int renders = 0;
    form.afterRender = [&renders](Renderer) { ++renders; };
    form.saveexp.ask = [] { return std::optional<std::string>(); };
    form.openexp.ask = [] { return std::optional<std::string>("no such file"); };
    form.About1.click();

    form.Reset1.click();
    EXPECT_GT(renders, 0) << "start-up renders reach the hook";
    const int afterReset = renders;
    form.wlsb.setPosition(700);
    EXPECT_EQ(renders, afterReset + 1);

    form.SaveExperiment1.click();
    form.Savebt.click();
    EXPECT_TRUE(form.Savegb.visible) << "the save dialog was answered: cancelled";
    form.OpenExperiment1.click();
    const PlatformRequests requests = form.takeRequests();
    EXPECT_EQ(requests.aboutDialogs, 1) << "a request made before the reset is still carried out";
    EXPECT_EQ(requests.errorMessages, Lines{"Cannot open file no such file:\nNo such file or directory."});
}

} // namespace
} // namespace fringolab
