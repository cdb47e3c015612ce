#include "on_screen.h"

#include "session/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace fringolab {

namespace {

ScreenRect screenRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

constexpr const char* awaitingFrame = "awaitingFrame";

bool isFramed(const QWidget& window)
{
    return window.frameGeometry() != window.geometry();
}

void place(QWidget* window, const QRect& frame)
{
    const ScreenRect placed = placedWithin(screenRect(frame), screenRect(window->screen()->availableGeometry()));
    if (placed == screenRect(frame))
        return;
    // The frame does not change size with the window inside it.
    window->resize(window->size() - (frame.size() - QSize(placed.width, placed.height)));
    window->move(placed.left, placed.top);
}

// Places the window again once the window manager has put its real frame
// round it, which may differ a little from the guess; then goes, so that the
// user may move the window where they like.
class FramePlacement : public QObject {
public:
    explicit FramePlacement(QWidget* window) : QObject(window), window_(window)
    {
        window->setProperty(awaitingFrame, true);
        window->installEventFilter(this);
        if (QWindow* handle = window->windowHandle())
            handle->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool placedByManager = type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose ||
                                     type == QEvent::WindowActivate;
        if (placedByManager && isFramed(*window_)) {
            place(window_, window_->frameGeometry());
            window_->setProperty(awaitingFrame, false);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void keepWhollyOnScreen(QWidget* window, const QWidget& framed)
{
    if (isFramed(*window) || window->property(awaitingFrame).toBool()) {
        place(window, window->frameGeometry());
        return;
    }
    const QRect outer = framed.frameGeometry();
    const QRect inner = framed.geometry();
    place(window, window->geometry().adjusted(outer.left() - inner.left(), outer.top() - inner.top(),
                                              outer.right() - inner.right(), outer.bottom() - inner.bottom()));
    new FramePlacement(window);
}

} // namespace fringolab
