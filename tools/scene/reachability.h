#pragma once

namespace fringolab {

class Control;
class MainWindowModel;

// What a user can reach at this moment: a control shown on the window (on the
// notebook page shown) and enabled together with all its parents.
bool canOperate(const Control& control);

// Whether the point (x, y) of the control lies under another control shown
// above it, or above one of its parents.
bool isCoveredAt(const MainWindowModel& window, const Control& control, int x, int y);

// Whether the point of the window's client area shows the bare background.
bool isBareBackground(const MainWindowModel& window, int x, int y);

} // namespace fringolab
