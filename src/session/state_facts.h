#pragma once

#include <map>
#include <string>

namespace fringolab {

class MainWindowModel;

// The window's state as "NAME.PROPERTY" and unit-level facts, each key with
// its value, as the scene driver reports it in state.txt: every control with
// the properties of its kind, booleans as 0 and 1, the shared state, and how
// often each drawing routine ran. Sorted by key.
using StateFacts = std::map<std::string, std::string>;
StateFacts describeStateFacts(const MainWindowModel& window);

// One "key=value" line per fact, sorted by key.
std::string formatStateFacts(const StateFacts& facts);

} // namespace fringolab
