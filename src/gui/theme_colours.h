#pragma once

#include <QPalette>

namespace fringolab {

// Texts on the program's own background colours (the window's, the panels')
// are drawn in the program's own text colours, whatever the desktop's theme:
// black, and the style's grey when disabled.
void useOwnTextColours(QPalette& palette);

// The desktop's palette with every colour given, so that a control showing
// the system's background also shows the system's text on it rather than
// inheriting the program's.
QPalette wholeSystemPalette();

} // namespace fringolab
