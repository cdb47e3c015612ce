#include "screen_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

namespace fringolab {

namespace {

double requestedGlobalFactor = 1.0;

} // namespace

void prepareWholeNumberScaling()
{
    bool valid = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&valid);
    if (valid && factor > 0)
        requestedGlobalFactor = factor;
    qunsetenv("QT_SCALE_FACTOR");
    // Until a screen's factor is set, Qt applies the desktop's as it is; text
    // sized in points then keeps its size in pixels at every factor.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    qputenv("QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi");
}

double desktopScale(const QScreen* screen)
{
    const QPlatformScreen* platform = screen->handle();
    const double dpi = QPlatformScreen::overrideDpi(platform->logicalDpi()).first;
    return dpi / platform->logicalBaseDpi().first * requestedGlobalFactor;
}

void setScreenScale(QScreen* screen, int factor)
{
    if (screen->devicePixelRatio() == factor)
        return;
    // Qt ignores a factor of 1 until some screen has had another: set one
    // first so that the factor asked for always holds.
    if (factor == 1)
        QHighDpiScaling::setScreenFactor(screen, 2.0);
    QHighDpiScaling::setScreenFactor(screen, factor);
}

QMargins frameInScreenPixels(const QWindow* window)
{
    return window->handle() ? window->handle()->frameMargins() : QMargins();
}

} // namespace fringolab
