#pragma once

#include <QMargins>

class QScreen;
class QWindow;

namespace fringolab {

// The program sets each screen's scale factor itself, always to a whole
// number, instead of leaving Qt to apply the desktop's (possibly fractional)
// one. Qt offers no public way to change a screen's factor while windows
// exist; the private one used here is what its own environment settings go
// through.

// Called before the application object is made. Takes over QT_SCALE_FACTOR as
// one more request of the desktop's, so that Qt itself applies no global
// factor, and keeps the text size of point-sized fonts (the menus) in step
// with the factor.
void prepareWholeNumberScaling();

// What the desktop asks of this screen: its logical resolution over the
// standard 96 dots per inch (Xft.dpi on X11), times QT_SCALE_FACTOR.
double desktopScale(const QScreen* screen);

// Draws everything on this screen at `factor` screen pixels per pixel. Windows
// already shown keep their old size until their native window is made again.
void setScreenScale(QScreen* screen, int factor);

// The window manager's frame around `window`, in screen pixels: exact at any
// factor, where QWindow's own answer is rounded to whole scaled pixels.
QMargins frameInScreenPixels(const QWindow* window);

} // namespace fringolab
