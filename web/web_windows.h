#pragma once

#include <string>

namespace fringolab {

class MainWindowModel;

// The intensity profile of the window as it stands, as JSON: its samples as
// [offset, picture, two-beam, multiple reflections], the scale, and the texts
// that depend on the line.
std::string describeIntensityProfile(const MainWindowModel& window);

} // namespace fringolab
