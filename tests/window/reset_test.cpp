/*
 * Compares a window that was used and then reset with a second model started on the spot, so the
 * expected values are not written down here. The comparison runs twice, right after the reset and
 * again after both have drained for a while. A second test checks that hooks, dialog answers and
 * pending requests outlive the reset.
 */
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
        // The pages are visited in the order 2, 0, 1, so the window is left on page 1 and not on
        // the page 0 of a fresh start.
        window.experimentNotebook.selectPage(2);
        for (int tick = 0; tick < 120; ++tick)
            window.drainTimer.tick();
        window.transmittedRadio.select();
        window.showCrossSectionCheckBox.userClick();
        window.soapFilmView.mouseMove(10, 10);
        window.experimentNotebook.selectPage(0);
        window.spacerMaterialList.userSelect(2);
        window.whiteLightCheckBox.userClick();
        window.blackAndWhiteCheckBox.userClick();
        window.experimentNotebook.selectPage(1);
        window.lensShapeList.userSelect(2);
        window.curvatureSlider.setPosition(150);
        window.measureCheckBox.userClick();
        window.sideView.mouseMove(40, 50);
        window.sideView.mouseUp(40, 50);
        window.sideView.mouseMove(90, 10);
        window.saveExperimentItem.click();
        window.commentBox.enter();
        window.commentBox.type("a comment");
        // Set directly in the state, since no file is opened here that could supply it.
        window.state.openedComment = "an opened comment";
        window.spectralColoursItem.click();
    }
};

TEST_F(Reset, GivesTheWindowOfAFreshStart)
{
    changeEverything();
    window.resetItem.click();

    MainWindowModel fresh;
    fresh.startUp();
    EXPECT_EQ(testing::windowDifferences(fresh, window), Lines{});
    EXPECT_EQ(window.renders(), fresh.renders());

    // The film drains again from the start, as after the program starts.
    for (int tick = 0; tick < 50; ++tick) {
        // Both models get the same 50 ticks. Anything left over from the 120 ticks before the
        // reset would show as a difference.
        window.drainTimer.tick();
        fresh.drainTimer.tick();
    }
    window.experimentNotebook.selectPage(2);
    fresh.experimentNotebook.selectPage(2);
    EXPECT_EQ(testing::windowDifferences(fresh, window), Lines{});
}

TEST_F(Reset, KeepsWhatTheWindowingLayerAttached)
{
    int renders = 0;
    // The hook refers to a local counter, so the window must not render once the test body has
    // ended.
    window.afterRender = [&renders](Renderer) { ++renders; };
    window.saveDialog.ask = [] { return std::optional<std::string>(); };
    window.openDialog.ask = [] { return std::optional<std::string>("no such file"); };
    window.aboutItem.click();

    window.resetItem.click();
    EXPECT_GT(renders, 0) << "start-up renders reach the hook";
    // Counted from here, one slider move must add exactly one render: a lost hook would add none.
    const int afterReset = renders;
    window.wavelengthSlider.setPosition(700);
    EXPECT_EQ(renders, afterReset + 1);

    window.saveExperimentItem.click();
    window.saveButton.click();
    EXPECT_TRUE(window.saveBox.visible) << "the save dialog was answered: cancelled";
    window.openExperimentItem.click();
    // A request made before the reset is still carried out.
    EXPECT_EQ(window.takeRequests(),
              (Requests{ShowAbout{}, ShowError{"Cannot open file no such file:\nNo such file or directory."}}));
}

} // namespace
} // namespace fringolab
