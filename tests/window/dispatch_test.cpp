/*
 * Checks which renderers run for each thing a user can do in the main window. Table rows pair a
 * preparation with an action, and one loop compares the growth of the render counters during the
 * action with the expected counts. The remaining tests take a started window from the fixture and
 * look at the switch between experiments itself: what is already updated when the new picture is
 * drawn, and what is left behind on the top view.
 */
#include "started_window.h"

#include <functional>

namespace fringolab {
namespace {

// The trigger is only the label printed with a failure. A row whose expected value is {} asks for
// no drawing at all, which guards against needless redraws as much as the other rows guard against
// missing ones.
struct DispatchCase {
    const char* trigger;
    std::function<void(MainWindowModel&)> setUp;
    std::function<void(MainWindowModel&)> action;
    RenderCounts expected; // wedge, rings, soap film, ruler
};

// Stands in the setUp column of rows that start from the window just as startUp leaves it.
void nothing(MainWindowModel&) {}
// The page number is captured by value, so the returned function stays valid in the table. It
// serves as preparation, where its redraw is not counted, and as the action under test.
auto onPage(int page)
{
    return [page](MainWindowModel& window) { window.experimentNotebook.selectPage(page); };
}

// Counts above 1 come from handlers that set off other handlers. Choosing Material X again moves
// no slider and draws once, for the list itself. Choosing User defined also moves the wavelength
// slider, which makes 2, and with the thickness moved to 700 beforehand that slider changes as
// well, which makes 3. Curvature and the drain timer draw their own experiment even while the
// wedge page is shown.
const DispatchCase dispatchCases[] = {
    {"wavelength on the wedge page", nothing, [](MainWindowModel& f) { f.wavelengthSlider.setPosition(601); }, {1, 0, 0, 0}},
    {"wavelength on the rings page", onPage(1), [](MainWindowModel& f) { f.wavelengthSlider.setPosition(601); }, {0, 1, 0, 0}},
    {"wavelength on the soap film page", onPage(2), [](MainWindowModel& f) { f.wavelengthSlider.setPosition(601); }, {0, 0, 1, 0}},
    {"wavelength set to the position it has", nothing, [](MainWindowModel& f) { f.wavelengthSlider.setPosition(600); }, {}},
    {"wavelength below the range", nothing, [](MainWindowModel& f) { f.wavelengthSlider.setPosition(-7); }, {1, 0, 0, 0}},
    {"wavelength beyond the range while at its end", [](MainWindowModel& f) { f.wavelengthSlider.setPosition(1536); },
     [](MainWindowModel& f) { f.wavelengthSlider.setPosition(5000); }, {}},

    {"rings page selected", nothing, onPage(1), {0, 1, 0, 0}},
    {"soap film page selected", nothing, onPage(2), {0, 0, 1, 0}},
    {"wedge page selected from the soap film", onPage(2), onPage(0), {1, 0, 0, 0}},
    {"tab of the page shown", nothing, onPage(0), {}},

    {"white light on the wedge page", nothing, [](MainWindowModel& f) { f.whiteLightCheckBox.userClick(); }, {1, 0, 0, 0}},
    {"white light on the soap film page", onPage(2), [](MainWindowModel& f) { f.whiteLightCheckBox.userClick(); }, {0, 0, 1, 0}},
    // Clearing black and white redraws through the wavelength handler first.
    {"white light while black and white is ticked", [](MainWindowModel& f) { f.blackAndWhiteCheckBox.userClick(); },
     [](MainWindowModel& f) { f.whiteLightCheckBox.userClick(); }, {2, 0, 0, 0}},
    {"black and white on the rings page", onPage(1), [](MainWindowModel& f) { f.blackAndWhiteCheckBox.userClick(); }, {0, 1, 0, 0}},

    // Thickness unchanged at 500; the wavelength slider moves from 600 to 200.
    {"User defined chosen", nothing, [](MainWindowModel& f) { f.spacerMaterialList.userSelect(0); }, {2, 0, 0, 0}},
    {"User defined chosen with the thickness moved", [](MainWindowModel& f) { f.spacerThicknessSlider.setPosition(700); },
     [](MainWindowModel& f) { f.spacerMaterialList.userSelect(0); }, {3, 0, 0, 0}},
    {"Material X chosen", nothing, [](MainWindowModel& f) { f.spacerMaterialList.userSelect(1); }, {2, 0, 0, 0}},
    {"Material X chosen again", [](MainWindowModel& f) { f.spacerMaterialList.userSelect(1); },
     [](MainWindowModel& f) { f.spacerMaterialList.userSelect(1); }, {1, 0, 0, 0}},
    {"thickness", nothing, [](MainWindowModel& f) { f.spacerThicknessSlider.setPosition(501); }, {1, 0, 0, 0}},
    {"curvature", nothing, [](MainWindowModel& f) { f.curvatureSlider.setPosition(41); }, {0, 1, 0, 0}},
    {"lens shape", onPage(1), [](MainWindowModel& f) { f.lensShapeList.userSelect(2); }, {0, 1, 0, 0}},

    {"measure on the wedge page", nothing, [](MainWindowModel& f) { f.measureCheckBox.userClick(); }, {1, 0, 0, 0}},
    {"measure on the rings page", onPage(1), [](MainWindowModel& f) { f.measureCheckBox.userClick(); }, {0, 1, 0, 0}},
    {"measure on the soap film page", onPage(2), [](MainWindowModel& f) { f.measureCheckBox.userClick(); }, {}},
    {"pointer over a picture while measuring", [](MainWindowModel& f) { f.measureCheckBox.userClick(); },
     [](MainWindowModel& f) { f.sideView.mouseMove(5, 5); }, {0, 0, 0, 1}},
    {"pointer over a picture, measuring off", nothing, [](MainWindowModel& f) { f.topView.mouseMove(5, 5); }, {}},
    {"pointer on the background, no measurement", nothing, [](MainWindowModel& f) { f.backgroundPointerMoved(1, 1); }, {}},
    {"pointer on the background after a release on the wedge page",
     [](MainWindowModel& f) { f.topView.mouseUp(10, 10); }, [](MainWindowModel& f) { f.backgroundPointerMoved(1, 1); },
     {1, 0, 0, 0}},
    {"pointer on the background after a release on the rings page",
     [](MainWindowModel& f) {
         // The page is switched first, so the release falls on the rings page and the background
         // move redraws the rings. Without a release the same move draws nothing, as an earlier
         // row shows.
         f.experimentNotebook.selectPage(1);
         f.sideView.mouseUp(10, 10);
     },
     [](MainWindowModel& f) { f.backgroundPointerMoved(1, 1); }, {0, 1, 0, 0}},

    {"transmitted light selected", onPage(2), [](MainWindowModel& f) { f.transmittedRadio.select(); }, {0, 0, 1, 0}},
    {"reflection selected again", onPage(2), [](MainWindowModel& f) { f.reflectedRadio.select(); }, {}},
    {"timer tick on the wedge page", nothing, [](MainWindowModel& f) { f.drainTimer.tick(); }, {0, 0, 1, 0}},
    {"dip and cross-section while running", onPage(2),
     [](MainWindowModel& f) {
         // Neither click draws by itself while the film is running; the timer tick does that, as
         // the row above shows.
         f.dipButton.click();
         f.showCrossSectionCheckBox.userClick();
     },
     {}},
    {"pause", onPage(2), [](MainWindowModel& f) { f.pauseButton.click(); }, {}},
    {"cross-section ticked while paused", onPage(2),
     [](MainWindowModel& f) {
         // The pause alone draws nothing, as the row before shows, so the one render comes from
         // the tick box, which has no timer to wait for now.
         f.pauseButton.click();
         f.showCrossSectionCheckBox.userClick();
     },
     {0, 0, 1, 0}},
    {"save box opened and cancelled", nothing,
     [](MainWindowModel& f) {
         // Both clicks are counted together, so neither opening nor cancelling may draw.
         f.saveExperimentItem.click();
         f.cancelButton.click();
     },
     {}},
};

TEST(RedrawDispatch, RunsTheRenderersEachTriggerAsksFor)
{
    for (const DispatchCase& c : dispatchCases) {
        SCOPED_TRACE(c.trigger);
        // A new window for each row keeps the sliders, ticks and page of one row out of the next.
        MainWindowModel window;
        window.startUp();
        c.setUp(window);
        // This is a copy taken after setUp, so drawing done by startUp and by the preparation
        // cancels out in the subtraction.
        const RenderCounts before = window.renders();
        c.action(window);
        EXPECT_EQ(window.renders() - before, c.expected);
    }
}

using ExperimentSwitching = StartedWindow;

TEST_F(ExperimentSwitching, ShowsTheSoapFilmBoxOnlyOnItsPage)
{
    window.experimentNotebook.selectPage(2);
    // The experiment number in the state is the same as the index of its notebook page.
    EXPECT_EQ(window.state.currentExperiment, 2);
    EXPECT_TRUE(window.soapFilmBox.visible);
    window.experimentNotebook.selectPage(1);
    EXPECT_EQ(window.state.currentExperiment, 1);
    EXPECT_FALSE(window.soapFilmBox.visible);
}

// The soap film box is shown before its render runs, and the notebook still
// shows the old page while the switch is handled.
TEST_F(ExperimentSwitching, HandlesTheSwitchBeforeTheNotebookTurnsThePage)
{
    bool soapBoxShown = false;
    // The -1 is no page index, so a switch that never rendered would fail the check for page 0
    // below.
    int pageDuringRender = -1;
    // The hook refers to the two locals above, so nothing may render through it once they are
    // gone. If several renders ran, the last one would set the values.
    window.afterRender = [&](Renderer) {
        soapBoxShown = window.soapFilmBox.visible;
        pageDuringRender = window.experimentNotebook.pageIndex();
    };
    window.experimentNotebook.selectPage(2);
    EXPECT_TRUE(soapBoxShown);
    EXPECT_EQ(pageDuringRender, 0);
    EXPECT_EQ(window.experimentNotebook.pageIndex(), 2);
}

TEST_F(ExperimentSwitching, ClearsTheTopViewWithAWhiteBrush)
{
    // Any colour but white would do; it makes sure that the white found afterwards was set by the
    // switch.
    window.topView.canvas().brush.colour = 0x123456;
    window.experimentNotebook.selectPage(1);
    EXPECT_EQ(window.topView.canvas().brush.colour, whiteColour);
}

} // namespace
} // namespace fringolab
