#pragma once

#include <QToolButton>

namespace fringolab {

// A flat square button with a picture. Unlike a tool bar's buttons, the Tab
// key reaches it, and Space or Enter presses it.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(const QPixmap& picture, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace fringolab
