/*
 * Runs the scene driver as a separate process with a list of events, then checks its exit code,
 * its error text and the files in its output folder. The exit code is 0 for a scene that played, 2
 * for one that was refused and 1 when the output could not be written. The fixture keeps the error
 * text of the last run only, and the state is read from disk on each call, so both must be looked
 * at before the next run. The output folder stays between runs, and tests remove it where an
 * earlier run's files could mislead.
 */
#include "support/scene_process.h"
#include "support/scratch_folder.h"
#include "window/intensity_profile.h"
#include "window/challenge.h"
#include "window/main_window_model.h"
#include "raster/enlarge.h"
#include "raster/png_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fringolab {
namespace {

namespace fs = std::filesystem;
using testing::readFile;

class SceneDriver : public ::testing::Test {
protected:
    // Not created here: the driver makes this folder, so its absence shows that a refused scene
    // wrote nothing.
    fs::path out() const { return scratch_.path() / "out"; }
    const fs::path& scratchFolder() const { return scratch_.path(); }
    // These files lie beside the output folder, not in it, so they outlast a removal of out().
    std::string scratch(const std::string& name) const { return scratch_ / name; }

    // Runs the driver with --out and the events; returns its exit code.
    int run(const std::vector<std::string>& events, bool withOut = true, const std::string& locale = "C")
    {
        // The driver's standard output and standard error are kept as files in the scratch folder,
        // which is why a listing of that folder shows "stderr" and "stdout".
        const testing::SceneRun result =
            testing::runScene(withOut ? std::optional(out()) : std::nullopt, events, scratch_.path(), locale);
        errors_ = result.errors;
        return result.exitCode;
    }

    // Needs a state.txt from a run that succeeded. Each call reads the file again, so a copy taken
    // before another run keeps the older values.
    std::map<std::string, std::string> state() const { return testing::readStateFile(out() / "state.txt"); }

