/*
 * Saves experiments through one window, opens them in another by the file dialog or a link, and
 * compares the two windows as lists of differences, where an empty list means equal. Dialogs are
 * answered by replacing their ask function before the click that uses it, and notes and errors are
 * read from the requests a window has queued. Bad input is checked against a second window that
 * went the same way without it.
 */
#include "window/main_window_model.h"
#include "support/scene_process.h"
#include "window/window_differences.h"
#include "support/scratch_folder.h"
#include "window/requests_in.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fringolab {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class OpenExperiment : public ::testing::Test {
protected:
    std::string file(const std::string& name) const { return scratch_ / name; }

    std::string writeFile(const std::string& name, const std::string& bytes) const
    {
        // The stream is a temporary, so the file is flushed and closed before its path is
        // returned. Binary mode keeps "\r\n" and zero bytes as given.
        std::ofstream(file(name), std::ios::binary) << bytes;
        return file(name);
    }

    static void save(MainWindowModel& window, const std::string& path)
    {
        // The path is captured by value because the function stays in the window after this helper
        // has returned.
        window.saveDialog.ask = [path] { return std::optional(path); };
        window.saveExperimentItem.click();
        window.saveButton.click();
        // The box closes only when the save went through. A fatal failure here leaves just this
        // helper, so the calling test goes on.
        ASSERT_FALSE(window.saveBox.visible) << "the save failed";
    }

    static void open(MainWindowModel& window, const std::string& path)
    {
        window.openDialog.ask = [path] { return std::optional(path); };
        window.openExperimentItem.click();
    }

    // What tells two windows apart, but for the placeholder that the comment
    // box shows once the save box was opened.
    static std::vector<std::string> differences(const MainWindowModel& expected, const MainWindowModel& actual)
    {
        std::vector<std::string> lines = testing::windowDifferences(expected, actual);
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("Memo1 text"); });
        return lines;
    }

private:
    testing::ScratchFolder scratch_;
};

// The data starts with the experiment number, which is also the notebook page, and ends with the
// wavelength position. In "1 2 72 900" the page is 1, the lens item 2, the curvature 72 and the
// wavelength position 900; the air wedge has only its spacer thickness in between, as in "0 1234
// 300".
struct Experiment {
    const char* name;
    std::function<void(MainWindowModel&)> setUp; // what the user did before saving
    std::string data;                      // the settings the file holds
};

const Experiment experiments[] = {
    {"air wedge",
     [](MainWindowModel& window) {
         window.spacerThicknessSlider.setPosition(1234);
         window.wavelengthSlider.setPosition(300);
     },
     "0 1234 300"},
    {"Newton's rings",
     [](MainWindowModel& window) {
         window.experimentNotebook.selectPage(1);
         window.lensShapeList.userSelect(2);
         window.curvatureSlider.setPosition(72);
         window.wavelengthSlider.setPosition(900);
     },
     "1 2 72 900"},
    {"soap film",
     [](MainWindowModel& window) {
         // The soap film's data carries the lens and the curvature too, so they are set on page 1
         // first: "2 1 150 1000" has lens item 1 and curvature 150.
         window.experimentNotebook.selectPage(1);
         window.lensShapeList.userSelect(1);
         window.curvatureSlider.setPosition(150);
         window.experimentNotebook.selectPage(2);
         window.wavelengthSlider.setPosition(1000);
     },
     "2 1 150 1000"},
};

TEST_F(OpenExperiment, BringsBackTheControlsAndPicturesThatWereSaved)
{
    for (const Experiment& experiment : experiments) {
        SCOPED_TRACE(experiment.name);
        MainWindowModel saved;
        saved.startUp();
        experiment.setUp(saved);
        // The same name serves each experiment, so every later save has to replace the earlier
        // file whole.
        const std::string path = file("experiment.exp");
        save(saved, path);
        // The comment box was never entered, so the file starts straight with "Start Data" and the
        // placeholder is not written.
        EXPECT_EQ(testing::readFile(path), "Start Data\r\n" + experiment.data);

        MainWindowModel opened;
        opened.startUp();
        open(opened, path);
        EXPECT_EQ(differences(saved, opened), Lines{});
        EXPECT_EQ(testing::errorMessagesIn(opened.takeRequests()), Lines{});
    }
}

