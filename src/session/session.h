#pragma once

#include "session/user_event.h"
#include "window/main_window_model.h"
#include "window/requests.h"

#include <functional>
#include <optional>
#include <string>

namespace fringolab {

// The running program as every front end sees it: the main window model, the
// one way to apply a user's event to it, and the requests it makes of the
// platform. A front end builds its native elements from the window's
// controls, turns native events into UserEvents, and after each one copies
// the controls' state (describeControls) into its elements and carries out
// takeRequests().
class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    MainWindowModel& window() { return window_; }
    const MainWindowModel& window() const { return window_; }

    // The program's start-up: the controls take their first values and the
    // air wedge is drawn.
    void start();

    // Why a user could not perform the event now (the control is hidden or
    // disabled, covered at that point, has not got the focus, or the program
    // has ended); nothing when they could.
    std::optional<std::string> refusal(const UserEvent& event) const;

    // Performs the event as the window's handlers answer it, if a user could
    // perform it now; otherwise changes nothing and says why not.
    std::optional<std::string> apply(const UserEvent& event);

    // The requests made since the last call, in the order they were made.
    Requests takeRequests();

    // Whether the window was closed or the program ended: no event reaches
    // the window after that.
    bool ended() const { return ended_; }

    // The control with the input focus, as the events have moved it.
    const Control* focused() const { return focused_; }

    // How the front end asks the user for a file name, when a handler shows
    // a file dialog: the name (and the file type chosen, where the dialog
    // offers types), or nothing when the user cancels.
    using FileNameQuestion = std::function<std::optional<FileAnswer>(const FileDialog& dialog)>;
    void askFileNamesWith(FileNameQuestion ask);

private:
    bool hasFocus(const Control& control) const;
    std::optional<std::string> typingRefusal(const Memo& box) const;
    std::optional<std::string> pointerRefusal(const Picture* picture, int x, int y, bool captured) const;
    std::optional<std::string> readingRefusal(int index) const;
    void perform(const UserEvent& event);
    void focus(Control& control, FocusCause cause);
    void gatherRequests();

    MainWindowModel window_;
    Control* focused_ = nullptr;
    bool ended_ = false;
    Requests requests_;
};

} // namespace fringolab