    const std::string& errors() const { return errors_; }

private:
    testing::ScratchFolder scratch_;
    std::string errors_;
};

// One scene that must be refused. The culprit is the last event in each row, so the events before
// it have to be acceptable, or the row would stop for another reason than the one it names.
struct BadScene {
    const char* why;
    std::vector<std::string> events;
    std::string culprit; // the event the message must name
};

// Some rows are wrong as written, such as an unknown name or a missing number. Others are well
// formed but cannot be done at that moment: "select objectcb 0" names a list on page 0, and is
// refused because "tab 1" has left that page.
const BadScene badScenes[] = {
    {"unknown event", {"frobnicate wlsb"}, "frobnicate wlsb"},
    {"unknown control", {"scroll nosuchbar 5"}, "scroll nosuchbar 5"},
    {"control of the wrong kind", {"scroll wcb 5"}, "scroll wcb 5"},
    {"clicking a scroll bar", {"click thicknesssb"}, "click thicknesssb"},
    {"missing number", {"scroll wlsb"}, "scroll wlsb"},
    {"non-numeric number", {"scroll wlsb five"}, "scroll wlsb five"},
    {"extra word", {"click wcb now"}, "click wcb now"},
    {"no such list item", {"select objectcb 3"}, "select objectcb 3"},
    {"no such page", {"tab 3"}, "tab 3"},
    {"negative tick count", {"tick -1"}, "tick -1"},
    {"point outside the picture", {"move csim 555 0"}, "move csim 555 0"},
    {"a bad event after good ones is found before anything runs", {"tab 1", "scroll wlsb x"}, "scroll wlsb x"},
    {"hidden button", {"click wedgebt"}, "click wedgebt"},
    {"control on a page not shown", {"click Stopbt"}, "click Stopbt"},
    {"list on a page left", {"tab 1", "select objectcb 0"}, "select objectcb 0"},
    {"control inside the disabled panel", {"click SaveExperiment1", "scroll wlsb 10"}, "scroll wlsb 10"},
    {"picture under the soap film box", {"tab 2", "move basecolorim 5 5"}, "move basecolorim 5 5"},
    {"film under the cross-section", {"tab 2", "click Crosscb", "move soapbdim 500 100"}, "move soapbdim 500 100"},
    {"clean copy under its picture", {"move buim 5 5"}, "move buim 5 5"},
    {"window background covered by a group box", {"move form 20 20"}, "move form 20 20"},
    {"typing into a hidden box", {"type Memo1 hello"}, "type Memo1 hello"},
    {"typing without the focus", {"click SaveExperiment1", "type Memo1 hello"}, "type Memo1 hello"},
    {"save dialog with no answer", {"click SaveExperiment1", "click Savebt"}, "click Savebt"},
    {"open dialog with no answer", {"click OpenExperiment1"}, "click OpenExperiment1"},
    {"open dialog given a save answer", {"savefile x", "click OpenExperiment1"}, "click OpenExperiment1"},
    {"open answer without a file name", {"openfile"}, "openfile"},
    {"events after leaving", {"click exitbt", "tick 1"}, "tick 1"},
    {"chart without rows", {"chart 0 1500 0"}, "chart 0 1500 0"},
    {"chart gap that is no number", {"chart 0 far 10"}, "chart 0 far 10"},
    {"chart without its row count", {"chart 0 1500"}, "chart 0 1500"},
    {"a menu's title", {"click File1"}, "click File1"},
    {"a separator line", {"click N1"}, "click N1"},
    {"a picture enlarged beyond the sizes offered", {"savepicture 5 x.png", "click SavePicture1"},
     "click SavePicture1"},
    {"an enlargement for the experiment's dialog", {"click SaveExperiment1", "savepicture 2 x", "click Savebt"},
     "click Savebt"},
    {"a picture saved at no size", {"savepicture 0 x.png"}, "savepicture 0 x.png"},
    {"a picture's answer without a file name", {"savepicture 2"}, "savepicture 2"},
};

TEST_F(SceneDriver, StopsAtABadOrUnreachableEventAndWritesNothing)
{
    for (const BadScene& scene : badScenes) {
        SCOPED_TRACE(scene.why);
        EXPECT_EQ(run(scene.events), 2);
        // The quotes belong to the search: without them "scroll wlsb" would also be found in a
        // message about "scroll wlsb five".
        EXPECT_NE(errors().find("\"" + scene.culprit + "\""), std::string::npos) << errors();
        // No run in this test succeeds, so the folder must still be missing after every row.
        EXPECT_FALSE(fs::exists(out()));
    }
}

// The events run in turn, but a save takes effect only once the whole scene
// has played: a scene that stops leaves no saved file, nor a trace of one.
TEST_F(SceneDriver, SavesNothingWhenALaterEventIsRefused)
{
    const std::string saved = scratch("experiment.txt");
    // The save itself is accepted; the hidden button clicked afterwards is what stops the scene.
    EXPECT_EQ(run({"click SaveExperiment1", "savefile " + saved, "click Savebt", "click wedgebt"}), 2);
    EXPECT_NE(errors().find("\"click wedgebt\""), std::string::npos) << errors();
    EXPECT_FALSE(fs::exists(out()));
    // Just the two captured streams remain, so neither the experiment nor a temporary file was
    // left behind.
    EXPECT_EQ(testing::folderContents(scratchFolder()), (std::vector<std::string>{"stderr", "stdout"}));
}

TEST_F(SceneDriver, OpensAFileSavedEarlierInTheScene)
{
    const std::string saved = scratch("experiment.txt");
    // The save reaches the disk only at the end of the scene, yet the open that follows it must
    // already see the saved text.
    ASSERT_EQ(run({"click SaveExperiment1", "focus Memo1", "type Memo1 kept", "savefile " + saved, "click Savebt",
                   "openfile " + saved, "click OpenExperiment1"}),
              0)
        << errors();
    // The two line breaks in the box's message appear as \x0A, because the driver escapes control
    // characters when it reports a message.
    EXPECT_NE(errors().find("information box: The comment saved with " + saved + ":\\x0A\\x0Akept"),
              std::string::npos)
        << errors();
}

TEST_F(SceneDriver, EscapesControlCharactersInItsMessages)
{
    EXPECT_EQ(run({"frob\x1b[2J\r\x7f"}), 2);
    // Each control character becomes a backslash, an x and two upper-case hex digits, while the
    // printable "[2J" after the escape character stays as it is.
    EXPECT_NE(errors().find("\"frob\\x1B[2J\\x0D\\x7F\""), std::string::npos) << errors();
    EXPECT_EQ(errors().find_first_of("\x1b\r\x7f"), std::string::npos);
}

// The saved file takes the character set of the locale the driver runs in.
TEST_F(SceneDriver, SavesInTheCharacterSetOfItsLocale)
{
    const std::vector<std::string> scene = {"click SaveExperiment1", "focus Memo1", "type Memo1 Gr\u00fc\u00dfe \u03a9",
                                            "savefile " + scratch("comment.txt"), "click Savebt"};
    ASSERT_EQ(run(scene, true, "C.UTF-8"), 0) << errors();
    EXPECT_EQ(readFile(scratch("comment.txt")), "Gr\u00fc\u00dfe \u03a9\r\nStart Data\r\n0 500 600");
    ASSERT_EQ(run(scene, true, "C"), 0) << errors();
    EXPECT_EQ(readFile(scratch("comment.txt")), "Gr??e ?\r\nStart Data\r\n0 500 600");
}

// Each run's files are all new or all as they were: a run that cannot write
// one of them writes none, and a file that a run does not make is not left
// from an earlier run.
TEST_F(SceneDriver, WritesItsOutputWholeOrNotAtAll)
{
    ASSERT_EQ(run({"move basecolorim 10 10", "click Copy1"}), 0) << errors();
    const std::string firstState = readFile(out() / "state.txt");
    const std::string firstPicture = readFile(out() / "basecolorim.png");
    // This scene copies nothing, so the clipboard.png of the first run has to go, and the new
    // wavelength has to change the picture.
    ASSERT_EQ(run({"scroll wlsb 5000"}), 0) << errors();
    EXPECT_FALSE(fs::exists(out() / "clipboard.png"));
    EXPECT_NE(readFile(out() / "basecolorim.png"), firstPicture);

    fs::remove_all(out());
    ASSERT_EQ(run({"move basecolorim 10 10", "click Copy1"}), 0) << errors();
    const std::vector<std::string> written = testing::folderContents(out());
    // A folder in place of state.txt makes that one file impossible to write. The listing taken
    // before still matches, since the name is the same.
    fs::remove(out() / "state.txt");
    fs::create_directory(out() / "state.txt");
    EXPECT_EQ(run({"scroll wlsb 5000"}), 1);
    EXPECT_NE(errors().find("state.txt"), std::string::npos) << errors();
    // An equal listing shows that no temporary file stayed and that clipboard.png was not removed,
    // though the failed scene copied nothing.
    EXPECT_EQ(testing::folderContents(out()), written);
    // The picture can be compared with the one from before the folder was removed, because the
    // same scene gives the same bytes.
    EXPECT_EQ(readFile(out() / "basecolorim.png"), firstPicture);
    EXPECT_TRUE(fs::exists(out() / "clipboard.png"));
}

TEST_F(SceneDriver, RefusesToRunWithoutAnOutputFolder)
{
    // Leaving out the folder is refused with the same exit code as a bad event, although the event
    // itself is valid.
    EXPECT_EQ(run({"tab 1"}, false), 2);
    EXPECT_NE(errors().find("usage"), std::string::npos);
}

TEST_F(SceneDriver, WritesEveryPictureAndTheSortedState)
{
    // The position 5000 lies beyond the slider's range and is cut to its end, 1536, instead of
    // being refused.
    ASSERT_EQ(run({"scroll wlsb 5000", "tab 1"}), 0) << errors();
    // All the pictures are written whatever page is showing, including those of pages 0 and 2
    // here.
    for (const char* picture : {"csim", "buim1", "basecolorim", "buim", "soapbdim", "crossim", "colourim"})
        EXPECT_TRUE(fs::exists(out() / (std::string(picture) + ".png"))) << picture;
    EXPECT_FALSE(fs::exists(out() / "clipboard.png"));

    const std::string text = readFile(out() / "state.txt");
    std::vector<std::string> keys;
    std::istringstream lines(text);
    // The key is the text before the first equals sign, so a value may contain one. A line without
    // any would count as a key in full.
    for (std::string line; std::getline(lines, line);)
        keys.push_back(line.substr(0, line.find('=')));
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));

    const std::map<std::string, std::string> facts = state();
    // A selection of the facts, not the whole state. The caption drops the fraction instead of
    // rounding: 696.67 is shown as 696 nm, while currentWavelength keeps all its digits.
    const std::map<std::string, std::string> expected{
        {"wlsb.position", "1536"},
        {"Wavelengthlb.caption", "Wavelength= 696 nm"},
        {"currentWavelength", "696.66666666666663"},
        {"swatch", "0x000000"},
        {"typenb.page", "1"},
        {"typenb.tag", "1"},
        {"soapbg.visible", "0"},
        {"colourim.visible", "0"},
        {"Soaptr.interval", "100"},
        {"Soaptr.enabled", "1"},
        {"Thicknesslb.caption", "Thickness (T): 500 \u00B5m"},
        {"bwcb.caption", " &Black and white"},
        {"activeImage", "none"},
        {"renders.wedgebtClick", "6"},
        {"renders.newtonbtClick", "2"},
        {"renders.soapbtClick", "0"},
        {"renders.probtClick", "0"},
    };
    for (const auto& [key, value] : expected) {
        // Stops at a missing key, since at() would throw without naming it.
        ASSERT_TRUE(facts.count(key)) << key;
        EXPECT_EQ(facts.at(key), value) << key;
    }
}

