#pragma once

#include <QMargins>
#include <QObject>

#include <optional>
#include <utility>

class QScreen;
class QWidget;

namespace fringolab {

// Keeps a fixed-size window at a whole-number scale factor that fits its
// screen: at first the desktop's, lowered as far as the window, frame and
// title bar included, needs to fit the screen's free area; afterwards whatever
// the user chooses between 1 and the largest factor that fits. Moving the
// window to another screen applies the first rule there.
class WindowZoom : public QObject {
    Q_OBJECT
public:
    explicit WindowZoom(QWidget* window);

    int factor() const;
    int largestFactor() const;

    // Shows the window, centred on its screen, at the factor the desktop asks
    // for as far as it fits.
    void showFitted();

    void zoomIn();
    void zoomOut();
    void actualSize();

signals:
    void factorChanged(int factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int largestFactorOn(const QScreen* screen) const;
    int fittedFactor(const QScreen* screen) const;
    QMargins expectedFrame(const QScreen* screen) const;
    // Changes the factor after the current event, keeping the window where
    // it was on its screen as far as it fits.
    void requestFactor(int factor);
    void changeFactor(int factor, bool centre);
    // Where the window's middle lies on the screen's free area, from 0 to 1.
    std::pair<double, double> relativePlace() const;
    void placeOnScreen(bool centre, double relativeX, double relativeY);
    void watchNativeWindow();
    void screenChanged();

    QWidget* window_;
    // Measured once the window manager has framed the window.
    std::optional<QMargins> frame_;
    bool checkFrameOnExpose_ = false;
    bool placedWithFrame_ = false;
    bool watching_ = false;
};

} // namespace fringolab
