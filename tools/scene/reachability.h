#pragma once

namespace fringolab {

class Control;
class Twedgefrm;

// What a user can reach at this moment: a control shown on the window (on the
// notebook page shown) and enabled together with all its parents.
bool canOperate(const Control& control);

// Whether the point (x, y) of the control lies under another control shown
// above it, or above one of its parents.
bool isCoveredAt(const Twedgefrm& form, const Control& control, int x, int y);

// Whether the point of the window's client area shows the bare background.
bool isBareBackground(const Twedgefrm& form, int x, int y);

} // namespace fringolab
