#pragma once

#include "raster/canvas.h"
#include "controls/control.h"

#include <functional>
#include <optional>

namespace fringolab {

class Menu;

// An image control. Its bitmap is created at the control's size the first time
// its canvas is used, and keeps that size; or the picture shows a canvas kept
// elsewhere.
class Picture : public Control {
public:
    explicit Picture(std::string name) : Control(ControlKind::Picture, std::move(name)) {}

    Canvas& canvas();
    const Canvas* canvasIfCreated() const { return shown_ ? shown_ : canvas_ ? &*canvas_ : nullptr; }
    bool hasBitmap() const { return canvasIfCreated() != nullptr; }
    // From now on the picture shows this canvas, which outlives it.
    void showCanvas(Canvas& canvas) { shown_ = &canvas; }
    // What the picture shows: its bitmap, or white at the control's size before
    // anything was drawn.
    Bitmap snapshot() const;

    Menu* popupMenu = nullptr;

    void mouseMove(int x, int y)
    {
        if (onMouseMove)
            onMouseMove(x, y);
    }
    void mouseUp(int x, int y)
    {
        if (onMouseUp)
            onMouseUp(x, y);
    }

    std::function<void(int x, int y)> onMouseMove;
    std::function<void(int x, int y)> onMouseUp;

private:
    std::optional<Canvas> canvas_;
    Canvas* shown_ = nullptr;
};

} // namespace fringolab
