#pragma once

#include "window/main_window_model.h"

#include <string>
#include <vector>

namespace fringolab::testing {

// Where two windows differ in what the user sees or the handlers keep: every
// control's state, the pictures with their canvases' pens and brushes, and the
// shared state. One line per difference, naming the control and the property;
// empty when the windows are alike.
std::vector<std::string> windowDifferences(const MainWindowModel& expected, const MainWindowModel& actual);

} // namespace fringolab::testing
