/*
 * Clamps before comparing, so pushing past an end already reached runs no handler.
 */
#include "controls/scroll_bar.h"

#include <algorithm>

namespace fringolab {

void ScrollBar::setPosition(int position)
{
    position = std::clamp(position, minimum, maximum);
    if (position == position_)
        return;
    position_ = position;
    if (onChange)
        onChange();
}

} // namespace fringolab
