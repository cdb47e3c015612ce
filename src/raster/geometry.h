#pragma once

namespace fringolab {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A box given by two corners, right and bottom exclusive as the drawing calls
// take them; the corners may come in either order.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace fringolab
