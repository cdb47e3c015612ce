#pragma once

#include <vector>

namespace fringolab {

class Control;
class MainWindowModel;

// The controls that the Tab key visits, in reading order: the save box, which
// opens over the pictures; then the panel, the tabs first and each page top to
// bottom, left to right, then White Light and the wavelength beneath it; then
// the column to the right of the panel. The keyboard skips whatever is hidden
// or disabled at the moment.
std::vector<const Control*> keyboardOrder(const MainWindowModel& window);

} // namespace fringolab
