#include "started_window.h"

#include <vector>

namespace fringolab {
namespace {

using ActivePicture = StartedWindow;

TEST_F(ActivePicture, FollowsThePointerByTheTagOfThePicture)
{
    form.csim.mouseMove(3, 4);
    EXPECT_EQ(form.state.activeImage, &form.csim);
    form.basecolorim.mouseMove(3, 4);
    EXPECT_EQ(form.state.activeImage, &form.basecolorim);
    form.soapbdim.mouseMove(3, 4);
    EXPECT_EQ(form.state.activeImage, &form.soapbdim);
    // Moving over the background leaves it naming the last picture.
    form.FormMouseMove(1, 1);
    EXPECT_EQ(form.state.activeImage, &form.soapbdim);
}

enum class Pointer { Move, Release };

struct RulerStep {
    Pointer pointer;
    int x;
    int y;
    int phase;
    int startX, startY, endX, endY;
};

struct RulerCase {
    const char* name;
    bool measuring;
    std::vector<RulerStep> steps;
};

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
        Twedgefrm form;
        form.FormCreate();
        if (c.measuring)
            form.measurecb.userClick();
        for (const RulerStep& step : c.steps) {
            SCOPED_TRACE(testing::Message() << (step.pointer == Pointer::Move ? "move " : "release ") << step.x
                                            << "," << step.y);
            if (step.pointer == Pointer::Move)
                form.basecolorim.mouseMove(step.x, step.y);
            else
                form.basecolorim.mouseUp(step.x, step.y);
            const SharedState& s = form.state;
            EXPECT_EQ(s.rulerPhase, step.phase);
            EXPECT_EQ((std::array{s.rulerStartX, s.rulerStartY, s.rulerEndX, s.rulerEndY}),
                      (std::array{step.startX, step.startY, step.endX, step.endY}));
        }
    }
}

TEST(RulerPhases, EndWhenThePointerReachesTheBackground)
{
    for (int releases : {0, 1, 2}) {
        SCOPED_TRACE(releases);
        Twedgefrm form;
        form.FormCreate();
        for (int i = 0; i < releases; ++i)
            form.csim.mouseUp(5, 5);
        form.FormMouseMove(1, 1);
        EXPECT_EQ(form.state.rulerPhase, 0);
    }
}

using Measuring = StartedWindow;

TEST_F(Measuring, ShowsTheLengthLabelExactlyWhileTicked)
{
    form.measurecb.userClick();
    EXPECT_TRUE(form.lengthlb.visible);
    form.measurecb.userClick();
    EXPECT_FALSE(form.lengthlb.visible);
}

// The ruler is drawn over the picture as the last render left it.
TEST_F(Measuring, RestoresThePictureFromItsCleanCopyBeforeTheRuler)
{
    form.measurecb.userClick();
    // Marks far from a ruler anchored at (20, 20): one only in the clean copy,
    // one only on the picture.
    form.buim.canvas().bitmap().setPixel(7, 8, 0x123456);
    form.basecolorim.canvas().bitmap().setPixel(9, 9, 0x654321);
    form.buim1.canvas().bitmap().setPixel(1, 2, 0xABCDEF);

    form.basecolorim.mouseMove(20, 20);
    EXPECT_EQ(form.basecolorim.snapshot().pixel(7, 8), 0x123456u);
    EXPECT_EQ(form.basecolorim.snapshot().pixel(9, 9), form.buim.snapshot().pixel(9, 9));
    EXPECT_NE(form.csim.snapshot().pixel(1, 2), 0xABCDEFu);
}

using WindowCommands = StartedWindow;

TEST_F(WindowCommands, CopyPutsTheActivePictureOnTheClipboard)
{
    form.Copy1.click();
    EXPECT_FALSE(form.takeRequests().clipboard);

    form.basecolorim.canvas().bitmap().setPixel(4, 4, 0x00FF00);
    form.basecolorim.mouseMove(4, 4);
    form.Copy1.click();
    const PlatformRequests requests = form.takeRequests();
    ASSERT_TRUE(requests.clipboard);
    EXPECT_EQ(*requests.clipboard, form.basecolorim.canvas().bitmap());

    // A picture never drawn on copies as white at its size.
    form.soapbdim.mouseMove(1, 1);
    form.Copy1.click();
    const std::optional<Bitmap> film = form.takeRequests().clipboard;
    ASSERT_TRUE(film);
    EXPECT_EQ(*film, Bitmap(557, 301, clWhite));
}

TEST_F(WindowCommands, RecordAboutAndBothWaysOut)
{
    form.About1.click();
    PlatformRequests requests = form.takeRequests();
    EXPECT_EQ(requests.aboutDialogs, 1);
    EXPECT_FALSE(requests.closeWindow || requests.endProgram);

    form.exitbt.click();
    requests = form.takeRequests();
    EXPECT_TRUE(requests.closeWindow);
    EXPECT_FALSE(requests.endProgram);

    form.CExit1.click();
    requests = form.takeRequests();
    EXPECT_TRUE(requests.endProgram);
    EXPECT_FALSE(requests.closeWindow);
}

} // namespace
} // namespace fringolab
