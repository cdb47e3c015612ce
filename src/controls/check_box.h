#pragma once

#include "controls/control.h"

#include <functional>

namespace fringolab {

// A box that is ticked or not. A change of state runs the click handler,
// whether the user clicks the box or the program sets it.
class CheckBox : public Control {
public:
    explicit CheckBox(std::string name) : Control(ControlKind::CheckBox, std::move(name)) {}

    bool checked() const { return checked_; }
    void setChecked(bool checked);
    void userClick() { setChecked(!checked_); }

    std::function<void()> onClick;

private:
    bool checked_ = false;
};

} // namespace fringolab
