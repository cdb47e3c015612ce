#pragma once

class QWidget;

namespace fringolab {

// Moves and if need be shrinks a shown window, frame and all, so that it lies
// wholly on its screen's available area, by the model's placement rule. Until
// the window manager has framed it, its frame is taken to be as wide as that
// of `framed`, a window it has.
void keepWhollyOnScreen(QWidget* window, const QWidget& framed);

} // namespace fringolab
