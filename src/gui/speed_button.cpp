#include "speed_button.h"

#include <QKeyEvent>

namespace fringolab {

SpeedButton::SpeedButton(const QPixmap& picture, QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    // A click keeps the focus where it was; only the keyboard brings it here.
    setFocusPolicy(Qt::TabFocus);
    setIcon(picture);
    setIconSize(picture.size());
}

void SpeedButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

} // namespace fringolab
