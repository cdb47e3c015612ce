#pragma once

#include "controls/control.h"

#include <functional>

namespace fringolab {

// A push button, or a speed button (square, flat, with a picture).
// Clicking in code runs the handler at once, shown or hidden: the program
// reaches its drawing routines that way.
class Button : public Control {
public:
    explicit Button(std::string name, ControlKind kind = ControlKind::Button) : Control(kind, std::move(name)) {}

    void click()
    {
        if (onClick)
            onClick();
    }

    // The Escape key anywhere in the window clicks it while it is shown and enabled.
    bool cancel = false;

    std::function<void()> onClick;
};

} // namespace fringolab