TEST_F(SceneDriver, DrainsTheFilmOnlyWhileTheTimerRuns)
{
    // More ticks than the film needs: it is drawn 99 times, then the timer switches itself off and
    // the Stop button disappears. The ticks left over are accepted and do nothing.
    ASSERT_EQ(run({"tick 200"}), 0) << errors();
    const std::map<std::string, std::string> facts = state();
    EXPECT_EQ(facts.at("Soaptr.tag"), "1");
    EXPECT_EQ(facts.at("Soaptr.enabled"), "0");
    EXPECT_EQ(facts.at("Stopbt.visible"), "0");
    EXPECT_EQ(facts.at("renders.soapbtClick"), "99");
}

TEST_F(SceneDriver, CopiesThePictureLastUnderThePointer)
{
    ASSERT_EQ(run({"move basecolorim 10 10", "click Copy1", "click About1"}), 0) << errors();
    EXPECT_TRUE(fs::exists(out() / "clipboard.png"));
    const std::map<std::string, std::string> facts = state();
    EXPECT_EQ(facts.at("activeImage"), "basecolorim");
    EXPECT_EQ(facts.at("aboutShown"), "1");
    // The files match byte for byte because nothing redraws the picture between the copy and the
    // end of the scene.
    EXPECT_EQ(readFile(out() / "clipboard.png"), readFile(out() / "basecolorim.png"));
}

