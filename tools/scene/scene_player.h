#pragma once

#include "raster/bitmap.h"
#include "records/safe_file_write.h"
#include "session/user_event.h"
#include "scene_event.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fringolab {

class Session;

// What the scene asked of the platform, as the driver reports it.
struct PlatformRecord {
    // What was copied last: a picture or a link.
    std::optional<Bitmap> clipboard;
    std::optional<std::string> clipboardText;
    int aboutBoxes = 0;
    std::optional<int> physicsGuidePage; // the last page the guide was opened at
    std::string exitRequest = "none";    // or "closeWindow", "endProgram"
};

// The readings that a scene asked for, as of the event that asked: the colour
// chart's rows and the intensity profile.
struct SceneReadings {
    std::optional<std::string> chart;
    std::optional<std::string> profile;
    std::optional<std::string> profileCsv;  // profile.csv
    std::optional<std::string> readings;    // readings.txt
    std::optional<std::string> readingsCsv; // readings.csv
};

// Plays a scene's events on the session as the windowing platform would
// deliver them: only what a user could do at that moment, moving the input
// focus as clicks do, and answering the file dialogs from the answers given
// beforehand. The files that the scene saves are made ready on the way but put
// in place only by commitSaves(), once every event has played.
class ScenePlayer {
public:
    explicit ScenePlayer(Session& session);

    // Throws SceneError when the user could not perform the event now.
    void play(const SceneEvent& event);

    const PlatformRecord& platform() const { return platform_; }

    // From the last chart and profile events, if there were any.
    const SceneReadings& readings() const { return readings_; }

    // Puts the saved files in place, in the order of the saves. Throws
    // std::runtime_error when one cannot be written.
    void commitSaves();

private:
    void perform(const SceneEvent& event);
    void deliver(const SceneEvent& event, const UserEvent& userEvent);
    void carryOutRequests();
    // The next answer given, for a dialog of this kind; with the file type
    // chosen in `fileType`, where the caller asks for it.
    std::optional<std::string> answerDialog(EventType kind, int* fileType = nullptr);
    std::optional<FileWriteError> holdBack(const std::string& fileName, std::string_view bytes);

    Session& session_;
    struct DialogAnswer {
        EventType kind;                  // SaveFile, OpenFile, OpenLink or CancelDialog
        std::optional<std::string> path; // or the link; nothing: cancel the dialog
        int fileType = 0;                // savepicture: the enlargement less one
    };
    std::deque<DialogAnswer> dialogAnswers_;
    const SceneEvent* current_ = nullptr;
    PlatformRecord platform_;
    SceneReadings readings_;
    std::vector<PendingFile> saves_;
};

} // namespace fringolab
