#pragma once

#include "language/languages.h"

#include <optional>
#include <string>
#include <vector>

namespace fringolab {

class Control;
class MainWindowModel;

// What a control shows at this moment, as every front end copies it into its
// own element: its place inside its parent, its caption, whether it is shown
// and can be used, its value by its kind, and what a screen reader says of it.
struct ControlState {
    const Control* control = nullptr;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string caption;
    bool visible = true;  // its own flag
    bool enabled = true;  // its own flag
    bool showing = true;  // visible through every parent, on the notebook page shown
    bool usable = true;   // enabled through every parent
    int tag = 0;          // see MainWindowModel::tagOf
    std::optional<bool> checked;     // check boxes, radio buttons, checkable menu entries
    std::optional<int> itemIndex;    // drop-down lists; -1 for none
    std::vector<std::string> items;  // drop-down lists' items
    std::optional<int> position;     // sliders
    std::optional<int> pageIndex;    // the notebook
    std::vector<std::string> pages;  // the notebook's tab captions
    std::optional<std::string> text; // text boxes, as typed
    std::optional<int> interval;     // timers, in milliseconds
    std::string accessibleName;
    std::string accessibleDescription;
    std::string accessibleValue;  // sliders: the value with its unit
    bool announced = false;       // a change of its caption is read out at once
    bool coveredWhole = false;    // hidden under controls above it, so a screen reader passes over it
    std::string toolTip;

    friend bool operator==(const ControlState&, const ControlState&) = default;
};

// One control's state, its texts in the window's language or in the one given.
ControlState describeControl(const MainWindowModel& window, const Control& control,
                             std::optional<Language> language = std::nullopt);
// The same into `state`, whose memory is reused: for front ends that compare
// each control's state with the last one after every event.
void describeControl(const MainWindowModel& window, const Control& control, ControlState& state,
                     std::optional<Language> language = std::nullopt);

// Every control's and component's state, in the order of the window's controls.
std::vector<ControlState> describeControls(const MainWindowModel& window);

} // namespace fringolab
