#include "slider_bar.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace fringolab {

SliderBar::SliderBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void SliderBar::keyPressEvent(QKeyEvent* event)
{
    // Up and Down work as on every scroll bar, Up towards the start. Left and
    // Right go the way they point, which Qt turns round on a horizontal bar.
    int direction = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        direction = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        direction = 1;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
        emit wholeUnitStepRequested(direction);
    else
        triggerAction(direction > 0 ? SliderSingleStepAdd : SliderSingleStepSub);
    event->accept();
}

void SliderBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    // Like the style's own frames, this one shows only after the keyboard
    // moved the focus, so a bar that the pointer drags looks as it always did.
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    // The style's frame alone is faint on a bar that has no caption to frame.
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace fringolab
