#pragma once

namespace fringolab {

// A window's frame on the desktop, in screen pixels.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Where a window the program opens beside the main one (the colour chart, the
// intensity profile, the physics guide) goes so that it lies wholly on the
// screen's `available` area: made no larger than that area, and moved in
// from any edge it would cross. A window already wholly on it stays put.
ScreenRect placedWithin(ScreenRect window, ScreenRect available);

} // namespace fringolab
