#pragma once

#include "raster/colour.h"

#include <optional>
#include <string>

namespace fringolab {

enum class ControlKind {
    GroupBox,
    Panel,
    Label,
    Button,
    SpeedButton,
    CheckBox,
    RadioButton,
    ComboBox,
    ScrollBar,
    Notebook,
    Memo,
    Picture,
    MainMenu,
    PopupMenu,
    MenuItem,
    Timer,
    SaveDialog,
    OpenDialog,
};

// Menus, the timer and the dialog belong to the window but have no place on it.
bool hasPlace(ControlKind kind);

struct Font {
    std::string family;
    int height = 0; // character height in pixels
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// What every control and component of a window has. The handlers keep part of
// their state in these properties (captions, visibility), so they are
// plain public fields; behaviour that runs handlers lives in the subclasses.
class Control {
public:
    Control(ControlKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }

    // A notebook shows the children of one page only.
    virtual bool showsPage(int) const { return true; }

    Control* parent = nullptr; // nullptr: directly on the window
    int page = -1;             // the notebook page holding the control, when the parent is a notebook
    int left = 0;              // place inside the parent, in pixels
    int top = 0;
    int width = 0;
    int height = 0;
    std::string caption;
    bool visible = true;
    bool enabled = true;
    std::optional<Colour> colour; // unset: the parent's colour
    std::optional<Font> font;     // unset: the window's font

private:
    ControlKind kind_;
    std::string name_;
};

// Visible itself and through every parent, on the notebook page shown.
bool isShowing(const Control& control);
// A disabled parent disables everything inside it.
bool isEnabledWithParents(const Control& control);

} // namespace fringolab
