#pragma once

#include "window/platform_requests.h"
#include "records/safe_file_write.h"
#include "scene_event.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fringolab {

class Control;
class MainWindowModel;

// Plays user events on the window as the windowing platform would deliver
// them: only to controls the user can reach, moving the input focus as clicks
// do, and answering the file dialogs from the answers given beforehand. The
// files that the scene saves are made ready on the way but put in place only
// by commitSaves(), once every event has played.
class ScenePlayer {
public:
    explicit ScenePlayer(MainWindowModel& window);

    // Throws SceneError when the user could not perform the event now.
    void play(const SceneEvent& event);

    // Everything the handlers asked of the platform so far; the clipboard holds
    // the last copy.
    const PlatformRequests& requests() const { return requests_; }

    // The text of chart.txt from the last chart event, if there was one.
    const std::optional<std::string>& chart() const { return chart_; }

    // Puts the saved files in place, in the order of the saves. Throws
    // std::runtime_error when one cannot be written.
    void commitSaves();

private:
    void perform(const SceneEvent& event);
    void requireReachable(const SceneEvent& event) const;
    void click(Control& control);
    void focus(Control& control);
    bool hasFocus(const Control& control) const;
    void gatherRequests();
    std::optional<std::string> answerDialog(EventType kind);
    std::optional<FileWriteError> holdBack(const std::string& fileName, std::string_view bytes);

    MainWindowModel& form_;
    Control* focused_ = nullptr;
    struct DialogAnswer {
        EventType kind;                  // SaveFile, OpenFile or CancelDialog
        std::optional<std::string> path; // nothing: cancel the dialog
    };
    std::deque<DialogAnswer> dialogAnswers_;
    const SceneEvent* current_ = nullptr;
    PlatformRequests requests_;
    std::optional<std::string> chart_;
    std::vector<PendingFile> saves_;
};

} // namespace fringolab
