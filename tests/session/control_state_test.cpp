#include "session/control_state.h"
#include "session/session.h"

#include <gtest/gtest.h>

namespace fringolab {
namespace {

std::vector<std::string> shownButCoveredWhole(const MainWindowModel& window)
{
    std::vector<std::string> names;
    for (const ControlState& state : describeControls(window))
        if (state.coveredWhole && state.showing)
            names.push_back(state.control->name());
    return names;
}

// What lies wholly under other controls on each page, so that a screen reader
// passes over it although it is shown: the clean copy under the top view, and
// on the soap film's page the wedge and rings boxes with their pictures.
TEST(ControlState, ScreenReadersPassOverWhatControlsAboveCoverWhole)
{
    Session session;
    session.start();
    MainWindowModel& window = session.window();
    const std::vector<std::vector<std::string>> covered = {
        {"buim"},
        {"buim"},
        {"GroupBox1", "GroupBox2", "csim", "buim", "basecolorim", "Soapim"},
    };
    for (int page = 0; page < 3; ++page) {
        ASSERT_FALSE(session.apply(SwitchPage{window.experimentNotebook, page}));
        EXPECT_EQ(shownButCoveredWhole(window), covered[page]) << "page " << page;
    }
    // The cross section of the film lies over the film's lower part only.
    ASSERT_FALSE(session.apply(Click{window.showCrossSectionCheckBox}));
    EXPECT_EQ(shownButCoveredWhole(window), covered[2]);
}

} // namespace
} // namespace fringolab
