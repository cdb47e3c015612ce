#pragma once

#include <QImage>
#include <QKeySequence>
#include <QWidget>

namespace fringolab {

// The shortcut that shows a picture alone and leaves that view again.
QKeySequence presentationShortcut();

// One picture alone on a whole screen, enlarged by the largest whole number
// of screen pixels per picture pixel that fits, each pixel a sharp square.
// Escape, a click or the shortcut leave it; every other key goes to
// `keyTarget`, so that the controls can still be worked from the keyboard.
class PresentationView : public QWidget {
    Q_OBJECT
public:
    explicit PresentationView(QWidget* keyTarget);

    void setImage(const QImage& image);
    // Screen pixels per picture pixel: a whole number, or a fraction where a
    // whole one would leave much of the screen empty.
    double enlargement() const;

signals:
    void leaveRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* keyTarget_;
    QImage image_;
};

// Every pixel of `image` as a `factor` × `factor` square.
QImage replicated(const QImage& image, int factor);
// The image enlarged by `scale` with sharp pixels: replicated at a whole
// factor, otherwise each screen pixel taking the picture pixel it falls in.
QImage enlarged(const QImage& image, double scale);

} // namespace fringolab