TEST_F(SceneDriver, SavesAPictureAtItsSizeOrEnlarged)
{
    const std::string large = scratch("rings-side.png");
    const std::string plain = scratch("film");
    // The number after savepicture is the enlargement, and savefile answers the same dialog at the
    // picture's own size. Each answer comes before the click that asks for it.
    ASSERT_EQ(run({"tab 1", "move csim 10 10", "savepicture 3 " + large, "click SavePicture2", "tab 2",
                   "savefile " + plain, "click SavePicture1"}),
              0)
        << errors();
    const std::optional<Bitmap> side = readPng(out() / "csim.png");
    const std::optional<Bitmap> film = readPng(out() / "soapbdim.png");
    // Both pictures must have been read before they are dereferenced below.
    ASSERT_TRUE(side && film);
    EXPECT_EQ(readPng(large), enlarged(*side, 3));
    // The name was given without an extension, so the driver's save added ".png".
    EXPECT_EQ(readPng(plain + ".png"), *film);
}

// Joined by its code, the challenge hides the lens's radius from the state
// too; answers and the teacher's key are told on the standard error.
TEST_F(SceneDriver, PlaysAChallengeFromItsCode)
{
    // The key belongs to this kind and number, so it must be made from the same 317 that the code
    // R-0317 carries.
    const std::string key = teacherKeyOf({ChallengeKind::Radius, 317});
    // The code is given in lower case and still joins the challenge, which the messages then call
    // R-0317.
    ASSERT_EQ(run({"click JoinChallenge1", "challenge r-0317", "answer 300", "teacherkey " + key}), 0) << errors();
    std::map<std::string, std::string> facts = state();
    // The slider shows a stand-still position of 10 and is locked, and the caption shows a
    // question mark, so neither tells the radius. Saving is off as well: an experiment file would
    // list the lens slider's position.
    EXPECT_EQ(facts.at("radiussb.position"), "10");
    EXPECT_EQ(facts.at("radiussb.enabled"), "0");
    EXPECT_EQ(facts.at("Curvelb.caption"), "Curvature: ?");
    EXPECT_EQ(facts.at("SaveExperiment1.enabled"), "0");
    EXPECT_EQ(facts.at("EndChallenge1.enabled"), "1");
    for (const char* said : {"text dialog: The challenge's code", "information box: Challenge R-0317: find the radius",
                             "your readings give none yet", "the hidden radius of curvature R of the lens is R = "})
        EXPECT_NE(errors().find(said), std::string::npos) << said << " in " << errors();

    fs::remove_all(out());
    ASSERT_EQ(run({"challenge R-0317", "click EndChallenge1"}), 0) << errors();
    facts = state();
    EXPECT_EQ(facts.at("radiussb.enabled"), "1");
    // Compared with the slider's position in the same state, since the point is that the caption
    // tells the value again.
    EXPECT_EQ(facts.at("Curvelb.caption"), "Curvature: " + facts.at("radiussb.position"));
    EXPECT_EQ(facts.at("EndChallenge1.enabled"), "0");

    // A new challenge's code is the same in every run of the driver.
    fs::remove_all(out());
    ASSERT_EQ(run({"click FindSpacer1"}), 0) << errors();
    // A copy is needed, because the next run replaces the text that errors() refers to.
    const std::string first = errors();
    fs::remove_all(out());
    ASSERT_EQ(run({"click FindSpacer1"}), 0) << errors();
    EXPECT_EQ(errors(), first);
    EXPECT_NE(first.find("Challenge T-"), std::string::npos) << first;
    // Each run is a new process, so the challenge begun in the run before is gone and there is
    // nothing to answer.
    EXPECT_EQ(run({"answer 5"}), 2);
}

