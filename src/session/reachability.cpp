/*
 * Works out what the user can see and reach from three things: each control's parent chain, its
 * rectangle inside its parent, and its place in the window's list, which gives the stacking order.
 * The covering tests climb from the control to the window and look at the siblings above each
 * level. The menu tests read the same parent links to tell commands from titles and pop-up entries
 * from others.
 */
#include "session/reachability.h"

#include "window/main_window_model.h"

#include <algorithm>

namespace fringolab {

namespace {

// The right and bottom edges are outside: a control with left 10 and width 5 holds x from 10 to
// 14. The point is in the coordinates of the control's parent, as left and top are.
bool contains(const Control& control, int x, int y)
{
    return x >= control.left && y >= control.top && x < control.left + control.width &&
           y < control.top + control.height;
}

bool coversPoint(const Control& control, int x, int y)
{
    return hasPlace(control.kind()) && isShowing(control) && contains(control, x, y);
}

// Whether the control, shown, holds the rectangle given in its parent's coordinates.
bool coversRect(const Control& control, int left, int top, int width, int height)
{
    return hasPlace(control.kind()) && isShowing(control) && left >= control.left && top >= control.top &&
           left + width <= control.left + control.width && top + height <= control.top + control.height;
}

} // namespace

bool canOperate(const Control& control)
{
    return isShowing(control) && isEnabledWithParents(control);
}

// The controls list runs from the bottom of each parent's stack to the top, so
// the siblings listed after a control lie above it. Pictures never sit on a
// notebook page, so the page's own offset inside the notebook does not arise.
bool isCoveredAt(const MainWindowModel& window, const Control& control, int x, int y)
{
    const std::vector<Control*>& controls = window.controls();
    for (const Control* level = &control; level; level = level->parent) {
        // The point moves into the parent's coordinates, where the siblings' rectangles are given.
        // Point (3, 4) of a control at (10, 20) becomes (13, 24), and the next round adds the
        // parent's own offset.
        x += level->left;
        y += level->top;
        // The search starts one past the level itself, so that it never counts as its own cover.
        // Each level must be in the window's list for this step to hold.
        const auto above = std::find(controls.begin(), controls.end(), level) + 1;
        for (auto sibling = above; sibling != controls.end(); ++sibling)
            if ((*sibling)->parent == level->parent && coversPoint(**sibling, x, y))
                return true;
    }
    return false;
}

bool isCoveredWhole(const MainWindowModel& window, const Control& control)
{
    const std::vector<Control*>& controls = window.controls();
    // One sibling alone must hold the whole rectangle of a level: two that hide half each do not
    // count. No offsets are added up, as a level and its siblings share one parent.
    for (const Control* level = &control; level; level = level->parent) {
        const auto above = std::find(controls.begin(), controls.end(), level) + 1;
        for (auto sibling = above; sibling != controls.end(); ++sibling)
            if ((*sibling)->parent == level->parent &&
                coversRect(**sibling, level->left, level->top, level->width, level->height))
                return true;
    }
    return false;
}

bool isBareBackground(const MainWindowModel& window, int x, int y)
{
    // Only controls without a parent are tested, as their coordinates are those of the client
    // area.
    return std::none_of(window.controls().begin(), window.controls().end(), [x, y](const Control* control) {
        return !control->parent && coversPoint(*control, x, y);
    });
}

bool canOpenPictureMenu(const MainWindowModel& window)
{
    const auto& controls = window.controls();
    return std::any_of(controls.begin(), controls.end(), [](const Control* control) {
        return control->kind() == ControlKind::Picture && static_cast<const Picture*>(control)->popupMenu &&
               canOperate(*control);
    });
}

bool isMenuCommand(const MainWindowModel& window, const MenuItem& item)
{
    if (item.isSeparator())
        return false;
    const auto& controls = window.controls();
    // An entry that is the parent of another control is a title that opens a menu.
    return std::none_of(controls.begin(), controls.end(), [&](const Control* c) { return c->parent == &item; });
}

bool isOnPictureMenu(const Control& item)
{
    for (const Control* parent = item.parent; parent; parent = parent->parent)
        if (parent->kind() == ControlKind::PopupMenu)
            return true;
    return false;
}

} // namespace fringolab
