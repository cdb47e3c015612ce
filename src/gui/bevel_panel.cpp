/*
 * Paints a panel from the outside in: each bevel is drawn on the edge of the rectangle it is given
 * and hands back what is left, and the caption is centred in the last remainder.
 */
#include "bevel_panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace fringolab {

namespace {

// Draws one bevel on the edge of `area` and returns what lies inside it.
QRect drawBevel(QPainter& painter, const QRect& area, Bevel bevel, int width, const QPalette& palette)
{
    // A missing bevel takes no space, so the next one moves outwards into its place.
    if (bevel == Bevel::None)
        return area;
    qDrawShadePanel(&painter, area, palette, bevel == Bevel::Lowered, width);
    return area.adjusted(width, width, -width, -width);
}

} // namespace

BevelPanel::BevelPanel(Bevel outer, Bevel inner, int bevelWidth, QWidget* parent)
    : QWidget(parent), outer_(outer), inner_(inner), bevelWidth_(bevelWidth)
{
    // paintEvent draws only bevels and caption, so Qt has to fill the background first.
    setAutoFillBackground(true);
}

void BevelPanel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect insideOuter = drawBevel(painter, rect(), outer_, bevelWidth_, palette());
    const QRect insideInner = drawBevel(painter, insideOuter, inner_, bevelWidth_, palette());
    painter.drawText(insideInner, Qt::AlignCenter, caption_);
}

} // namespace fringolab
