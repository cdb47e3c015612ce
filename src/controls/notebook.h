#pragma once

#include "controls/control.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fringolab {

// A tabbed notebook; its children sit on its pages. Selecting a different page,
// by the user or in code, first runs the change handler with the new index,
// which may refuse the switch; selecting the page shown runs nothing.
class Notebook : public Control {
public:
    explicit Notebook(std::string name) : Control(ControlKind::Notebook, std::move(name)) {}

    std::vector<std::string> pages; // tab captions
    std::optional<Font> tabFont;

    int pageIndex() const { return pageIndex_; }
    void selectPage(int index);
    bool showsPage(int page) const override { return page == pageIndex_; }

    std::function<void(int newTab, bool& allowChange)> onChange;

private:
    int pageIndex_ = 0;
};

} // namespace fringolab
