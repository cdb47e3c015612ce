#pragma once

#include "language/languages.h"
#include "session/control_state.h"

#include <string>
#include <vector>

namespace fringolab {

class Control;
class MainWindowModel;

// The main window's controls as the web page builds and refreshes them, as
// JSON text.

// An array of every control and component, parents first: what never changes
// (kind, parent, page, colours, fonts, list items, ranges).
std::string describeFixedControls(const MainWindowModel& window);

// Each control's present state (place, caption, visibility, enabled state,
// its value and accessible texts), remembered from one description to the
// next.
class ControlStates {
public:
    // An object by name of the controls whose state differs from the last
    // call's; of every control the first time.
    std::string changes(const MainWindowModel& window);

private:
    std::vector<ControlState> described_; // in the order of the window's controls
    ControlState current_;
    std::string json_;
};

// The window itself: caption, client size, colour, font and the about box,
// its texts in the language.
std::string describeAppearance(Language language);

// The page's own texts and those of the other windows in the language, with
// what the colour chart needs to lay itself out; the build writes them into
// the page in English, and the page asks for them again in its language.
std::string describeTexts(Language language);

// What the page shows in each shipped language before the module has come,
// by the language's code: its own texts, and the captions, accessible names,
// items and pages that differ from the English ones at start-up.
std::string describeStartTexts(const MainWindowModel& window);

} // namespace fringolab
