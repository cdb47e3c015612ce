#pragma once

namespace fringolab {

class Control;
class MainWindowModel;
class MenuItem;

// What a user can reach at this moment: a control shown on the window (on the
// notebook page shown) and enabled together with all its parents.
bool canOperate(const Control& control);

// Whether the point (x, y) of the control lies under another control shown
// above it, or above one of its parents.
bool isCoveredAt(const MainWindowModel& window, const Control& control, int x, int y);

// Whether controls shown above it, or above one of its parents, hide the whole
// control, so that nobody can see it: a screen reader passes over it.
bool isCoveredWhole(const MainWindowModel& window, const Control& control);

// Whether the point of the window's client area shows the bare background.
bool isBareBackground(const MainWindowModel& window, int x, int y);

// Whether a picture that carries the pop-up menu is shown, so that a right
// click can open the menu.
bool canOpenPictureMenu(const MainWindowModel& window);

// Whether the menu entry carries out a command: not a menu's title, which
// opens its entries, nor the line between groups of entries.
bool isMenuCommand(const MainWindowModel& window, const MenuItem& item);

// Whether the menu entry sits on the pop-up menu of the pictures.
bool isOnPictureMenu(const Control& item);

} // namespace fringolab
