#include "exit_arrow.h"

#include <QPainter>
#include <QPainterPath>

namespace fringolab {

QPixmap exitArrowPixmap()
{
    QPixmap pixmap(45, 54);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // A shaft that rises, turns over the top and comes back down to the left,
    // ending in a head that points down-left: "go back".
    QPainterPath shaft;
    shaft.moveTo(30, 50);
    shaft.lineTo(30, 22);
    shaft.cubicTo(30, 8, 12, 8, 12, 22);
    shaft.lineTo(12, 30);
    painter.setPen(QPen(QColor(0xC0, 0x50, 0x00), 10, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(shaft);
    painter.setPen(QPen(QColor(0xFF, 0x8C, 0x00), 7, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(shaft);

    QPainterPath head;
    head.moveTo(2, 30);
    head.lineTo(22, 30);
    head.lineTo(12, 44);
    head.closeSubpath();
    painter.setPen(QPen(QColor(0xC0, 0x50, 0x00), 1.5));
    painter.setBrush(QColor(0xFF, 0x8C, 0x00));
    painter.drawPath(head);
    return pixmap;
}

} // namespace fringolab