TEST_F(SceneDriver, AnswersTheSaveDialogInTurn)
{
    const std::string saved = (out().parent_path() / "experiment.txt").string();
    // The answer is lined up before the click on Savebt that asks for it. Cancelling is a normal
    // outcome, so the scene still ends with 0.
    ASSERT_EQ(run({"click SaveExperiment1", "focus Memo1", "type Memo1 a\\nb", "canceldialog", "click Savebt"}), 0)
        << errors();
    std::map<std::string, std::string> facts = state();
    EXPECT_EQ(facts.at("Savegb.visible"), "1");
    EXPECT_EQ(facts.at("Panel1.enabled"), "0");
    EXPECT_EQ(facts.at("Memo1.tag"), "1");

    fs::remove_all(out());
    // Focusing the comment box without typing is enough to mark it as entered, and the successful
    // save sets that mark back to 0.
    ASSERT_EQ(run({"click SaveExperiment1", "focus Memo1", "savefile " + saved, "click Savebt"}), 0) << errors();
    facts = state();
    EXPECT_EQ(facts.at("Savegb.visible"), "0");
    EXPECT_EQ(facts.at("Panel1.enabled"), "1");
    EXPECT_EQ(facts.at("Memo1.tag"), "0");
}

TEST_F(SceneDriver, CopiesALinkAndOpensOne)
{
    ASSERT_EQ(run({"tab 1", "scroll radiussb 72", "click CopyLink1"}), 0) << errors();
    const std::string link = readFile(out() / "clipboard.txt");
    // Decoded, the link is an experiment file: "Start Data", a CR LF pair, then page 1, lens shape
    // 0, radius position 72 and wavelength position 600.
    EXPECT_EQ(link, "#Start%20Data%0D%0A1%200%2072%20600");

    // This process starts with default settings, so the 72 found below can only come from the
    // link. Text in front of the # does not prevent it from opening.
    ASSERT_EQ(run({"move basecolorim 5 5", "click Copy1", "openlink https://school.example/fringolab/" + link,
                   "click OpenLink1"}),
              0)
        << errors();
    const std::map<std::string, std::string> facts = state();
    EXPECT_EQ(facts.at("typenb.page"), "1");
    EXPECT_EQ(facts.at("radiussb.position"), "72");
    EXPECT_TRUE(fs::exists(out() / "clipboard.png"));
    EXPECT_FALSE(fs::exists(out() / "clipboard.txt")) << "the clipboard holds what was copied last";

    // A link that cannot be read gives a message box, as it would for a user, and the scene goes
    // on to end with 0. A link dialog with no answer lined up is a fault in the scene and gives 2.
    ASSERT_EQ(run({"openlink #lesson-3", "click OpenLink1"}), 0) << errors();
    EXPECT_NE(errors().find("message box: Cannot open the link:\\x0AIt is not an experiment file"), std::string::npos)
        << errors();
    EXPECT_EQ(state().at("typenb.page"), "0");
    EXPECT_EQ(run({"click OpenLink1"}), 2);
    EXPECT_NE(errors().find("the link dialog ran with no answer given (use openlink LINK"), std::string::npos);
}

