#pragma once

#include <QScrollBar>

namespace fringolab {

// A horizontal scroll bar used as a slider. It shows a focus frame while the
// keyboard has brought the focus to it, as the other controls do. Its arrow
// keys step it by one position; with Ctrl or Shift they ask for a step of one
// whole unit of what it sets, and the window knows how far that is.
class SliderBar : public QScrollBar {
    Q_OBJECT
public:
    explicit SliderBar(QWidget* parent = nullptr);

signals:
    // +1 towards the end (Right, Down), -1 towards the start (Left, Up).
    void wholeUnitStepRequested(int direction);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fringolab
