#pragma once

#include "controls/control.h"

#include <functional>
#include <string>

namespace fringolab {

// An entry whose caption is this draws as a line between groups of entries.
inline const std::string separatorCaption = "-";

// An entry of a menu; its parent is the menu or the entry it drops down from.
class MenuItem : public Control {
public:
    explicit MenuItem(std::string name) : Control(ControlKind::MenuItem, std::move(name)) {}

    bool isSeparator() const { return caption == separatorCaption; }

    // The key that chooses the entry without opening its menu ("Ctrl+C"); empty for none.
    std::string shortCut;

    void click()
    {
        if (onClick)
            onClick();
    }

    std::function<void()> onClick;

    // A checkable entry shows a tick while `checked`; its handler sets it.
    bool checkable = false;
    bool checked = false;
};

} // namespace fringolab
