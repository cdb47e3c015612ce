#pragma once

#include "window/predicted_fringes.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace fringolab {

// Shows one picture of the model at its own size, pixel for pixel. On a
// high-DPI screen the whole-number scale factor is applied by nearest-neighbour
// sampling, so fringes stay sharp. Pointer moves are reported without a button
// held, as measuring needs them.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    // Theory's dark fringes, drawn over the picture and never into it.
    void setPredictedFringes(const std::optional<PredictedFringes>& marks);
    QSize sizeHint() const override { return image_.size(); }

signals:
    // Held: a button went down on the picture and is still down, so the
    // picture has the pointer wherever it goes.
    void pointerMoved(int x, int y, bool held);
    // A button that went down on the picture let go, wherever the pointer is.
    void buttonReleased(int x, int y);
    // A right click released over the picture, after buttonReleased.
    void menuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QImage image_;
    std::optional<PredictedFringes> marks_;
};

} // namespace fringolab