TEST_F(SceneDriver, OpensAnExperimentFile)
{
    const fs::path file = out().parent_path() / "rings experiment.exp";
    // Binary mode keeps the CR LF as written on every platform.
    std::ofstream(file, std::ios::binary) << "Start Data\r\n1 2 72 900";
    // Each answer serves one dialog: the first click is cancelled and the second gets the file.
    // The name holds a space, so the whole rest of the event counts as the file name.
    ASSERT_EQ(run({"canceldialog", "click OpenExperiment1", "openfile " + file.string(), "click OpenExperiment1",
                   "click PhysicsGuide1"}),
              0)
        << errors();
    const std::map<std::string, std::string> facts = state();
    EXPECT_EQ(facts.at("typenb.page"), "1");
    EXPECT_EQ(facts.at("curvecb.itemindex"), "2");
    EXPECT_EQ(facts.at("curvecb.tag"), "2");
    EXPECT_EQ(facts.at("radiussb.position"), "72");
    EXPECT_EQ(facts.at("wlsb.position"), "900");
    EXPECT_EQ(facts.at("physicsGuidePage"), "1");
}

// The rows run evenly from D0 to D1, both included; the colours are the
// reflected then the transmitted one, as worked out independently in the
// colour function's tests.
TEST_F(SceneDriver, WritesTheColourChartRowByRow)
{
    // Three rows from 100 to 200 leave two steps of 50, hence 100, 150 and 200.
    ASSERT_EQ(run({"chart 100 200 3"}), 0) << errors();
    EXPECT_EQ(readFile(out() / "chart.txt"), "100 216 236 253 152 111 37\n"
                                             "150 255 253 222 0 39 142\n"
                                             "200 243 194 82 92 181 245\n");
    fs::remove_all(out());
    // The second chart replaces the first: four lines, not five. Its step is (1500 - 0.5) / 3 =
    // 499.83, so the third row starts at 1000.17. A chart of one row is accepted too.
    ASSERT_EQ(run({"chart 0 1 1", "click SpectralColours1", "chart 0.5 1500 4"}), 0) << errors();
    const std::string chart = readFile(out() / "chart.txt");
    EXPECT_EQ(chart.substr(0, chart.find(' ')), "0.5");
    EXPECT_EQ(std::count(chart.begin(), chart.end(), '\n'), 4);
    EXPECT_NE(chart.find("\n1000.1666666666666 "), std::string::npos) << chart;
    EXPECT_EQ(state().at("SpectralColours1.checked"), "1");

    // At a real film's contrast, up to the largest gaps: at 129.5 nm the
    // stretched chart's deep purple transmitted colour is nearly white.
    fs::remove_all(out());
    ASSERT_EQ(run({"click RealisticContrast1", "chart 129.5 40000 2"}), 0) << errors();
    // The first 31 characters are the whole first row, its line break and the 4 that begins the
    // second row's 40000.
    EXPECT_EQ(readFile(out() / "chart.txt").substr(0, 31), "129.5 105 109 106 238 237 238\n4");
    EXPECT_EQ(state().at("RealisticContrast1.checked"), "1");

    fs::remove_all(out());
    ASSERT_EQ(run({"tab 1"}), 0) << errors();
    EXPECT_FALSE(fs::exists(out() / "chart.txt"));
}

