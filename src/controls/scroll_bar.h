#pragma once

#include "controls/control.h"

#include <functional>

namespace fringolab {

// A horizontal slider. Setting the position, by the user or in code, clamps it
// to the range and runs the change handler before returning, but only when the
// position actually changes.
class ScrollBar : public Control {
public:
    explicit ScrollBar(std::string name) : Control(ControlKind::ScrollBar, std::move(name)) {}

    int minimum = 0;
    int maximum = 100;
    int arrowStep = 1;
    int pageStep = 1; // a click in the trough

    int position() const { return position_; }
    void setPosition(int position);

    std::function<void()> onChange;

private:
    int position_ = 0;
};

} // namespace fringolab
