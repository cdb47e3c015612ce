#pragma once

#include <map>
#include <string>

namespace fringolab {

struct PlatformRequests;
class MainWindowModel;

// The state of the window as "NAME.PROPERTY" and unit-level facts, each key
// with its value: every control with the properties of its kind, booleans as
// 0 and 1, the shared state, and how often each drawing routine ran.
std::map<std::string, std::string> describeState(const MainWindowModel& window, const PlatformRequests& requests);

// One "key=value" line per fact, sorted by key.
std::string formatState(const std::map<std::string, std::string>& facts);

} // namespace fringolab
