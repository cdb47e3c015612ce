#include "picture_view.h"

#include <QContextMenuEvent>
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
    emit pointerMoved(at.x(), at.y(), event->buttons() != Qt::NoButton);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit buttonReleased(at.x(), at.y());
    if (event->button() == Qt::RightButton && rect().contains(at))
        emit menuRequested(event->globalPosition().toPoint());
}

void PictureView::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu opens when the right button comes up (above), so that the
    // release reaches the picture first, as every release does. Where the
    // platform asks for the menu on the press, the request is swallowed here
    // rather than passed on to the group box.
    event->accept();
}

} // namespace fringolab
