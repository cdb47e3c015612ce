/*
 * Drives the box in which a comment is typed before an experiment is saved. Save Experiment opens
 * the box and locks the control panel; the Save button then asks the save dialog, whose answer the
 * tests install beforehand. Cancel or a successful save closes the box, while a cancelled dialog
 * or a failed save leaves it open with the comment still marked as entered. Results are read from
 * the model, from the requests it queues and from files in a scratch folder.
 */
#include "started_window.h"

#include "support/scratch_folder.h"
#include "window/requests_in.h"

#include <clocale>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <vector>

namespace fringolab {
namespace {

using Lines = std::vector<std::string>;

class SaveBox : public StartedWindow {
protected:
    void answerDialog(std::optional<std::string> answer)
    {
        // The answer is captured by value, so the hook outlives this call and gives the same
        // answer until it is replaced.
        window.saveDialog.ask = [answer] { return answer; };
    }

    // Open means both that the box shows and that the panel is locked. Tests of a closed box check
    // the two parts one by one, because !isOpen() would also hold if just one of them had been
    // undone.
    bool isOpen() const { return window.saveBox.visible && !window.controlPanel.enabled; }

    std::string scratchFile(const char* name) const { return folder_ / name; }

private:
    testing::ScratchFolder folder_;
};

TEST_F(SaveBox, OpensWithThePlaceholderAndLocksTheExperimentControls)
{
    window.saveExperimentItem.click();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(window.commentBox.text(), "*Insert Comment Here*");
    EXPECT_FALSE(window.state.commentEntered);
    EXPECT_FALSE(isEnabledWithParents(window.wavelengthSlider));
    EXPECT_FALSE(isEnabledWithParents(window.spacerThicknessSlider));
    // The lock leaves out the measure box, which stays usable while a comment is being written.
    EXPECT_TRUE(isEnabledWithParents(window.measureCheckBox));
}

TEST_F(SaveBox, CancelClosesItAndForgetsTheComment)
{
    window.saveExperimentItem.click();
    window.commentBox.enter();
    window.cancelButton.click();
    EXPECT_FALSE(window.saveBox.visible);
    EXPECT_TRUE(window.controlPanel.enabled);
    EXPECT_FALSE(window.state.commentEntered);
}

TEST_F(SaveBox, StaysOpenWhenTheDialogIsCancelled)
{
    window.saveExperimentItem.click();
    window.commentBox.enter();
    // An empty optional stands for a dialog the user cancelled.
    answerDialog(std::nullopt);
    window.saveButton.click();
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(window.state.commentEntered);
}

TEST_F(SaveBox, ClosesAfterASave)
{
    window.saveExperimentItem.click();
    window.commentBox.enter();
    const std::string path = scratchFile("save_box_test.txt");
    answerDialog(path);
    window.saveButton.click();
    EXPECT_EQ(window.saveDialog.fileName, path);
    EXPECT_FALSE(window.saveBox.visible);
    EXPECT_TRUE(window.controlPanel.enabled);
    EXPECT_FALSE(window.state.commentEntered);
    EXPECT_EQ(testing::errorMessagesIn(window.takeRequests()), Lines{});
}

TEST_F(SaveBox, WritesTheCommentAsTheBoxShowsIt)
{
    window.saveExperimentItem.click();
    window.commentBox.enter();
    // Wider than the box: "wraps" goes on a line of its own.
    window.commentBox.type("A comment long enough that it wraps\n\nend\n");
    // The third number in the expected file is the wavelength slider's position, the second the
    // spacer thickness and the first the page. The wrapped line keeps its trailing space, and the
    // last typed line break adds no empty line before "Start Data".
    const std::string path = scratchFile("save_box_comment.txt");
    answerDialog(path);
    window.saveButton.click();
    EXPECT_EQ(testing::readFile(path),
              "A comment long enough that it \r\nwraps\r\n\r\nend\r\nStart Data\r\n0 500 600");
}

TEST_F(SaveBox, KeepsATypedCommentUntilTheBoxCloses)
{
    using Steps = std::function<void(MainWindowModel&)>;
    const auto open = [](MainWindowModel& f) { f.saveExperimentItem.click(); };
    const auto enter = [](MainWindowModel& f) { f.commentBox.enter(); };
    const auto cancel = [](MainWindowModel& f) { f.cancelButton.click(); };
    // The inner lambda keeps only the pointer, so the text must outlive the table, as the string
    // literals below do.
    const auto type = [](const char* text) { return [text](MainWindowModel& f) { f.commentBox.type(text); }; };
    struct Case {
        const char* name;
        std::vector<Steps> steps;
        std::string shown; // the box's text just before the save
        std::string file;
    };
    // The first entry clears the placeholder and later entries keep the text: "kept", enter, "
    // too" gives "kept too". Cancel drops what was typed. An untouched placeholder or an empty
    // comment writes no line before "Start Data".
    const Case cases[] = {
        {"never entered", {open}, "*Insert Comment Here*", "Start Data\r\n0 500 600"},
        {"entered, nothing typed", {open, enter}, "", "Start Data\r\n0 500 600"},
        {"entered again after typing", {open, enter, type("kept"), enter, type(" too")}, "kept too",
         "kept too\r\nStart Data\r\n0 500 600"},
        {"Save Experiment again after typing", {open, enter, type("kept"), open}, "kept",
         "kept\r\nStart Data\r\n0 500 600"},
        {"Save Experiment again, never entered", {open, open}, "*Insert Comment Here*", "Start Data\r\n0 500 600"},
        {"cancelled and opened again", {open, enter, type("dropped"), cancel, open}, "*Insert Comment Here*",
         "Start Data\r\n0 500 600"},
        {"cancelled, opened and entered again", {open, enter, type("dropped"), cancel, open, enter, type("new")},
         "new", "new\r\nStart Data\r\n0 500 600"},
    };
    for (const Case& c : cases) {
        // Each case gets its own model, so no text carries over from the case before.
        MainWindowModel fresh;
        fresh.startUp();
        for (const Steps& step : c.steps)
            step(fresh);
        EXPECT_EQ(fresh.commentBox.text(), c.shown) << c.name;
        // The cases share one path, so each save must replace the whole file: a shorter text after
        // a longer one would otherwise leave a tail.
        const std::string path = scratchFile("save_box_kept.txt");
        fresh.saveDialog.ask = [path] { return std::optional<std::string>(path); };
        fresh.saveButton.click();
        EXPECT_EQ(testing::readFile(path), c.file) << c.name;
    }
}

// The box shows every character; a file in a smaller character set cannot
// hold them all, and the user is told so once the file is saved.
TEST_F(SaveBox, SaysWhenTheCharacterSetLacksCharactersOfTheComment)
{
    // Copied into a string because later setlocale calls may overwrite the text this pointer
    // refers to.
    const std::string savedLocale = std::setlocale(LC_CTYPE, nullptr);
    struct Case {
        const char* locale;
        const char* comment;
        std::vector<std::string> notes;
    };
    const std::string path = scratchFile("save_box_charset.txt");
    // Characters are counted, not bytes: the comment has three outside ASCII, each two bytes long
    // in UTF-8, and the note must say 3 and not 6.
    const Case cases[] = {
        {"C", "Gr\u00fc\u00dfe \u03bb",
         {"Saved " + path + ".\n\nThe character set of this system (ANSI_X3.4-1968) cannot hold 3 characters of the "
                            "comment; the file holds \"?\" in their place."}},
        {"C", "plain", {}},
        {"C.UTF-8", "Gr\u00fc\u00dfe \u03bb", {}},
    };
    for (const Case& c : cases) {
        // A locale that is not installed gives null and leaves the current one in force, so its
        // case is skipped.
        if (!std::setlocale(LC_CTYPE, c.locale))
            continue;
        window.saveExperimentItem.click();
        window.commentBox.enter();
        window.commentBox.type(c.comment);
        answerDialog(path);
        window.saveButton.click();
        // Taking the requests also empties the queue; otherwise the first case's note would turn
        // up in the second.
        const Requests requests = window.takeRequests();
        EXPECT_EQ(testing::errorMessagesIn(requests), Lines{}) << c.locale;
        EXPECT_EQ(testing::notesIn(requests), c.notes) << c.locale << " " << c.comment;
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_CTYPE, savedLocale.c_str());
}

TEST_F(SaveBox, StaysOpenAndKeepsTheOldFileWhenTheSaveFails)
{
    const std::filesystem::path folder = scratchFile("save_box_failure");
    std::filesystem::create_directories(folder);
    const std::string existing = (folder / "old.txt").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // save is tried.
    std::ofstream(existing) << "old";

    window.saveExperimentItem.click();
    window.commentBox.enter();
    // The folder "missing" is never created, which makes the write fail.
    answerDialog((folder / "missing" / "new.txt").string());
    window.saveButton.click();
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(window.state.commentEntered);
    EXPECT_EQ(testing::errorMessagesIn(window.takeRequests()),
              Lines{"Cannot write file " + (folder / "missing" / "new.txt").string() + ":\nNo such file or directory."});

    // A folder where the file should be: the old file beside it stays as it was.
    answerDialog(folder.string());
    // The box is still open from the first failure, so the second attempt needs no new click on
    // Save Experiment.
    window.saveButton.click();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(testing::readFile(existing), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "a stray temporary file";
}

} // namespace
} // namespace fringolab
