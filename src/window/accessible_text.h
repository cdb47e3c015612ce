#pragma once

#include <string>
#include <string_view>

namespace fringolab {

class Control;
class MainWindowModel;

// A caption as it is read out: without the marks of the underlined letters
// ("&&" stands for "&") and without the spaces around it.
std::string plainCaption(std::string_view caption);

// What a screen reader calls a control, as the window's state stands now:
// the slider with the value its label shows ("Wavelength 452 nm"), a picture
// with what it shows ("Top view: Newton's rings, parabola, curvature 40,
// 452 nm"), any other control by its caption or its purpose. Empty where
// nothing on the screen stands for the control (the clean copies, the panel
// that the notebook covers).
std::string accessibleName(const MainWindowModel& window, const Control& control);

// The label on the screen that names a control, where one does (the lens list
// under "Type of Lens"); nullptr for the others. Screen readers take a list's
// name from its label.
const Control* nameLabelOf(const MainWindowModel& window, const Control& control);

// What the control does and how the keyboard or the pointer works it, read
// after its name; empty where the name says it all.
std::string accessibleDescription(const MainWindowModel& window, const Control& control);

// The value a screen reader reads for a slider, with its unit ("452 nm");
// empty for the other controls.
std::string accessibleValue(const MainWindowModel& window, const Control& control);

// Whether a change of the control's text is read out at once, wherever the
// focus is: the length the ruler measured, which appears away from the
// picture being clicked.
bool isAnnounced(const MainWindowModel& window, const Control& control);

// The tip shown under the pointer, for the controls whose caption does not
// explain them; empty for the others.
std::string toolTip(const MainWindowModel& window, const Control& control);

} // namespace fringolab