TEST_F(OpenExperiment, SetsTheUserDefinedSpacerForTheSavedThickness)
{
    MainWindowModel window;
    window.startUp();
    // Item 1 hides the thickness slider, so opening has to choose item 0 again before the saved
    // 700 can show.
    window.spacerMaterialList.userSelect(1);
    ASSERT_FALSE(window.spacerThicknessSlider.visible);
    open(window, writeFile("wedge.exp", "Start Data\r\n0 700 500"));

    MainWindowModel expected;
    expected.startUp();
    // The expected window takes the same detour over item 1, so that whatever the selection leaves
    // behind is alike in both.
    expected.spacerMaterialList.userSelect(1);
    expected.spacerMaterialList.userSelect(0);
    expected.spacerThicknessSlider.setPosition(700);
    expected.wavelengthSlider.setPosition(500);
    EXPECT_EQ(differences(expected, window), Lines{});
    EXPECT_TRUE(window.spacerThicknessSlider.visible);
    // The thickness must reach the table as well as the slider.
    EXPECT_EQ(window.state.thicknessTable[0], 700.0);
}

TEST_F(OpenExperiment, OffersTheCommentAgainAndSavesTheSameBytes)
{
    // The space after "rings" and the empty line before "Start Data" belong to the comment. The
    // window holds its lines with "\n" and the save writes "\r\n" again, so comparing bytes shows
    // that neither the space nor the line ends are lost on the way.
    const std::string original = "Lesson 3: count the rings \r\nfrom the centre.\r\n\r\nStart Data\r\n1 1 60 700";
    MainWindowModel window;
    window.startUp();
    open(window, writeFile("lesson.exp", original));
    const Requests requests = window.takeRequests();
    EXPECT_EQ(testing::notesIn(requests), Lines{"The comment saved with " + file("lesson.exp") +
                                    ":\n\nLesson 3: count the rings \nfrom the centre.\n\n"});

    // The save box shows the comment; entering it to edit keeps it.
    window.saveExperimentItem.click();
    window.commentBox.enter();
    EXPECT_EQ(window.commentBox.text(), "Lesson 3: count the rings \nfrom the centre.\n\n");
    window.saveDialog.ask = [this] { return std::optional(file("again.exp")); };
    window.saveButton.click();
    EXPECT_EQ(testing::readFile(file("again.exp")), original);

    // Without entering the box, and after a cancel, it is saved as well.
    window.saveExperimentItem.click();
    window.cancelButton.click();
    save(window, file("once_more.exp"));
    EXPECT_EQ(testing::readFile(file("once_more.exp")), original);

    // A file without a comment brings the placeholder back.
    open(window, writeFile("plain.exp", "Start Data\r\n0 500 600"));
    EXPECT_EQ(testing::notesIn(window.takeRequests()), Lines{});
    window.saveExperimentItem.click();
    EXPECT_EQ(window.commentBox.text(), "*Insert Comment Here*");
    // The entry made for the earlier file must be forgotten, or the placeholder would count as a
    // comment.
    EXPECT_FALSE(window.state.commentEntered);
}

TEST_F(OpenExperiment, ClosesTheSaveBoxOfTheExperimentItReplaces)
{
    MainWindowModel window;
    window.startUp();
    // The other experiment arrives in the middle of a save, with the box open and its comment
    // entered. Nothing of that save may carry over to the experiment that replaces it.
    window.saveExperimentItem.click();
    window.commentBox.enter();
    open(window, writeFile("rings.exp", "Start Data\r\n1 0 40 600"));
    EXPECT_FALSE(window.saveBox.visible);
    EXPECT_TRUE(window.controlPanel.enabled);
    EXPECT_FALSE(window.state.commentEntered);
    EXPECT_EQ(window.experimentNotebook.pageIndex(), 1);
}

struct BadFile {
    const char* name;
    std::optional<std::string> bytes; // nothing: the file is made by the test
    std::string problem;
};

