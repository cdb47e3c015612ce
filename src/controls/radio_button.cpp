/*
 * Keeps one button of a group selected, each button holding its group's list.
 */
#include "controls/radio_button.h"

namespace fringolab {

void RadioButton::select()
{
    if (checked_)
        return;
    for (RadioButton* other : group_)
        other->checked_ = false;
    // Must follow the loop, which clears this button too as a member of its own group.
    checked_ = true;
    if (onClick)
        onClick();
}

void groupRadioButtons(const std::vector<RadioButton*>& buttons)
{
    for (RadioButton* button : buttons) {
        button->group_ = buttons;
        button->checked_ = button == buttons.front();
    }
}

} // namespace fringolab
