#pragma once

#include <string>

namespace fringolab {

class Control;
class Twedgefrm;

// The main window's controls as the web page builds and refreshes them, as
// JSON text.

// An array of every control and component, parents first: what never changes
// (kind, parent, page, colours, fonts, list items, ranges).
std::string describeControls(const Twedgefrm& form);

// An object of every control's present state by name: place, caption,
// visibility, enabled state and its value.
std::string describeState(const Twedgefrm& form);

// The window itself: caption, client size, colour, font and the about box.
std::string describeAppearance();

} // namespace fringolab
