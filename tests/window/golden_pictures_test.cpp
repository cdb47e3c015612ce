// Whole pictures of typical scenes, drawn through the scene driver and compared
// pixel for pixel with stored references in tests/data/golden/SCENE/NAME.png.
//
// A mismatch leaves the actual picture and a diff picture (wrong pixels red on
// grey) in the test's temporary folder and names them. To record new
// references on purpose, after checking the pictures by eye:
//     FRINGOLAB_RECORD_GOLDEN=1 build/release/tests/app_tests --gtest_filter='Golden*'
#include "raster/png_file.h"
#include "support/scene_process.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fringolab {
namespace {

namespace fs = std::filesystem;

// The name serves both as the reference folder and as the test's name, so it must be unique and
// keep to letters, digits and underscores. The pictures are file names without ".png", the same in
// the run's output and in the reference folder.
struct GoldenScene {
    const char* name;
    std::vector<std::string> events;
    std::vector<std::string> pictures;
};

// The scenes below copy these two lists while they are initialised, so the lists must stay above
// them.
const std::vector<std::string> experimentPictures{"csim", "basecolorim"};
const std::vector<std::string> soapPictures{"soapbdim", "crossim"};

// The order of events matters. "wedge_after_rings" differs from "start_up" only by a visit to the
// rings, so anything the rings leave behind would show there. In "ruler_top_view_right" the
// release at 100 60 sets the start of the ruler and the move to 300 70 stretches it.
const GoldenScene goldenScenes[] = {
    {"start_up", {}, experimentPictures},
    {"wedge_material_x_white_light", {"select objectcb 1", "click wcb"}, experimentPictures},
    {"wedge_spacer_3000_black_and_white", {"scroll thicknesssb 3000", "click bwcb"}, experimentPictures},
    {"rings_parabola", {"tab 1"}, experimentPictures},
    {"rings_circle_curvature_10", {"tab 1", "select curvecb 1", "scroll radiussb 10"}, experimentPictures},
    {"rings_cone_curvature_72", {"tab 1", "select curvecb 2", "scroll radiussb 72"}, experimentPictures},
    {"rings_parabola_white_light", {"tab 1", "click wcb"}, experimentPictures},
    {"wedge_after_rings", {"tab 1", "tab 0"}, experimentPictures},
    {"soap_fresh", {"tab 2", "click Crosscb", "tick 1"}, soapPictures},
    {"soap_half_drained_transmitted", {"tab 2", "click Crosscb", "click refractrb", "tick 50"}, soapPictures},
    {"soap_drained_white_light", {"tick 99", "tab 2", "click Crosscb", "click wcb"}, soapPictures},
    {"ruler_top_view_right",
     {"click measurecb", "move basecolorim 100 60", "release basecolorim 100 60", "move basecolorim 300 70"},
     experimentPictures},
    {"ruler_cross_section_left",
     {"click measurecb", "move csim 400 60", "release csim 400 60", "move csim 150 90", "release csim 150 90"},
     experimentPictures},
    {"true_colours_wedge", {"click SpectralColours1"}, {"csim", "basecolorim", "colourim"}},
    {"true_colours_wedge_material_y_white_light", {"select objectcb 2", "click wcb", "click SpectralColours1"},
     experimentPictures},
    {"true_colours_rings_parabola_white_light", {"tab 1", "click wcb", "click SpectralColours1"}, experimentPictures},
    // Gaps up to tens of micrometres: the colours fade to grey and stay grey.
    {"true_colours_wedge_material_x_white_light", {"select objectcb 1", "click wcb", "click SpectralColours1"},
     {"basecolorim"}},
    {"true_colours_rings_flat_parabola_white_light",
     {"tab 1", "scroll radiussb 15", "click wcb", "click SpectralColours1"},
     {"basecolorim"}},
    {"true_colours_rings_cone_black_and_white",
     {"click SpectralColours1", "tab 1", "select curvecb 2", "click bwcb"},
     experimentPictures},
    {"true_colours_soap_half_drained", {"click SpectralColours1", "tick 50", "tab 2", "click Crosscb", "tick 1"},
     soapPictures},
    {"true_colours_soap_drained_transmitted_white_light",
     {"click SpectralColours1", "tick 99", "tab 2", "click refractrb", "click wcb"},
     {"soapbdim"}},
};

// The comparison is exact: a pixel one step off in one channel is marked just like a wholly wrong
// one, so even faint differences are easy to find.
Bitmap diffPicture(const Bitmap& expected, const Bitmap& actual)
{
    Bitmap diff(expected.width(), expected.height(), 0x808080);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y))
                diff.setPixel(x, y, redColour);
    return diff;
}

// Each scene becomes a test of its own, so a failing scene does not keep the others from running.
class GoldenPictures : public ::testing::TestWithParam<GoldenScene> {};

TEST_P(GoldenPictures, MatchTheStoredReference)
{
    const GoldenScene& scene = GetParam();
    // A failing scene keeps its pictures for a look.
    const testing::ScratchFolder folder(testing::ScratchFolder::OnFailure::Keep);
    const fs::path& scratch = folder.path();
    const testing::SceneRun run = testing::runScene(scratch / "out", scene.events, scratch);
    // Without a successful run there are no pictures worth comparing, so the scene ends here with
    // the driver's error output.
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    const fs::path references = fs::path(FRINGOLAB_TEST_DATA) / "golden" / scene.name;
    // Only the presence of the variable counts: setting it to 0 records as well.
    const bool recording = std::getenv("FRINGOLAB_RECORD_GOLDEN") != nullptr;
    for (const std::string& picture : scene.pictures) {
        const fs::path actualFile = scratch / "out" / (picture + ".png");
        const std::optional<Bitmap> actual = readPng(actualFile);
        // Ends the scene, because the picture is dereferenced below. It also comes before the
        // recording step, so a file that cannot be read as a PNG does not become a reference.
        ASSERT_TRUE(actual) << actualFile;
        const fs::path referenceFile = references / (picture + ".png");
        if (recording) {
            // copy_file does not create folders, so a new scene needs its folder first. Without
            // overwrite_existing the copy would fail on a reference that already exists.
            fs::create_directories(references);
            fs::copy_file(actualFile, referenceFile, fs::copy_options::overwrite_existing);
            // Nothing is compared while recording, so a passing run then says nothing about the
            // pictures.
            continue;
        }
        const std::optional<Bitmap> expected = readPng(referenceFile);
        ASSERT_TRUE(expected) << "no reference " << referenceFile;
        if (*expected != *actual) {
            const fs::path diffFile = scratch / (picture + "-diff.png");
            writePng(diffPicture(*expected, *actual), diffFile);
            // Unlike the assertions above, this lets the loop go on, so one run reports every
            // differing picture of the scene.
            ADD_FAILURE() << picture << " differs from " << referenceFile << "\n  actual: " << actualFile
                          << "\n  diff:   " << diffFile;
        }
    }
}

// Without this the scenes would appear in the test report under their index in the array instead
// of their name.
std::string sceneName(const ::testing::TestParamInfo<GoldenScene>& info)
{
    return info.param.name;
}

// A new row in the array becomes a test by itself, but it fails with "no reference" until its
// pictures are recorded.
INSTANTIATE_TEST_SUITE_P(Scenes, GoldenPictures, ::testing::ValuesIn(goldenScenes), sceneName);

} // namespace
} // namespace fringolab
