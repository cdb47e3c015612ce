#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace fringolab {

// The whole-number factor by which the window is drawn. Pictures are shown
// pixel for pixel at any whole factor; a fractional one would make their
// 1-pixel lines alternately one and two screen pixels thick.

// The desktop's scale rounded to a whole number, halves up: 125% gives 1,
// 150% and 175% give 2, 300% gives 3. Never below 1.
int wholeScale(double desktopScale);

// The largest factor at which a window whose content is `content` at factor 1
// (menu bar and client area, in pixels) fits `available` with the window
// manager's frame around it. The frame is in screen pixels: it does not grow
// with the factor. Never below 1, even where nothing fits.
int largestFittingScale(QSize content, QMargins frame, QSize available);

// The factor the window starts at on a screen: the desktop's, lowered as far
// as the window needs to fit.
int fittedScale(double desktopScale, int largestFitting);

} // namespace fringolab
