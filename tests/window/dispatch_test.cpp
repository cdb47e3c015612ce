#include "started_window.h"

#include <functional>

namespace fringolab {
namespace {

struct DispatchCase {
    const char* trigger;
    std::function<void(Twedgefrm&)> setUp;
    std::function<void(Twedgefrm&)> action;
    RenderCounts expected; // wedge, rings, soap film, ruler
};

void nothing(Twedgefrm&) {}
auto onPage(int page)
{
    return [page](Twedgefrm& form) { form.typenb.selectPage(page); };
}

const DispatchCase dispatchCases[] = {
    {"wavelength on the wedge page", nothing, [](Twedgefrm& f) { f.wlsb.setPosition(601); }, {1, 0, 0, 0}},
    {"wavelength on the rings page", onPage(1), [](Twedgefrm& f) { f.wlsb.setPosition(601); }, {0, 1, 0, 0}},
    {"wavelength on the soap film page", onPage(2), [](Twedgefrm& f) { f.wlsb.setPosition(601); }, {0, 0, 1, 0}},
    {"wavelength set to the position it has", nothing, [](Twedgefrm& f) { f.wlsb.setPosition(600); }, {}},
    {"wavelength below the range", nothing, [](Twedgefrm& f) { f.wlsb.setPosition(-7); }, {1, 0, 0, 0}},
    {"wavelength beyond the range while at its end", [](Twedgefrm& f) { f.wlsb.setPosition(1536); },
     [](Twedgefrm& f) { f.wlsb.setPosition(5000); }, {}},

    {"rings page selected", nothing, onPage(1), {0, 1, 0, 0}},
    {"soap film page selected", nothing, onPage(2), {0, 0, 1, 0}},
    {"wedge page selected from the soap film", onPage(2), onPage(0), {1, 0, 0, 0}},
    {"tab of the page shown", nothing, onPage(0), {}},

    {"white light on the wedge page", nothing, [](Twedgefrm& f) { f.wcb.userClick(); }, {1, 0, 0, 0}},
    {"white light on the soap film page", onPage(2), [](Twedgefrm& f) { f.wcb.userClick(); }, {0, 0, 1, 0}},
    // Clearing black and white redraws through the wavelength handler first.
    {"white light while black and white is ticked", [](Twedgefrm& f) { f.bwcb.userClick(); },
     [](Twedgefrm& f) { f.wcb.userClick(); }, {2, 0, 0, 0}},
    {"black and white on the rings page", onPage(1), [](Twedgefrm& f) { f.bwcb.userClick(); }, {0, 1, 0, 0}},

    // Thickness unchanged at 500; the wavelength slider moves from 600 to 200.
    {"User defined chosen", nothing, [](Twedgefrm& f) { f.objectcb.userSelect(0); }, {2, 0, 0, 0}},
    {"User defined chosen with the thickness moved", [](Twedgefrm& f) { f.thicknesssb.setPosition(700); },
     [](Twedgefrm& f) { f.objectcb.userSelect(0); }, {3, 0, 0, 0}},
    {"Material X chosen", nothing, [](Twedgefrm& f) { f.objectcb.userSelect(1); }, {2, 0, 0, 0}},
    {"Material X chosen again", [](Twedgefrm& f) { f.objectcb.userSelect(1); },
     [](Twedgefrm& f) { f.objectcb.userSelect(1); }, {1, 0, 0, 0}},
    {"thickness", nothing, [](Twedgefrm& f) { f.thicknesssb.setPosition(501); }, {1, 0, 0, 0}},
    {"curvature", nothing, [](Twedgefrm& f) { f.radiussb.setPosition(41); }, {0, 1, 0, 0}},
    {"lens shape", onPage(1), [](Twedgefrm& f) { f.curvecb.userSelect(2); }, {0, 1, 0, 0}},

    {"measure on the wedge page", nothing, [](Twedgefrm& f) { f.measurecb.userClick(); }, {1, 0, 0, 0}},
    {"measure on the rings page", onPage(1), [](Twedgefrm& f) { f.measurecb.userClick(); }, {0, 1, 0, 0}},
    {"measure on the soap film page", onPage(2), [](Twedgefrm& f) { f.measurecb.userClick(); }, {}},
    {"pointer over a picture while measuring", [](Twedgefrm& f) { f.measurecb.userClick(); },
     [](Twedgefrm& f) { f.csim.mouseMove(5, 5); }, {0, 0, 0, 1}},
    {"pointer over a picture, measuring off", nothing, [](Twedgefrm& f) { f.basecolorim.mouseMove(5, 5); }, {}},
    {"pointer on the background, no measurement", nothing, [](Twedgefrm& f) { f.FormMouseMove(1, 1); }, {}},
    {"pointer on the background after a release on the wedge page",
     [](Twedgefrm& f) { f.basecolorim.mouseUp(10, 10); }, [](Twedgefrm& f) { f.FormMouseMove(1, 1); },
     {1, 0, 0, 0}},
    {"pointer on the background after a release on the rings page",
     [](Twedgefrm& f) {
         f.typenb.selectPage(1);
         f.csim.mouseUp(10, 10);
     },
     [](Twedgefrm& f) { f.FormMouseMove(1, 1); }, {0, 1, 0, 0}},

    {"transmitted light selected", onPage(2), [](Twedgefrm& f) { f.refractrb.select(); }, {0, 0, 1, 0}},
    {"reflection selected again", onPage(2), [](Twedgefrm& f) { f.reflectrb.select(); }, {}},
    {"timer tick on the wedge page", nothing, [](Twedgefrm& f) { f.Soaptr.tick(); }, {0, 0, 1, 0}},
    {"dip and cross-section while running", onPage(2),
     [](Twedgefrm& f) {
         f.dipbt.click();
         f.Crosscb.userClick();
     },
     {}},
    {"pause", onPage(2), [](Twedgefrm& f) { f.Stopbt.click(); }, {}},
    {"cross-section ticked while paused", onPage(2),
     [](Twedgefrm& f) {
         f.Stopbt.click();
         f.Crosscb.userClick();
     },
     {0, 0, 1, 0}},
    {"save box opened and cancelled", nothing,
     [](Twedgefrm& f) {
         f.SaveExperiment1.click();
         f.Cancelbt.click();
     },
     {}},
};

TEST(RedrawDispatch, RunsTheRenderersEachTriggerAsksFor)
{
    for (const DispatchCase& c : dispatchCases) {
        SCOPED_TRACE(c.trigger);
        Twedgefrm form;
        form.FormCreate();
        c.setUp(form);
        const RenderCounts before = form.renders();
        c.action(form);
        EXPECT_EQ(form.renders() - before, c.expected);
    }
}

using ExperimentSwitching = StartedWindow;

TEST_F(ExperimentSwitching, ShowsTheSoapFilmBoxOnlyOnItsPage)
{
    form.typenb.selectPage(2);
    EXPECT_EQ(form.typenb.Tag, 2);
    EXPECT_TRUE(form.soapbg.visible);
    form.typenb.selectPage(1);
    EXPECT_EQ(form.typenb.Tag, 1);
    EXPECT_FALSE(form.soapbg.visible);
}

// The soap film box is shown before its render runs, and the notebook still
// shows the old page while the switch is handled.
TEST_F(ExperimentSwitching, HandlesTheSwitchBeforeTheNotebookTurnsThePage)
{
    bool soapBoxShown = false;
    int pageDuringRender = -1;
    form.afterRender = [&](Renderer) {
        soapBoxShown = form.soapbg.visible;
        pageDuringRender = form.typenb.pageIndex();
    };
    form.typenb.selectPage(2);
    EXPECT_TRUE(soapBoxShown);
    EXPECT_EQ(pageDuringRender, 0);
    EXPECT_EQ(form.typenb.pageIndex(), 2);
}

TEST_F(ExperimentSwitching, ClearsTheTopViewWithAWhiteBrush)
{
    form.basecolorim.canvas().brush.colour = 0x123456;
    form.typenb.selectPage(1);
    EXPECT_EQ(form.basecolorim.canvas().brush.colour, clWhite);
}

} // namespace
} // namespace fringolab
