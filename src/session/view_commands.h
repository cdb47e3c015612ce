#pragma once

#include "language/phrasebook.h"

#include <array>
#include <string_view>

namespace fringolab {

class Control;
class MainWindowModel;
class Picture;

// The commands that act on a front end's own window rather than on the model:
// its whole-number zoom in the View menu, and the presentation view, which
// shows one picture alone on the whole screen (View > Present Picture, and
// Present on each picture's pop-up menu).
enum class ViewCommand { ZoomIn, ZoomOut, ActualSize, PresentPicture, Present };

struct ViewCommandText {
    ViewCommand command;
    std::string_view name;     // the command's name to the outside
    std::string_view caption;  // with its marked letter
    std::string_view shortcut; // as "Ctrl+0"; empty for none
};

inline constexpr std::array<ViewCommandText, 5> viewCommandTexts{{
    {ViewCommand::ZoomIn, "ZoomIn", phrase("Zoom &In"), "Ctrl++"},
    {ViewCommand::ZoomOut, "ZoomOut", phrase("Zoom &Out"), "Ctrl+-"},
    {ViewCommand::ActualSize, "ActualSize", phrase("&Actual Size"), "Ctrl+0"},
    {ViewCommand::PresentPicture, "PresentPicture", phrase("Present Pic&ture"), "F11"},
    {ViewCommand::Present, "PresentClicked", phrase("&Present"), "F11"},
}};

// Zoom In also answers Ctrl with the '=' key, which holds '+' on many keyboards.
inline constexpr std::string_view zoomInSecondShortcut = "Ctrl+=";

const ViewCommandText& viewCommandText(ViewCommand command);

// Whether the command can be chosen at the window's zoom factor (0 while a
// web page shows the window at less than its own size), and the factor it
// then chooses, from 1 to the largest that fits.
bool canZoom(ViewCommand command, int factor, int largestFactor);
int zoomedFactor(ViewCommand command, int factor, int largestFactor);

// The menu that the zoom and Present Picture close.
inline constexpr std::string_view viewCommandsMenu = "View1";

// Whether the picture can be shown alone: the cross section, the top view,
// the soap film and its cross section. Each has Present on its pop-up menu.
bool isPresentable(const MainWindowModel& window, const Control& picture);

// The picture View > Present Picture shows: the one of those the pointer last
// crossed, if it shows, or else the soap film or the top view, whichever shows.
const Picture& pictureToPresent(const MainWindowModel& window, const Picture* pointed);

} // namespace fringolab
