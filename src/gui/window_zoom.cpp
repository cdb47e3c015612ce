#include "window_zoom.h"

#include "screen_scale.h"

#include "session/view_commands.h"
#include "session/window_scale.h"

#include <QBackingStore>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace fringolab {

namespace {

// A title bar and thin borders, until the window manager tells the real ones.
constexpr QMargins typicalFrame(4, 32, 4, 4);

QSize availableScreenPixels(const QScreen* screen)
{
    return screen->availableGeometry().size() * screen->devicePixelRatio();
}

} // namespace

WindowZoom::WindowZoom(QWidget* window) : QObject(window), window_(window) {}

int WindowZoom::factor() const
{
    return qRound(window_->screen()->devicePixelRatio());
}

int WindowZoom::largestFactor() const
{
    return largestFactorOn(window_->screen());
}

int WindowZoom::largestFactorOn(const QScreen* screen) const
{
    // The window's size does not change with the factor: it is counted in
    // scaled pixels.
    const QSize content = window_->size();
    const QMargins frame = expectedFrame(screen);
    const QSize available = availableScreenPixels(screen);
    return largestFittingScale({content.width(), content.height()},
                               {frame.left() + frame.right(), frame.top() + frame.bottom()},
                               {available.width(), available.height()});
}

int WindowZoom::fittedFactor(const QScreen* screen) const
{
    return fittedScale(desktopScale(screen), largestFactorOn(screen));
}

QMargins WindowZoom::expectedFrame(const QScreen* screen) const
{
    // Title bars grow with the desktop's own scale, as far as is known.
    return frame_ ? *frame_ : typicalFrame * wholeScale(desktopScale(screen));
}

void WindowZoom::showFitted()
{
    window_->adjustSize();
    setScreenScale(window_->screen(), fittedFactor(window_->screen()));
    placeOnScreen(true, 0.5, 0.5);
    window_->show();
    watchNativeWindow();
    checkFrameOnExpose_ = true;
    emit factorChanged(factor());
}

void WindowZoom::zoomIn()
{
    requestFactor(zoomedFactor(ViewCommand::ZoomIn, factor(), largestFactor()));
}

void WindowZoom::zoomOut()
{
    requestFactor(zoomedFactor(ViewCommand::ZoomOut, factor(), largestFactor()));
}

void WindowZoom::actualSize()
{
    requestFactor(zoomedFactor(ViewCommand::ActualSize, factor(), largestFactor()));
}

void WindowZoom::requestFactor(int factor)
{
    // Not inside the menu or shortcut that asked: the native window is made
    // anew.
    QMetaObject::invokeMethod(this, [this, factor] { changeFactor(factor, false); }, Qt::QueuedConnection);
}

void WindowZoom::changeFactor(int newFactor, bool centre)
{
    if (newFactor == factor())
        return;
    const auto [relativeX, relativeY] = relativePlace();
    setScreenScale(window_->screen(), newFactor);
    if (window_->isVisible()) {
        // The native window takes the new factor only when it is made again.
        window_->hide();
        window_->windowHandle()->destroy();
        placeOnScreen(centre, relativeX, relativeY);
        window_->show();
        // The window keeps its size in scaled pixels, so Qt would keep the
        // backing store of the old factor.
        window_->backingStore()->resize(window_->size());
        window_->update();
        window_->activateWindow();
        checkFrameOnExpose_ = true;
    }
    emit factorChanged(factor());
}

std::pair<double, double> WindowZoom::relativePlace() const
{
    const QRect frame = window_->frameGeometry();
    const QRect area = window_->screen()->availableGeometry();
    return {double(frame.center().x() - area.left()) / area.width(),
            double(frame.center().y() - area.top()) / area.height()};
}

void WindowZoom::placeOnScreen(bool centre, double relativeX, double relativeY)
{
    const QScreen* screen = window_->screen();
    const QRect area = screen->availableGeometry();
    // Until the window manager has framed the window, the window alone is
    // placed; the first showing corrects it. A frame of an odd number of
    // screen pixels takes up the whole scaled pixel it begins.
    const int scale = factor();
    const QMargins frame = frame_.value_or(QMargins());
    const auto scaledUp = [scale](int pixels) { return (pixels + scale - 1) / scale; };
    const QSize size(window_->width() + scaledUp(frame.left() + frame.right()),
                     window_->height() + scaledUp(frame.top() + frame.bottom()));
    QPoint centrePoint = area.center();
    if (!centre)
        centrePoint =
            QPoint(area.left() + qRound(relativeX * area.width()), area.top() + qRound(relativeY * area.height()));
    QPoint topLeft = centrePoint - QPoint(size.width() / 2, size.height() / 2);
    topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    window_->move(topLeft);
}

void WindowZoom::watchNativeWindow()
{
    if (watching_)
        return;
    // The same window object outlives the native windows made for it.
    QWindow* native = window_->windowHandle();
    native->installEventFilter(this);
    connect(native, &QWindow::screenChanged, this, &WindowZoom::screenChanged, Qt::QueuedConnection);
    watching_ = true;
}

void WindowZoom::screenChanged()
{
    frame_.reset();
    placedWithFrame_ = false;
    changeFactor(fittedFactor(window_->screen()), false);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && checkFrameOnExpose_ && window_->windowHandle()->isExposed()) {
        // Now the frame is known. At first the factor was chosen on a guess
        // of it, and the window is centred with it; later the window is only
        // kept wholly on its screen.
        checkFrameOnExpose_ = false;
        frame_ = frameInScreenPixels(window_->windowHandle());
        const bool first = !placedWithFrame_;
        placedWithFrame_ = true;
        QMetaObject::invokeMethod(this, [this, first] {
            const int fitted = fittedFactor(window_->screen());
            if (first && fitted != factor()) {
                changeFactor(fitted, true);
                return;
            }
            const auto [relativeX, relativeY] = relativePlace();
            placeOnScreen(first, relativeX, relativeY);
        }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace fringolab