TEST_F(OpenExperiment, ChangesNothingWhenTheFileIsBadAndSaysWhy)
{
    // Opening a pipe for reading normally waits for a writer, and none comes here. The kind of
    // file has to be found out first, or this test would hang.
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
    fs::create_directory(file("folder"));
    // The picture's bytes are given with their length, 16, because a plain literal would end at
    // the first zero byte. In the truncated file, "1 0 4" is experiment 1 with two numbers, lens 0
    // and curvature 4, where three are needed. The wavelength 1537 is one past the end of the
    // range.
    const BadFile cases[] = {
        {"missing", std::nullopt, "No such file or directory"},
        {"folder", std::nullopt, "It is a folder, not a file"},
        {"pipe", std::nullopt, "It is a device, pipe or socket, not a file"},
        {"picture.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "It is not a text file"},
        {"letter.txt", "Dear class,\r\nsee you tomorrow.", "It is not an experiment file: it has no line \"Start Data\""},
        {"truncated.exp", "note\r\nStart Data\r\n1 0 4", "The settings end too early: Newton's rings has 3 numbers "
                                                         "after the experiment number, the file 2 numbers"},
        {"unknown.exp", "Start Data\r\n5 500 600",
         "The experiment number 5 is unknown: 0 is the air wedge, 1 Newton's rings and 2 the soap film"},
        {"range.exp", "Start Data\r\n1 0 40 1537", "The wavelength setting 1537 lies outside its range, 0 to 1536"},
    };
    // Both windows go the same way; only one of them opens the bad file.
    const auto setUp = [](MainWindowModel& window) {
        // The window is left with its save box open and a comment typed, so a bad file may not
        // even close the box or touch the text.
        window.startUp();
        window.experimentNotebook.selectPage(1);
        window.curvatureSlider.setPosition(72);
        window.saveExperimentItem.click();
        window.commentBox.enter();
        window.commentBox.type("kept");
    };
    MainWindowModel expected;
    setUp(expected);
    MainWindowModel window;
    setUp(window);
    // One window opens all the bad files in turn, so a change made by any of them would also show
    // in the cases after it.
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.name);
        // Cases with bytes are written here. The folder and the pipe already exist, and "missing"
        // is never created.
        const std::string path = bad.bytes ? writeFile(bad.name, *bad.bytes) : file(bad.name);
        open(window, path);
        // Taking the requests empties the queue, so each file is judged by its own message alone.
        EXPECT_EQ(testing::errorMessagesIn(window.takeRequests()), Lines{"Cannot open file " + path + ":\n" + bad.problem + "."});
        // The unfiltered comparison is used because both windows opened their save box, so the
        // typed "kept" is compared as well.
        EXPECT_EQ(testing::windowDifferences(expected, window), Lines{});
    }

    // A cancelled dialog reads nothing and says nothing.
    window.openDialog.ask = [] { return std::optional<std::string>(); };
    window.openExperimentItem.click();
    EXPECT_EQ(window.takeRequests(), Requests{});
    EXPECT_EQ(testing::windowDifferences(expected, window), Lines{});
}

// A link opens what the same experiment's file opens, its comment too.
TEST_F(OpenExperiment, ALinkBringsBackWhatTheSavedFileBringsBack)
{
    for (const Experiment& experiment : experiments) {
        SCOPED_TRACE(experiment.name);
        MainWindowModel saved;
        saved.startUp();
        experiment.setUp(saved);
        saved.saveExperimentItem.click();
        saved.commentBox.enter();
        // The spaces, the percent sign and the question mark have a meaning of their own in a
        // link, so they come through only if they are escaped and read back properly.
        saved.commentBox.type("Measure the fringes. 50% of the class?");
        const std::string path = file("experiment.exp");
        saved.saveDialog.ask = [path] { return std::optional(path); };
        // The link is copied while the save box is still open, so it has to take the comment from
        // the box and not from a finished save.
        saved.copyLinkItem.click();
        const Requests copied = saved.takeRequests();
        // Stops the test before the first request is read below.
        ASSERT_EQ(copied.size(), 1u);
        // Only the fragment comes from the window; the address before it is the test's own.
        const std::string link = "https://school.example/fringolab/" + std::get<CopyLink>(copied[0]).fragment;
        saved.saveButton.click();

        MainWindowModel fromFile;
        fromFile.startUp();
        open(fromFile, path);
        MainWindowModel fromLink;
        fromLink.startUp();
        fromLink.openExperimentLink(link);
        EXPECT_EQ(testing::windowDifferences(fromFile, fromLink), Lines{});
        // The comment as the box showed it, wrapped, as the file keeps it.
        EXPECT_EQ(testing::notesIn(fromLink.takeRequests()),
                  Lines{"The comment saved with the link:\n\nMeasure the fringes. 50% of the \nclass?"});
    }
}

TEST_F(OpenExperiment, ChangesNothingWhenTheLinkIsBadAndSaysWhy)
{
    MainWindowModel expected;
    expected.startUp();
    MainWindowModel window;
    window.startUp();
    // The first link has no fragment and the second no settings. The third decodes to "Start
    // Data\r\n1 0 40 1537", the same out-of-range wavelength that is refused in a file.
    for (const char* link : {"https://school.example/fringolab/", "#lesson-3", "#Start%20Data%0D%0A1%200%2040%201537"}) {
        SCOPED_TRACE(link);
        window.openExperimentLink(link);
        const Lines errors = testing::errorMessagesIn(window.takeRequests());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("Cannot open the link:\n")) << errors[0];
        EXPECT_EQ(testing::windowDifferences(expected, window), Lines{});
    }
    // The menu item opens nothing by itself: it only queues a request to ask for the link.
    window.openLinkItem.click();
    EXPECT_EQ(window.takeRequests(), Requests{AskForLink{}});
}

} // namespace
} // namespace fringolab
