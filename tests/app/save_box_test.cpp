#include "started_window.h"

#include <filesystem>
#include <optional>
#include <string>

namespace fringolab {
namespace {

class SaveBox : public StartedWindow {
protected:
    void answerDialog(std::optional<std::string> answer)
    {
        form.saveexp.ask = [answer] { return answer; };
    }

    bool isOpen() const { return form.Savegb.visible && !form.Panel1.enabled; }
};

TEST_F(SaveBox, OpensWithThePlaceholderAndLocksTheExperimentControls)
{
    form.SaveExperiment1.click();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(form.Memo1.text(), "*Insert Comment Here*");
    EXPECT_EQ(form.Memo1.Tag, 0);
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
    const std::string path = (std::filesystem::path(testing::TempDir()) / "save_box_test.txt").string();
    answerDialog(path);
    form.Savebt.click();
    EXPECT_EQ(form.saveexp.fileName, path);
    EXPECT_FALSE(form.Savegb.visible);
    EXPECT_TRUE(form.Panel1.enabled);
    EXPECT_EQ(form.Memo1.Tag, 0);
    EXPECT_TRUE(form.takeRequests().errorMessages.empty());
}

} // namespace
} // namespace fringolab
