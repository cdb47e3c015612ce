#include "session/window_placement.h"

#include <algorithm>

namespace fringolab {

namespace {

// The start of a span of `length` moved to lie within [first, first + room).
int within(int start, int length, int first, int room)
{
    return std::clamp(start, first, first + room - length);
}

} // namespace

ScreenRect placedWithin(ScreenRect window, ScreenRect available)
{
    window.width = std::min(window.width, available.width);
    window.height = std::min(window.height, available.height);
    window.left = within(window.left, window.width, available.left, available.width);
    window.top = within(window.top, window.height, available.top, available.height);
    return window;
}

} // namespace fringolab
