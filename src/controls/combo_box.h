#pragma once

#include "controls/control.h"

#include <functional>
#include <string>
#include <vector>

namespace fringolab {

// A drop-down list of fixed items. Only a choice by the user runs the change
// handler, and it runs on every choice, the item already selected included;
// the program selects items silently.
class ComboBox : public Control {
public:
    explicit ComboBox(std::string name) : Control(ControlKind::ComboBox, std::move(name)) {}

    std::vector<std::string> items;

    int itemIndex() const { return itemIndex_; } // -1: nothing selected
    void setItemIndex(int index) { itemIndex_ = index; }
    void userSelect(int index);

    std::function<void()> onChange;

private:
    int itemIndex_ = -1;
};

} // namespace fringolab