// A control character typed into the comment (here a bell) never reaches
// the file, which therefore opens again.
TEST_F(SceneDriver, SavesACommentThatOpensAgainWhateverWasTyped)
{
    const fs::path file = scratchFolder() / "bell.txt";
    ASSERT_EQ(run({"click SaveExperiment1", "focus Memo1", "type Memo1 bell\ahere", "savefile " + file.string(),
                   "click Savebt", "openfile " + file.string(), "click OpenExperiment1"}),
              0)
        << errors();
    // The bell is dropped with nothing put in its place, so the two words join.
    EXPECT_NE(readFile(file).find("bellhere"), std::string::npos);
    fs::remove(file);
}

// The readings window's contents and its CSV file, as they stood at the
// event: readings added from the ruler on the wedge's top view, one edited,
// one deleted. Events a user could not perform stop the scene.
TEST_F(SceneDriver, KeepsTheLabsReadingsAndWritesThemOut)
{
    // The ruler starts at x = 100; readings 1, 2 and 9 are added at lengths of 101, 202 and again
    // 202 pixels. Rows count from 0, so deletereading 2 removes reading 9, and editreading 0 0 0.5
    // turns the first row into m = 0 at 0.5 mm. The deletion after "readings" must not show in the
    // files.
    ASSERT_EQ(run({"click measurecb", "move basecolorim 100 60", "release basecolorim 100 60",
                   "move basecolorim 201 60", "addreading 1", "move basecolorim 302 60", "addreading 2",
                   "addreading 9", "deletereading 2", "editreading 0 0 0.5", "readings", "deletereading 0"}),
              0)
        << errors();
    EXPECT_EQ(readFile(out() / "readings.csv"), "fringe number m,position x (mm)\r\n"
                                               "0,0.5\r\n"
                                               "2,1.2\r\n");
    const std::string report = readFile(out() / "readings.txt");
    EXPECT_NE(report.find("\nfringe number m\tposition x (mm)\n0\t0.5\n2\t1.2\nT = "), std::string::npos) << report;
    // The slope of the two readings left is (1.2 - 0.5) / (2 - 0) = 0.35 mm per fringe.
    EXPECT_NE(report.find("\nslope \u03BBL/2T = 0.35"), std::string::npos) << report;

    // A newly started driver has no ruler and no readings, so there is nothing to add, delete or
    // edit here.
    for (const char* refused : {"addreading 1", "deletereading 0", "editreading 0 1 x", "findradius 1"}) {
        // Removed before each run so that a folder found afterwards could only come from the
        // refused scene.
        fs::remove_all(out());
        EXPECT_EQ(run({refused}), 2) << refused;
        EXPECT_FALSE(fs::exists(out())) << refused;
    }
    fs::remove_all(out());
    ASSERT_EQ(run({"tab 1"}), 0) << errors();
    EXPECT_FALSE(fs::exists(out() / "readings.csv"));
}

