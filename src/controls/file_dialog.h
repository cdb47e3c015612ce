#pragma once

#include "controls/control.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fringolab {

// What the user answered a file dialog: the name, and which of the dialog's
// file types they chose (0 when it offers none).
struct FileAnswer {
    FileAnswer(std::string name, int fileType = 0) : name(std::move(name)), fileType(fileType) {}
    std::string name;
    int fileType = 0;
};

// A file dialog. The windowing layer supplies the asking: it shows the dialog
// modally and returns the chosen name, or nothing when the user cancels.
class FileDialog : public Control {
public:
    // What the dialog offers; all empty for a plain dialog, whose name is
    // used as typed.
    std::string title;
    std::string suggestedName;
    // Each a description with its pattern, "PNG picture (*.png)".
    std::vector<std::string> fileTypes;
    // Added, with its dot, to a name chosen without an extension.
    std::string defaultExtension;

    // The answer once execute() returned true.
    std::string fileName;
    int fileType = 0;

    // True when a name was chosen; it is then in fileName, and the file type
    // chosen in fileType.
    bool execute();

    std::function<std::optional<FileAnswer>()> ask;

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
