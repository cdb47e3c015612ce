#pragma once

#include <QPixmap>

namespace fringolab {

// The exit button's picture: an orange arrow that bends back to the left,
// 45 x 54 pixels on a transparent background.
QPixmap exitArrowPixmap();

} // namespace fringolab
