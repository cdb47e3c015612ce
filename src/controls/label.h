#pragma once

#include "controls/control.h"

namespace fringolab {

enum class TextAlignment { Left, Centre };

// A line of text; its caption is the text shown.
class Label : public Control {
public:
    explicit Label(std::string name) : Control(ControlKind::Label, std::move(name)) {}

    TextAlignment alignment = TextAlignment::Left;
    bool autoSize = true; // the width follows the text
};

} // namespace fringolab
