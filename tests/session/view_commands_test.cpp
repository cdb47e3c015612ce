#include "language/phrasebook.h"
#include "session/session.h"
#include "session/view_commands.h"
#include "support/access_key.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fringolab {
namespace {

// The zoom commands at a factor: whether each can be chosen, and the factor
// it chooses. Factor 0 is a web page showing the window below its own size.
TEST(ViewCommands, ZoomStaysBetweenOneAndTheLargestFactorThatFits)
{
    struct Case {
        ViewCommand command;
        int factor;
        int largest;
        bool enabled;
        int chosen;
    };
    const Case cases[] = {
        {ViewCommand::ZoomIn, 1, 3, true, 2},
        {ViewCommand::ZoomIn, 3, 3, false, 3},
        {ViewCommand::ZoomIn, 0, 1, true, 1}, // back to the window's own size
        {ViewCommand::ZoomIn, 4, 2, false, 2}, // the browser shrank under the factor
        {ViewCommand::ZoomOut, 3, 3, true, 2},
        {ViewCommand::ZoomOut, 1, 3, false, 1},
        {ViewCommand::ZoomOut, 0, 1, false, 1},
        {ViewCommand::ActualSize, 2, 3, true, 1},
        {ViewCommand::ActualSize, 1, 3, false, 1},
        {ViewCommand::ActualSize, 0, 1, true, 1},
        {ViewCommand::PresentPicture, 2, 3, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(viewCommandText(c.command).name) + " at " + std::to_string(c.factor) + " of " +
                     std::to_string(c.largest));
        EXPECT_EQ(canZoom(c.command, c.factor, c.largest), c.enabled);
        if (c.enabled) {
            EXPECT_EQ(zoomedFactor(c.command, c.factor, c.largest), c.chosen);
        }
    }
}

// View > Present Picture shows the picture the pointer last crossed while it
// shows; otherwise the experiment's main picture.
TEST(ViewCommands, PresentPictureShowsThePicturePointedAtOrTheMainOne)
{
    Session session;
    session.start();
    MainWindowModel& window = session.window();
    EXPECT_EQ(&pictureToPresent(window, nullptr), &window.topView);
    EXPECT_EQ(&pictureToPresent(window, &window.sideView), &window.sideView);
    // Not one that can be shown alone.
    EXPECT_EQ(&pictureToPresent(window, &window.swatchPicture), &window.topView);

    ASSERT_FALSE(session.apply(SwitchPage{window.experimentNotebook, 2}));
    EXPECT_EQ(&pictureToPresent(window, &window.sideView), &window.soapFilmView) << "hidden under the soap film";
    EXPECT_EQ(&pictureToPresent(window, nullptr), &window.soapFilmView);
    EXPECT_EQ(&pictureToPresent(window, &window.soapFilmCrossSection), &window.soapFilmView)
        << "shown only on Show Cross Section";
    ASSERT_FALSE(session.apply(Click{window.showCrossSectionCheckBox}));
    EXPECT_EQ(&pictureToPresent(window, &window.soapFilmCrossSection), &window.soapFilmCrossSection);
}

// Within each menu, as every front end builds it with the view commands, no
// two entries answer the same key, in any language.
TEST(ViewCommands, EveryMenuAnswersEachAccessKeyOnce)
{
    Session session;
    session.start();
    MainWindowModel& window = session.window();
    std::map<const Control*, std::vector<std::string>> menus;
    for (const Control* control : window.controls())
        if (control->kind() == ControlKind::MenuItem)
            menus[control->parent].push_back(control->caption);
    for (ViewCommand command : {ViewCommand::ZoomIn, ViewCommand::ZoomOut, ViewCommand::ActualSize,
                                ViewCommand::PresentPicture})
        menus[&window.viewMenu].emplace_back(viewCommandText(command).caption);
    menus[&window.pictureMenu].emplace_back(viewCommandText(ViewCommand::Present).caption);
    for (const LanguageInfo& language : languages()) {
        SCOPED_TRACE(language.code);
        for (const auto& [menu, captions] : menus) {
            std::map<std::string, std::string> taken;
            for (const std::string& english : captions) {
                const std::string caption = localise(language.language, english);
                const std::optional<std::string> key = accessKeyOf(caption);
                if (!key)
                    continue;
                const auto [place, added] = taken.emplace(*key, caption);
                EXPECT_TRUE(added) << '"' << caption << "\" and \"" << place->second << "\" share '" << *key << "'";
            }
        }
    }
    EXPECT_GE(menus.size(), 4u);
}

} // namespace
} // namespace fringolab
