#pragma once

namespace fringolab {

// The whole-number factor by which the window is drawn. Pictures are shown
// pixel for pixel at any whole factor; a fractional one would make their
// 1-pixel lines alternately one and two screen pixels thick.

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The desktop's scale rounded to a whole number, halves up: 125% gives 1,
// 150% and 175% give 2, 300% gives 3. Never below 1.
int wholeScale(double desktopScale);

// The largest factor at which a window whose content is `content` at factor 1
// (menu bar and client area, in pixels) fits `available` with a frame around
// it: `frame` is the frame's width (left and right together) and height (top
// and bottom), in screen pixels, which do not grow with the factor. Never
// below 1, even where nothing fits.
int largestFittingScale(PixelSize content, PixelSize frame, PixelSize available);

// The factor the window starts at on a screen: the desktop's, lowered as far
// as the window needs to fit.
int fittedScale(double desktopScale, int largestFitting);

// The scale at which a web page shows the window in a browser window of
// `available` CSS pixels (the browser itself takes the desktop's scale): the
// whole factor the user zoomed to (`chosen`), no larger than fits; or, while
// the user has not zoomed (`chosen` 0), the largest whole factor that fits,
// and where even the window's own width does not fit, the fraction that makes
// it fit across (down the page it scrolls).
double pageScale(PixelSize content, PixelSize available, int chosen);

// The scale at which the presentation view shows a picture on a screen of
// `screen` pixels: the largest whole factor that fits, where it fills at
// least three quarters of the screen's width; otherwise, as a wide picture
// on a projector of 1024 × 768, the fraction that fits it to the screen, its
// pixels still drawn as sharp blocks.
double presentationScale(PixelSize picture, PixelSize screen);

} // namespace fringolab
