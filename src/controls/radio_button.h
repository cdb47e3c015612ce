#pragma once

#include "controls/control.h"

#include <functional>
#include <vector>

namespace fringolab {

// One of a group of buttons of which exactly one is selected. Selecting a
// button clears the others and runs its click handler; selecting the one
// already selected runs nothing.
class RadioButton : public Control {
public:
    explicit RadioButton(std::string name) : Control(ControlKind::RadioButton, std::move(name)) {}

    bool checked() const { return checked_; }
    void select();

    std::function<void()> onClick;

    friend void groupRadioButtons(const std::vector<RadioButton*>& buttons);

private:
    bool checked_ = false;
    std::vector<RadioButton*> group_;
};

// Puts the buttons in one group, the first one selected, without running a
// handler: for building the window.
void groupRadioButtons(const std::vector<RadioButton*>& buttons);

} // namespace fringolab
