#include "window_surface.h"

#include <QMouseEvent>

namespace fringolab {

WindowSurface::WindowSurface(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void WindowSurface::mouseMoveEvent(QMouseEvent* event)
{
    // A control that ignores a move (a label while a button is held) passes it
    // on to us; it still happened over that control.
    const QPoint at = event->position().toPoint();
    if (childAt(at))
        return;
    emit bareBackgroundPointerMoved(at.x(), at.y());
}

} // namespace fringolab
