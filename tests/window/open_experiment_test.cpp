#include "window/main_window.h"
#include "window/scene_process.h"
#include "window/window_differences.h"
#include "support/scratch_folder.h"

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
        std::ofstream(file(name), std::ios::binary) << bytes;
        return file(name);
    }

    static void save(Twedgefrm& form, const std::string& path)
    {
        form.saveexp.ask = [path] { return std::optional(path); };
        form.SaveExperiment1.click();
        form.Savebt.click();
        ASSERT_FALSE(form.Savegb.visible) << "the save failed";
    }

    static void open(Twedgefrm& form, const std::string& path)
    {
        form.openexp.ask = [path] { return std::optional(path); };
        form.OpenExperiment1.click();
    }

    // What tells two windows apart, but for the placeholder that the comment
    // box shows once the save box was opened.
    static std::vector<std::string> differences(const Twedgefrm& expected, const Twedgefrm& actual)
    {
        std::vector<std::string> lines = testing::windowDifferences(expected, actual);
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("Memo1 text"); });
        return lines;
    }

private:
    testing::ScratchFolder scratch_;
};

struct Experiment {
    const char* name;
    std::function<void(Twedgefrm&)> setUp; // what the user did before saving
    std::string data;                      // the settings the file holds
};

const Experiment experiments[] = {
    {"air wedge",
     [](Twedgefrm& form) {
         form.thicknesssb.setPosition(1234);
         form.wlsb.setPosition(300);
     },
     "0 1234 300"},
    {"Newton's rings",
     [](Twedgefrm& form) {
         form.typenb.selectPage(1);
         form.curvecb.userSelect(2);
         form.radiussb.setPosition(72);
         form.wlsb.setPosition(900);
     },
     "1 2 72 900"},
    {"soap film",
     [](Twedgefrm& form) {
         form.typenb.selectPage(1);
         form.curvecb.userSelect(1);
         form.radiussb.setPosition(150);
         form.typenb.selectPage(2);
         form.wlsb.setPosition(1000);
     },
     "2 1 150 1000"},
};

TEST_F(OpenExperiment, BringsBackTheControlsAndPicturesThatWereSaved)
{
    for (const Experiment& experiment : experiments) {
        SCOPED_TRACE(experiment.name);
        Twedgefrm saved;
        saved.FormCreate();
        experiment.setUp(saved);
        const std::string path = file("experiment.exp");
        save(saved, path);
        EXPECT_EQ(testing::readFile(path), "Start Data\r\n" + experiment.data);

        Twedgefrm opened;
        opened.FormCreate();
        open(opened, path);
        EXPECT_EQ(differences(saved, opened), Lines{});
        EXPECT_EQ(opened.takeRequests().errorMessages, Lines{});
    }
}

TEST_F(OpenExperiment, SetsTheUserDefinedSpacerForTheSavedThickness)
{
    Twedgefrm form;
    form.FormCreate();
    form.objectcb.userSelect(1);
    ASSERT_FALSE(form.thicknesssb.visible);
    open(form, writeFile("wedge.exp", "Start Data\r\n0 700 500"));

    Twedgefrm expected;
    expected.FormCreate();
    expected.objectcb.userSelect(1);
    expected.objectcb.userSelect(0);
    expected.thicknesssb.setPosition(700);
    expected.wlsb.setPosition(500);
    EXPECT_EQ(differences(expected, form), Lines{});
    EXPECT_TRUE(form.thicknesssb.visible);
    EXPECT_EQ(form.state.thicknessTable[0], 700.0);
}

TEST_F(OpenExperiment, OffersTheCommentAgainAndSavesTheSameBytes)
{
    const std::string original = "Lesson 3: count the rings \r\nfrom the centre.\r\n\r\nStart Data\r\n1 1 60 700";
    Twedgefrm form;
    form.FormCreate();
    open(form, writeFile("lesson.exp", original));
    const PlatformRequests requests = form.takeRequests();
    EXPECT_EQ(requests.notes, Lines{"The comment saved with " + file("lesson.exp") +
                                    ":\n\nLesson 3: count the rings \nfrom the centre.\n\n"});

    // The save box shows the comment; entering it to edit keeps it.
    form.SaveExperiment1.click();
    form.Memo1.enter();
    EXPECT_EQ(form.Memo1.text(), "Lesson 3: count the rings \nfrom the centre.\n\n");
    form.saveexp.ask = [this] { return std::optional(file("again.exp")); };
    form.Savebt.click();
    EXPECT_EQ(testing::readFile(file("again.exp")), original);

    // Without entering the box, and after a cancel, it is saved as well.
    form.SaveExperiment1.click();
    form.Cancelbt.click();
    save(form, file("once_more.exp"));
    EXPECT_EQ(testing::readFile(file("once_more.exp")), original);

    // A file without a comment brings the placeholder back.
    open(form, writeFile("plain.exp", "Start Data\r\n0 500 600"));
    EXPECT_EQ(form.takeRequests().notes, Lines{});
    form.SaveExperiment1.click();
    EXPECT_EQ(form.Memo1.text(), "*Insert Comment Here*");
    EXPECT_EQ(form.Memo1.Tag, 0);
}

TEST_F(OpenExperiment, ClosesTheSaveBoxOfTheExperimentItReplaces)
{
    Twedgefrm form;
    form.FormCreate();
    form.SaveExperiment1.click();
    form.Memo1.enter();
    open(form, writeFile("rings.exp", "Start Data\r\n1 0 40 600"));
    EXPECT_FALSE(form.Savegb.visible);
    EXPECT_TRUE(form.Panel1.enabled);
    EXPECT_EQ(form.Memo1.Tag, 0);
    EXPECT_EQ(form.typenb.pageIndex(), 1);
}

struct BadFile {
    const char* name;
    std::optional<std::string> bytes; // nothing: the file is made by the test
    std::string problem;
};

TEST_F(OpenExperiment, ChangesNothingWhenTheFileIsBadAndSaysWhy)
{
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0600), 0);
    fs::create_directory(file("folder"));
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
    const auto setUp = [](Twedgefrm& form) {
        form.FormCreate();
        form.typenb.selectPage(1);
        form.radiussb.setPosition(72);
        form.SaveExperiment1.click();
        form.Memo1.enter();
        form.Memo1.type("kept");
    };
    Twedgefrm expected;
    setUp(expected);
    Twedgefrm form;
    setUp(form);
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.name);
        const std::string path = bad.bytes ? writeFile(bad.name, *bad.bytes) : file(bad.name);
        open(form, path);
        EXPECT_EQ(form.takeRequests().errorMessages, Lines{"Cannot open file " + path + ":\n" + bad.problem + "."});
        EXPECT_EQ(testing::windowDifferences(expected, form), Lines{});
    }

    // A cancelled dialog reads nothing and says nothing.
    form.openexp.ask = [] { return std::optional<std::string>(); };
    form.OpenExperiment1.click();
    const PlatformRequests requests = form.takeRequests();
    EXPECT_EQ(requests.errorMessages, Lines{});
    EXPECT_EQ(requests.notes, Lines{});
    EXPECT_EQ(testing::windowDifferences(expected, form), Lines{});
}

} // namespace
} // namespace fringolab
