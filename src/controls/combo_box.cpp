/*
 * Records the user's choice first, so the handler reads the new index.
 */
#include "controls/combo_box.h"

namespace fringolab {

void ComboBox::userSelect(int index)
{
    itemIndex_ = index;
    if (onChange)
        onChange();
}

} // namespace fringolab
