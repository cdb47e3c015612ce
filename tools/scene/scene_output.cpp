/*
 * Turns a played scene into files in one folder: pictures encoded as PNG, the texts the scene
 * produced, and a listing of facts about the window and the platform. OutputFiles first prepares
 * each file and gathers the pending writes; its commit() then puts them in place in the order they
 * were added. OutputFolder watches over the folder until keep() is called. Leftover occasional
 * files are deleted last, after the commit.
 */
#include "scene_output.h"

#include "raster/png_file.h"
#include "records/safe_file_write.h"
#include "scene_player.h"
#include "session/state_facts.h"
#include "window/main_window_model.h"

#include <stdexcept>
#include <utility>
#include <string_view>
#include <variant>
#include <vector>

namespace fringolab {

namespace {

[[noreturn]] void fail(const FileWriteError& error)
{
    throw std::runtime_error("cannot write " + error.fileName + ": " + error.reason);
}

class OutputFiles {
public:
    explicit OutputFiles(const std::filesystem::path& folder) : folder_(folder) {}

    void add(const std::string& name, std::string_view bytes)
    {
        std::variant<PendingFile, FileWriteError> prepared = prepareFileWrite((folder_ / name).string(), bytes);
        if (const FileWriteError* error = std::get_if<FileWriteError>(&prepared))
            fail(*error);
        files_.push_back(std::move(std::get<PendingFile>(prepared)));
    }

    void addPicture(const std::string& name, const Bitmap& bitmap)
    {
        // The view takes both data() and size() from this one vector, which stays alive until
        // add() returns.
        const std::vector<std::uint8_t> png = encodePng(bitmap);
        add(name + ".png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }

    void commit()
    {
        for (PendingFile& file : files_)
            if (std::optional<FileWriteError> error = file.commit())
                fail(*error);
    }

private:
    std::filesystem::path folder_;
    std::vector<PendingFile> files_;
};

// The folder, made for this run unless it was there; a failed run takes away
// one it made.
class OutputFolder {
public:
    explicit OutputFolder(const std::filesystem::path& folder) : folder_(folder)
    {
        std::error_code error;
        // True only when the folder was made here, so made_ stays false for one that was there
        // already and the destructor leaves that one alone.
        made_ = std::filesystem::create_directories(folder_, error);
        if (error)
            throw std::runtime_error("cannot create " + folder_.string() + ": " + error.message());
    }
    ~OutputFolder()
    {
        if (made_ && !kept_) {
            std::error_code ignored;
            // remove() takes only an empty folder and, given an error_code, does not throw, which
            // matters because this destructor may run while an exception is already on its way.
            std::filesystem::remove(folder_, ignored);
        }
    }
    // A copy would bring a second destructor that removes the same folder.
    OutputFolder(const OutputFolder&) = delete;
    OutputFolder& operator=(const OutputFolder&) = delete;

    void keep() { kept_ = true; }

private:
    std::filesystem::path folder_;
    bool made_ = false;
    bool kept_ = false;
};

} // namespace

void writeSceneOutput(const std::filesystem::path& folder, const MainWindowModel& window,
                      const PlatformRecord& platform, const SceneReadings& readings)
{
    // Declared before `files`, so destroyed after it: the folder's turn to be removed comes when
    // the pending files are already gone.
    OutputFolder output(folder);
    OutputFiles files(folder);
    // soapFilmUnderlay is never drawn on: only its size matters.
    for (const Picture* picture :
         {&window.sideView, &window.sideViewCleanCopy, &window.topView, &window.topViewCleanCopy, &window.soapFilmView,
          &window.soapFilmCrossSection, &window.swatchPicture})
        files.addPicture(picture->name(), picture->snapshot());
    if (platform.clipboard)
        files.addPicture("clipboard", *platform.clipboard);
    if (platform.clipboardText)
        files.add("clipboard.txt", *platform.clipboardText);
    if (readings.chart)
        files.add("chart.txt", *readings.chart);
    if (readings.profile)
        files.add("profile.txt", *readings.profile);
    if (readings.profileCsv)
        files.add("profile.csv", *readings.profileCsv);
    if (readings.readings)
        files.add("readings.txt", *readings.readings);
    if (readings.readingsCsv)
        files.add("readings.csv", *readings.readingsCsv);
    StateFacts facts = describeStateFacts(window);
    // These three come from the platform's record, not from the window, so they join the facts
    // before formatting.
    facts["aboutShown"] = std::to_string(platform.aboutBoxes);
    facts["physicsGuidePage"] = platform.physicsGuidePage ? std::to_string(*platform.physicsGuidePage) : "none";
    facts["exitRequest"] = platform.exitRequest;
    files.add("state.txt", formatStateFacts(facts));
    files.commit();
    // From here on the folder stays, even if removing an old file below throws.
    output.keep();

    // The files that only some scenes write.
    const std::pair<const char*, bool> occasional[] = {{"clipboard.png", platform.clipboard.has_value()},
                                                       {"clipboard.txt", platform.clipboardText.has_value()},
                                                       {"chart.txt", readings.chart.has_value()},
                                                       {"profile.txt", readings.profile.has_value()},
                                                       {"profile.csv", readings.profileCsv.has_value()},
                                                       {"readings.txt", readings.readings.has_value()},
                                                       {"readings.csv", readings.readingsCsv.has_value()}};
    for (const auto& [name, written] : occasional) {
        std::error_code error;
        // remove() also returns false for a file that was not there, but then sets no error, so
        // only false together with an error is a failure. A file written by this run is skipped by
        // the first test.
        if (!written && !std::filesystem::remove(folder / name, error) && error)
            throw std::runtime_error("cannot remove " + (folder / name).string() + ": " + error.message());
    }
}

} // namespace fringolab