// The profile as it stood at the event, exact to the last digit: the same
// as the model's own at that moment, not at the end of the scene.
TEST_F(SceneDriver, WritesTheIntensityProfileAsItStoodAtTheEvent)
{
    ASSERT_EQ(run({"click measurecb", "move basecolorim 100 60", "release basecolorim 100 60",
                   "move basecolorim 300 90", "profile", "tab 2"}),
              0)
        << errors();
    // The same steps are played on a model in this process, stopping where the scene asks for the
    // profile. "tab 2" is left out on purpose: it comes after that moment and must not affect the
    // file.
    MainWindowModel window;
    window.startUp();
    window.measureCheckBox.userClick();
    window.topView.mouseMove(100, 60);
    window.topView.mouseUp(100, 60);
    window.topView.mouseMove(300, 90);
    const std::string profile = readFile(out() / "profile.txt");
    EXPECT_EQ(profile, formatIntensityProfile(intensityProfileOf(window)));
    EXPECT_TRUE(profile.starts_with("Reflected light along the ruler, from (100, 60)\nmillimetres per pixel 0.0"))
        << profile;
    // Two heading lines, then one line per pixel from x = 100 to x = 300 with both ends included:
    // 201 samples.
    EXPECT_EQ(std::count(profile.begin(), profile.end(), '\n'), 2 + 201);
    // And the file to take away: a header with the units, then a line per
    // sample, its position in pixels and mm.
    const std::string csv = readFile(out() / "profile.csv");
    EXPECT_EQ(csv, intensityProfileCsv(intensityProfileOf(window)));
    EXPECT_TRUE(csv.starts_with("position (pixels),position (mm),Picture,Two-beam theory,"
                                "\"Multiple reflections, glass n = 1.5\"\r\n0,0,"))
        << csv.substr(0, 200);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 201);

    fs::remove_all(out());
    ASSERT_EQ(run({"tab 1"}), 0) << errors();
    EXPECT_FALSE(fs::exists(out() / "profile.txt"));
    EXPECT_FALSE(fs::exists(out() / "profile.csv"));
}

TEST_F(SceneDriver, MeasuresAndEndsTheMeasurementOnTheBackground)
{
    // The release fixes the start of the ruler at (40, 50) and the next move carries its end
    // along. The ruler stays level: the pointer goes to y = 10, but the end keeps the start's 50.
    ASSERT_EQ(run({"click measurecb", "move csim 40 50", "release csim 40 50", "move csim 90 10"}), 0) << errors();
    std::map<std::string, std::string> facts = state();
    EXPECT_EQ(facts.at("rulerPhase"), "1");
    EXPECT_EQ(facts.at("rulerStartX"), "40");
    EXPECT_EQ(facts.at("rulerEndX"), "90");
    EXPECT_EQ(facts.at("rulerEndY"), "50");
    EXPECT_EQ(facts.at("renders.probtClick"), "2");

    fs::remove_all(out());
    // A release starts the ruler even without a move before it. The point (5, 170) lies on bare
    // window background, where no group box covers it, and moving there ends the measurement.
    ASSERT_EQ(run({"click measurecb", "release csim 40 50", "move form 5 170"}), 0) << errors();
    facts = state();
    EXPECT_EQ(facts.at("rulerPhase"), "0");
    EXPECT_EQ(facts.at("renders.wedgebtClick"), "7"); // start-up, the measure box, the background
}

} // namespace
} // namespace fringolab
