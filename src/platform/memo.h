#pragma once

#include "platform/control.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fringolab {

// A multi-line text box. The text keeps its line breaks as '\n'; wrapping long
// lines at the box's width is left to the windowing layer.
class Memo : public Control {
public:
    explicit Memo(std::string name) : Control(ControlKind::Memo, std::move(name)) {}

    bool wordWrap = true;
    bool verticalScrollBar = false;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    void clear() { text_.clear(); }
    void type(std::string_view characters) { text_ += characters; }
    // The lines as a list of strings sees them: a final empty line does not count.
    std::vector<std::string> lines() const;

    // The box has received the input focus.
    void enter()
    {
        if (onEnter)
            onEnter();
    }

    std::function<void()> onEnter;

private:
    std::string text_;
};

} // namespace fringolab
