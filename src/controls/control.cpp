/*
 * Answers questions about a control from its kind, or by walking its chain of parents up to the
 * window, where the parent is null.
 */
#include "controls/control.h"

namespace fringolab {

bool hasPlace(ControlKind kind)
{
    switch (kind) {
    case ControlKind::MainMenu:
    case ControlKind::PopupMenu:
    case ControlKind::MenuItem:
    case ControlKind::Timer:
    case ControlKind::SaveDialog:
    case ControlKind::OpenDialog:
        return false;
    default:
        return true;
    }
}

bool isShowing(const Control& control)
{
    for (const Control* c = &control; c; c = c->parent) {
        if (!c->visible)
            return false;
        // Tested at every level, so a control nested in a panel hides with the panel's notebook
        // page.
        if (c->parent && !c->parent->showsPage(c->page))
            return false;
    }
    return true;
}

bool isEnabledWithParents(const Control& control)
{
    for (const Control* c = &control; c; c = c->parent)
        if (!c->enabled)
            return false;
    return true;
}

} // namespace fringolab
