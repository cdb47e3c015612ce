/*
 * Saves pictures through the window's picture dialog into memory instead of the disk, then decodes
 * the PNG bytes and compares them with what the window shows. The dialog's answer has to be in
 * place before the click, because the click asks, encodes and writes in one go. Which picture is
 * saved depends on the pointer and the page shown, and its size on the file type chosen in the
 * answer.
 */
#include "started_window.h"

#include "raster/enlarge.h"
#include "raster/png_file.h"
#include "window/requests_in.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fringolab {
namespace {

// Saves into memory: the file name and the bytes of every file written.
class PictureSaving : public StartedWindow {
protected:
    PictureSaving()
    {
        // An empty result tells the window that the write succeeded. The bytes come as a view, so
        // they are copied to outlive the call.
        window.writeFile = [this](const std::string& fileName, std::string_view bytes) {
            files[fileName] = std::string(bytes);
            return std::optional<FileWriteError>();
        };
    }

    // An answer of nothing stands for a cancelled dialog.
    void answer(std::optional<FileAnswer> answer)
    {
        window.savePictureDialog.ask = [answer] { return answer; };
    }

    std::optional<Bitmap> savedPicture(const std::string& fileName) const
    {
        const auto file = files.find(fileName);
        // A name that was never written gives nothing, so callers assert the result before they
        // use it.
        if (file == files.end())
            return std::nullopt;
        return decodePng(std::vector<std::uint8_t>(file->second.begin(), file->second.end()));
    }

    std::map<std::string, std::string> files;
};

TEST_F(PictureSaving, SavesThePictureLastCrossedOrTheExperimentsMain)
{
    struct Case {
        const char* name;
        std::function<void(MainWindowModel&)> before;
        // A pointer to a member, because each case makes its own window and the picture can only
        // be looked up there.
        Picture MainWindowModel::*saved;
        const char* suggestedName;
    };
    const Case cases[] = {
        {"at start", [](MainWindowModel&) {}, &MainWindowModel::topView, "air-wedge-top-view.png"},
        {"side view crossed", [](MainWindowModel& w) { w.sideView.mouseMove(5, 5); }, &MainWindowModel::sideView,
         "air-wedge-side-view.png"},
        {"rings", [](MainWindowModel& w) { w.experimentNotebook.selectPage(1); }, &MainWindowModel::topView,
         "newtons-rings-top-view.png"},
        {"soap film", [](MainWindowModel& w) { w.experimentNotebook.selectPage(2); }, &MainWindowModel::soapFilmView,
         "soap-film.png"},
        {"back to the wedge after the film",
         [](MainWindowModel& w) {
             // The film was crossed last, yet the wedge's top view is expected: here the change of
             // page outweighs the earlier crossing.
             w.experimentNotebook.selectPage(2);
             w.soapFilmView.mouseMove(5, 5);
             w.experimentNotebook.selectPage(0);
         },
         &MainWindowModel::topView, "air-wedge-top-view.png"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A new window for each case keeps a crossing from one case out of the next. It does not
        // have the fixture's writer, so it gets its own.
        MainWindowModel fresh;
        fresh.startUp();
        std::string written;
        fresh.writeFile = [&](const std::string&, std::string_view bytes) {
            written = bytes;
            return std::optional<FileWriteError>();
        };
        fresh.savePictureDialog.ask = [] { return std::optional<FileAnswer>(FileAnswer{"picture.png"}); };
        test.before(fresh);
        fresh.savePictureItem.click();
        EXPECT_EQ(fresh.savePictureDialog.suggestedName, test.suggestedName);
        const std::optional<Bitmap> saved = decodePng(std::vector<std::uint8_t>(written.begin(), written.end()));
        ASSERT_TRUE(saved);
        EXPECT_EQ(*saved, (fresh.*test.saved).snapshot());
    }
}

TEST_F(PictureSaving, EnlargesByTheChosenFactorWithSharpPixels)
{
    // Crossing the top view makes it the picture to save. It is copied once, before the loop, so
    // all four sizes are compared with the same pixels.
    window.topView.mouseMove(3, 3);
    const Bitmap shown = window.topView.snapshot();
    for (int factor = 1; factor <= 4; ++factor) {
        SCOPED_TRACE(factor);
        // The second value is the index in the dialog's list of types: 0 is the picture's own size
        // and 3 is four times enlarged, hence factor - 1.
        answer(FileAnswer{"top.png", factor - 1});
        // The other tests save through savePictureItem; this one covers the second way in.
        window.savePictureMenuItem.click();
        const std::optional<Bitmap> saved = savedPicture("top.png");
        ASSERT_TRUE(saved);
        EXPECT_EQ(*saved, enlarged(shown, factor));
    }
    const std::vector<std::string>& sizes = window.savePictureDialog.fileTypes;
    ASSERT_EQ(sizes.size(), 4u);
    EXPECT_EQ(sizes[0], "PNG picture at its own size, " + std::to_string(shown.width()) + " \u00D7 " +
                            std::to_string(shown.height()) + " pixels (*.png)");
    EXPECT_EQ(sizes[3], "PNG picture enlarged 4 times, " + std::to_string(4 * shown.width()) + " \u00D7 " +
                            std::to_string(4 * shown.height()) + " pixels (*.png)");
}

TEST_F(PictureSaving, AddsTheExtensionOnlyToANameWithout)
{
    // The ending is matched whatever its case, a dot in a folder's name is no extension, and only
    // the last dot of the file name counts.
    const std::pair<const char*, const char*> names[] = {
        {"figure", "figure.png"},
        {"figure.PNG", "figure.PNG"},
        {"slides.d/figure", "slides.d/figure.png"},
        {"figure.v2.png", "figure.v2.png"},
    };
    for (const auto& [typed, saved] : names) {
        answer(FileAnswer{typed});
        window.savePictureItem.click();
        EXPECT_TRUE(files.contains(saved)) << typed;
    }
}

TEST_F(PictureSaving, AsksTheSameWayAfterReset)
{
    // The answer is set before the reset on purpose: the test passes only if the dialog's ask
    // function and the window's writer both survive it.
    answer(FileAnswer{"after-reset.png"});
    window.resetItem.click();
    window.savePictureItem.click();
    EXPECT_TRUE(files.contains("after-reset.png"));
}

TEST_F(PictureSaving, CancelledWritesNothingAndAFailureIsReported)
{
    answer(std::nullopt);
    window.savePictureItem.click();
    EXPECT_TRUE(files.empty());
    // A cancel is no failure, so it must not queue an error either.
    EXPECT_TRUE(window.takeRequests().empty());

    window.writeFile = [](const std::string& fileName, std::string_view) {
        return std::optional<FileWriteError>(FileWriteError{fileName, "Permission denied"});
    };
    answer(FileAnswer{"locked.png"});
    window.savePictureItem.click();
    // The message is built from the error's two parts, the file name and the reason, with the full
    // stop added.
    EXPECT_EQ(window.takeRequests(), Requests{ShowError{"Cannot write file locked.png:\nPermission denied."}});
    // The experiment's own save dialog offers no file types.
    EXPECT_TRUE(window.saveDialog.fileTypes.empty());
}

} // namespace
} // namespace fringolab
