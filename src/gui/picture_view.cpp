#include "picture_view.h"

#include "control_look.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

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

void PictureView::setPredictedFringes(const std::optional<PredictedFringes>& marks)
{
    if (marks == marks_)
        return;
    marks_ = marks;
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // No smooth transform: the scale factor is a whole number (see main) and
    // every picture pixel becomes a square block of screen pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), image_.size()), image_);
    if (!marks_)
        return;
    // The lines on the nearest column of pixels; the circles through the
    // middle of the pixels they stand for, smoothed.
    QPen pen(toQColor(predictedFringeColour));
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setClipRect(rect());
    for (const double x : marks_->columns) {
        const double column = std::round(x) + 0.5;
        painter.drawLine(QPointF(column, marks_->top), QPointF(column, marks_->bottom));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(marks_->centreX + 0.5, marks_->centreY + 0.5);
    for (const double radius : marks_->radii)
        painter.drawEllipse(centre, radius, radius);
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
