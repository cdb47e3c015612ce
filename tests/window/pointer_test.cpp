/*
 * Plays pointer moves, releases and menu clicks on a window and checks what they leave in the
 * shared state, on the pictures and in the queue of requests. A move over a picture makes it the
 * active one, which the copy command then takes, and moves and releases also carry the ruler
 * through its phases 0, 1 and 2. Order matters throughout, since each step starts from the state
 * the one before it left.
 */
#include "started_window.h"
#include "window/requests_in.h"

#include <vector>

namespace fringolab {
namespace {

using ActivePicture = StartedWindow;

TEST_F(ActivePicture, FollowsThePointerByTheTagOfThePicture)
{
    window.sideView.mouseMove(3, 4);
    EXPECT_EQ(window.state.activeImage, &window.sideView);
    window.topView.mouseMove(3, 4);
    EXPECT_EQ(window.state.activeImage, &window.topView);
    window.soapFilmView.mouseMove(3, 4);
    EXPECT_EQ(window.state.activeImage, &window.soapFilmView);
    // Moving over the background leaves it naming the last picture.
    window.backgroundPointerMoved(1, 1);
    EXPECT_EQ(window.state.activeImage, &window.soapFilmView);
}

enum class Pointer { Move, Release };

// The phase and the four coordinates are those expected after the step, not before it.
struct RulerStep {
    Pointer pointer;
    int x;
    int y;
    int phase;
    int startX, startY, endX, endY;
};

struct RulerCase {
    const char* name;
    // Whether the measuring box is ticked before the first step.
    bool measuring;
    std::vector<RulerStep> steps;
};

// Each release adds one to the phase and the third brings it back to 0. With measuring off a move
// changes no coordinate, but a release still does: the one at (30, 40) takes only x for the free
// end, giving (30, 0), because the start was never moved from (0, 0). The third release puts both
// ends at the pointer in either case.
const RulerCase rulerCases[] = {
    {"a whole measurement",
     true,
     {
         {Pointer::Move, 10, 20, 0, 10, 20, 10, 20},    // the anchor follows the pointer
         {Pointer::Release, 30, 40, 1, 10, 20, 30, 20}, // anchored; the free end stays level with it
         {Pointer::Move, 50, 60, 1, 10, 20, 50, 20},    // the free end follows x only
         {Pointer::Release, 70, 80, 2, 10, 20, 50, 20}, // frozen
         {Pointer::Move, 90, 95, 2, 10, 20, 50, 20},
         {Pointer::Release, 91, 96, 0, 91, 96, 91, 96}, // a new measurement starts at the release
     }},
    {"releases advance the phase with measuring off",
     false,
     {
         {Pointer::Move, 10, 20, 0, 0, 0, 0, 0},
         {Pointer::Release, 30, 40, 1, 0, 0, 30, 0},
         {Pointer::Move, 50, 60, 1, 0, 0, 30, 0},
         {Pointer::Release, 70, 80, 2, 0, 0, 30, 0},
         {Pointer::Release, 5, 6, 0, 5, 6, 5, 6},
     }},
};

TEST(RulerPhases, StepWithPointerMovesAndReleases)
{
    for (const RulerCase& c : rulerCases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new window, since its steps count on phase 0 and a ruler at (0, 0).
        MainWindowModel window;
        window.startUp();
        if (c.measuring)
            window.measureCheckBox.userClick();
        for (const RulerStep& step : c.steps) {
            SCOPED_TRACE(::testing::Message() << (step.pointer == Pointer::Move ? "move " : "release ") << step.x
                                            << "," << step.y);
            if (step.pointer == Pointer::Move)
                window.topView.mouseMove(step.x, step.y);
            else
                window.topView.mouseUp(step.x, step.y);
            const SharedState& s = window.state;
            EXPECT_EQ(s.rulerPhase, step.phase);
            // Compared as one array, so a failure shows all four coordinates together.
            EXPECT_EQ((std::array{s.rulerStartX, s.rulerStartY, s.rulerEndX, s.rulerEndY}),
                      (std::array{step.startX, step.startY, step.endX, step.endY}));
        }
    }
}

TEST(RulerPhases, EndWhenThePointerReachesTheBackground)
{
    // 0, 1 and 2 releases leave the ruler in phases 0, 1 and 2, so the background is reached once
    // from each phase.
    for (int releases : {0, 1, 2}) {
        SCOPED_TRACE(releases);
        MainWindowModel window;
        window.startUp();
        for (int i = 0; i < releases; ++i)
            window.sideView.mouseUp(5, 5);
        window.backgroundPointerMoved(1, 1);
        EXPECT_EQ(window.state.rulerPhase, 0);
    }
}

using Measuring = StartedWindow;

TEST_F(Measuring, ShowsTheLengthLabelExactlyWhileTicked)
{
    window.measureCheckBox.userClick();
    EXPECT_TRUE(window.lengthLabel.visible);
    window.measureCheckBox.userClick();
    EXPECT_FALSE(window.lengthLabel.visible);
}

// The ruler is drawn over the picture as the last render left it.
TEST_F(Measuring, RestoresThePictureFromItsCleanCopyBeforeTheRuler)
{
    window.measureCheckBox.userClick();
    // Marks far from a ruler anchored at (20, 20): one only in the clean copy,
    // one only on the picture.
    window.topViewCleanCopy.canvas().bitmap().setPixel(7, 8, 0x123456);
    window.topView.canvas().bitmap().setPixel(9, 9, 0x654321);
    // This mark is put on the side view's clean copy to show that a move restores only the picture
    // under the pointer.
    window.sideViewCleanCopy.canvas().bitmap().setPixel(1, 2, 0xABCDEF);

    window.topView.mouseMove(20, 20);
    // The mark from the clean copy has arrived and the one made on the picture is gone, so the
    // whole picture was copied back and not just the ruler's surroundings.
    EXPECT_EQ(window.topView.snapshot().pixel(7, 8), 0x123456u);
    EXPECT_EQ(window.topView.snapshot().pixel(9, 9), window.topViewCleanCopy.snapshot().pixel(9, 9));
    EXPECT_NE(window.sideView.snapshot().pixel(1, 2), 0xABCDEFu);
}

using WindowCommands = StartedWindow;

TEST_F(WindowCommands, CopyPutsTheActivePictureOnTheClipboard)
{
    // No picture has been crossed yet, so there is none to copy and nothing reaches the clipboard.
    window.copyItem.click();
    EXPECT_FALSE(testing::clipboardIn(window.takeRequests()));

    window.topView.canvas().bitmap().setPixel(4, 4, 0x00FF00);
    window.topView.mouseMove(4, 4);
    window.copyItem.click();
    // The canvas is read after the click, so the expectation includes whatever the move did to the
    // picture.
    EXPECT_EQ(window.takeRequests(), Requests{CopyToClipboard{window.topView.canvas().bitmap()}});

    // A picture never drawn on copies as white at its size.
    window.soapFilmView.mouseMove(1, 1);
    window.copyItem.click();
    // Kept in a variable because taking the requests empties the queue; a second call would find
    // no picture.
    const std::optional<Bitmap> film = testing::clipboardIn(window.takeRequests());
    ASSERT_TRUE(film);
    EXPECT_EQ(*film, Bitmap(557, 301, whiteColour));
}

TEST_F(WindowCommands, RecordAboutAndBothWaysOut)
{
    window.aboutItem.click();
    EXPECT_EQ(window.takeRequests(), Requests{ShowAbout{}});

    // The button asks to close the window, while the menu item below asks to end the program. They
    // are different requests, and whatever carries them out has to tell them apart.
    window.exitButton.click();
    EXPECT_EQ(window.takeRequests(), Requests{CloseWindow{}});

    window.exitItem.click();
    EXPECT_EQ(window.takeRequests(), Requests{EndProgram{}});
}

} // namespace
} // namespace fringolab
