#pragma once

#include <QWidget>

namespace fringolab {

// The main window's client area, on which every control sits. It reports the
// pointer moving over its bare background, where no control covers it: a move
// over a group box's frame, the panel or a label is the control's, not the
// window's.
class WindowSurface : public QWidget {
    Q_OBJECT
public:
    explicit WindowSurface(QWidget* parent = nullptr);

signals:
    void bareBackgroundPointerMoved(int x, int y);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace fringolab
