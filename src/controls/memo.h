#pragma once

#include "controls/control.h"

#include <functional>
#include <string>
#include <string_view>

namespace fringolab {

// A multi-line text box. The text keeps the line breaks typed as '\n'; the box
// shows long lines wrapped at wrapWidth. Like a system's text box it takes
// no other control characters but the tab, whether typed or pasted: a file
// that held them would not read as text.
class Memo : public Control {
public:
    explicit Memo(std::string name) : Control(ControlKind::Memo, std::move(name)) {}

    bool wordWrap = true;
    // Pixels a line of text may take: the box's width less its frame, its
    // scroll bar and its margins. The window's real box is given the same.
    int wrapWidth = 0;
    bool verticalScrollBar = false;

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_ = withoutControlCharacters(text); }
    void clear() { text_.clear(); }
    void type(std::string_view characters) { text_ += withoutControlCharacters(characters); }
    // The text as the box shows it: each wrapped line ends with '\n' too.
    std::string shownText() const;

    // The box has received the input focus.
    void enter()
    {
        if (onEnter)
            onEnter();
    }

    std::function<void()> onEnter;

private:
    static std::string withoutControlCharacters(std::string_view text);

    std::string text_;
};

} // namespace fringolab
