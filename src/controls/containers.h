#pragma once

#include "controls/control.h"

namespace fringolab {

// A framed box with a caption that holds other controls.
class GroupBox : public Control {
public:
    explicit GroupBox(std::string name) : Control(ControlKind::GroupBox, std::move(name)) {}
};

enum class Bevel { None, Lowered, Raised };

// A plain panel with a bevelled edge; disabling it disables everything inside.
class Panel : public Control {
public:
    explicit Panel(std::string name) : Control(ControlKind::Panel, std::move(name)) {}

    Bevel bevelOuter = Bevel::Raised;
    Bevel bevelInner = Bevel::None;
    int bevelWidth = 1;
};

// The main menu or a pop-up menu: the parent of its menu items.
class Menu : public Control {
public:
    Menu(ControlKind kind, std::string name) : Control(kind, std::move(name)) {}
};

} // namespace fringolab
