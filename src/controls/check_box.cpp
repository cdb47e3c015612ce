/*
 * Stores the new state before running the handler, which may read it.
 */
#include "controls/check_box.h"

namespace fringolab {

void CheckBox::setChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    if (onClick)
        onClick();
}

} // namespace fringolab
