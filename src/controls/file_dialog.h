#pragma once

#include "controls/control.h"

#include <functional>
#include <optional>
#include <string>

namespace fringolab {

// A file dialog. The windowing layer supplies the asking: it shows the dialog
// modally and returns the chosen name, or nothing when the user cancels.
class FileDialog : public Control {
public:
    std::string fileName;

    // True when a name was chosen; it is then in fileName.
    bool execute();

    std::function<std::optional<std::string>()> ask;

protected:
    FileDialog(ControlKind kind, std::string name) : Control(kind, std::move(name)) {}
};

class SaveDialog : public FileDialog {
public:
    explicit SaveDialog(std::string name) : FileDialog(ControlKind::SaveDialog, std::move(name)) {}
};

class OpenDialog : public FileDialog {
public:
    explicit OpenDialog(std::string name) : FileDialog(ControlKind::OpenDialog, std::move(name)) {}
};

} // namespace fringolab
