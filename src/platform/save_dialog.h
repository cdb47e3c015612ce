#pragma once

#include "platform/control.h"

#include <functional>
#include <optional>
#include <string>

namespace fringolab {

// The file save dialog. The windowing layer supplies the asking: it shows the
// dialog modally and returns the chosen name, or nothing when the user cancels.
class SaveDialog : public Control {
public:
    explicit SaveDialog(std::string name) : Control(ControlKind::SaveDialog, std::move(name)) {}

    std::string fileName;

    // True when a name was chosen; it is then in fileName.
    bool execute();

    std::function<std::optional<std::string>()> ask;
};

} // namespace fringolab
