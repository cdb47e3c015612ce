/*
 * Drives the box for saving an experiment through its controls, from opening to the file on disk.
 * A test opens the box, usually enters the comment, sets the answer of the file dialog and clicks
 * save. Memo1.Tag records that the comment was entered: cancelling or a successful save clears it,
 * while reopening, a dismissed dialog or a failed save leaves it at 1.
 */
#include "started_window.h"

#include "app/scene_process.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fringolab {
namespace {

class SaveBox : public StartedWindow {
protected:
    // Must be called before the save button is clicked, as the answer is given while that click is
    // handled. An empty optional stands for a dismissed dialog.
    void answerDialog(std::optional<std::string> answer)
    {
        form.saveexp.ask = [answer] { return answer; };
    }

    // Open means both that the box shows and that the panel behind it is locked; the tests of
    // closing check the two halves separately.
    bool isOpen() const { return form.Savegb.visible && !form.Panel1.enabled; }

    std::string scratchFile(const char* name) const
    {
        // Asks for an empty folder on each call, so a test should call this once and keep the
        // path.
        return (testing::freshScratchFolder("save_box") / name).string();
    }
};

TEST_F(SaveBox, OpensWithThePlaceholderAndLocksTheExperimentControls)
{
    form.SaveExperiment1.click();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(form.Memo1.text(), "*Insert Comment Here*");
    EXPECT_EQ(form.Memo1.Tag, 0);
    // The parents are asked too, because a control inside a disabled panel can still have its own
    // flag set.
    EXPECT_FALSE(isEnabledWithParents(form.wlsb));
    EXPECT_FALSE(isEnabledWithParents(form.thicknesssb));
    EXPECT_TRUE(isEnabledWithParents(form.measurecb));
}

TEST_F(SaveBox, EnteringTheCommentEmptiesItEveryTime)
{
    form.SaveExperiment1.click();
    form.Memo1.enter();
    EXPECT_EQ(form.Memo1.text(), "");
    EXPECT_EQ(form.Memo1.Tag, 1);
    form.Memo1.type("first");
    form.Memo1.enter();
    EXPECT_EQ(form.Memo1.text(), "");

    // Opening the box again brings the placeholder back but keeps the flag.
    form.Memo1.type("second");
    form.SaveExperiment1.click();
    EXPECT_EQ(form.Memo1.text(), "*Insert Comment Here*");
    EXPECT_EQ(form.Memo1.Tag, 1);
}

TEST_F(SaveBox, CancelClosesItAndForgetsTheComment)
{
    form.SaveExperiment1.click();
    form.Memo1.enter();
    form.Cancelbt.click();
    EXPECT_FALSE(form.Savegb.visible);
    EXPECT_TRUE(form.Panel1.enabled);
    EXPECT_EQ(form.Memo1.Tag, 0);
}

TEST_F(SaveBox, StaysOpenWhenTheDialogIsCancelled)
{
    form.SaveExperiment1.click();
    form.Memo1.enter();
    answerDialog(std::nullopt);
    form.Savebt.click();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(form.Memo1.Tag, 1);
}

TEST_F(SaveBox, ClosesAfterASave)
{
    form.SaveExperiment1.click();
    form.Memo1.enter();
    const std::string path = scratchFile("save_box_test.txt");
    answerDialog(path);
    form.Savebt.click();
    EXPECT_EQ(form.saveexp.fileName, path);
    EXPECT_FALSE(form.Savegb.visible);
    EXPECT_TRUE(form.Panel1.enabled);
    EXPECT_EQ(form.Memo1.Tag, 0);
    EXPECT_TRUE(form.takeRequests().errorMessages.empty());
}

TEST_F(SaveBox, WritesTheCommentAsTheBoxShowsIt)
{
    form.SaveExperiment1.click();
    form.Memo1.enter();
    // Wider than the box: "wraps" goes on a line of its own.
    form.Memo1.type("A comment long enough that it wraps\n\nend\n");
    const std::string path = scratchFile("save_box_comment.txt");
    answerDialog(path);
    form.Savebt.click();
    // The space stays at the end of the wrapped line, and the comment's closing line break is not
    // doubled before "Start Data". The numbers agree with start-up: page 0, spacer slider 500,
    // wavelength slider 600.
    EXPECT_EQ(testing::readFile(path),
              "A comment long enough that it \r\nwraps\r\n\r\nend\r\nStart Data\r\n0 500 600");
}

TEST_F(SaveBox, WritesThePlaceholderOnceTheBoxWasEnteredAndReopened)
{
    form.SaveExperiment1.click();
    form.Memo1.enter();
    form.SaveExperiment1.click();
    const std::string path = scratchFile("save_box_placeholder.txt");
    answerDialog(path);
    form.Savebt.click();
    // With the flag still at 1 from the first visit, the placeholder is saved like a typed
    // comment.
    EXPECT_EQ(testing::readFile(path), "*Insert Comment Here*\r\nStart Data\r\n0 500 600");
}

TEST_F(SaveBox, StaysOpenAndKeepsTheOldFileWhenTheSaveFails)
{
    const std::filesystem::path folder = scratchFile("save_box_failure");
    std::filesystem::create_directories(folder);
    const std::string existing = (folder / "old.txt").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before any
    // save is tried.
    std::ofstream(existing) << "old";

    form.SaveExperiment1.click();
    form.Memo1.enter();
    // The folder "missing" is never created, so the file cannot be opened for writing.
    answerDialog((folder / "missing" / "new.txt").string());
    form.Savebt.click();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(form.Memo1.Tag, 1);
    const PlatformRequests requests = form.takeRequests();
    ASSERT_EQ(requests.errorMessages.size(), 1u);
    EXPECT_EQ(requests.errorMessages[0],
              "Cannot write file " + (folder / "missing" / "new.txt").string() + ":\nNo such file or directory.");

    // A folder where the file should be: the old file beside it stays as it was.
    answerDialog(folder.string());
    form.Savebt.click();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(testing::readFile(existing), "old");
    // Only old.txt may be in the folder, so a failed save must also clear away whatever it wrote
    // on the way.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "a stray temporary file";
}

} // namespace
} // namespace fringolab
