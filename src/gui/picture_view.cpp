#include "picture_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace fringolab {

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::setImage(const QImage& image)
{
    image_ = image;
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // No smooth transform: the scale factor is a whole number (see main) and
    // every picture pixel becomes a square block of screen pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), image_.size()), image_);
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit pointerMoved(at.x(), at.y());
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit buttonReleased(at.x(), at.y());
}

} // namespace fringolab
