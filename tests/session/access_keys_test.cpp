#include "language/languages.h"
#include "session/control_state.h"
#include "session/session.h"
#include "support/access_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace fringolab {
namespace {

// The pairs of things in the main window that answer the same Alt key: of the
// menu bar's titles, the notebook's tabs and the controls showing on each page
// (the save box's included), named by the control and the tab's number.
std::set<std::pair<std::string, std::string>> sharedKeys(Session& session, Language language)
{
    MainWindowModel& window = session.window();
    window.language = language;
    std::set<std::pair<std::string, std::string>> shared;
    for (int page = 0; page < 3; ++page) {
        for (const bool saveBoxOpen : {false, true}) {
            EXPECT_EQ(session.apply(SwitchPage{window.experimentNotebook, page}), std::nullopt);
            if (saveBoxOpen)
                EXPECT_EQ(session.apply(Click{window.saveExperimentItem}), std::nullopt);
            std::map<std::string, std::string> taken; // key, and what answers it
            const auto take = [&](const std::string& caption, const std::string& name) {
                if (const std::optional<std::string> key = accessKeyOf(caption)) {
                    const auto [place, added] = taken.emplace(*key, name);
                    if (!added)
                        shared.insert(std::minmax(place->second, name));
                }
            };
            for (const ControlState& state : describeControls(window)) {
                const Control& control = *state.control;
                if (control.kind() == ControlKind::MenuItem ? control.parent != nullptr : !state.showing)
                    continue;
                take(state.caption, control.name());
                for (std::size_t tab = 0; tab < state.pages.size(); ++tab)
                    take(state.pages[tab], control.name() + " tab " + std::to_string(tab));
            }
            if (saveBoxOpen)
                EXPECT_EQ(session.apply(Click{window.cancelButton}), std::nullopt);
        }
    }
    return shared;
}

// Alt with a letter reaches in every language what it reaches in English: a
// translation makes no two things share a key that do not share it in the
// classic English window (where the white light and the wedge's tab do).
TEST(AccessKeys, NoTranslationMakesTwoThingsShareAKey)
{
    Session session;
    session.start();
    const std::set<std::pair<std::string, std::string>> english = sharedKeys(session, Language::English);
    EXPECT_TRUE(english.count({"typenb tab 0", "wcb"})) << "the classic window's own";
    for (const LanguageInfo& language : languages()) {
        for (const auto& [one, other] : sharedKeys(session, language.language))
            EXPECT_TRUE(english.count({one, other})) << language.code << ": " << one << " and " << other;
    }
}

} // namespace
} // namespace fringolab
