/*
 * Drives a whole Session as a user would, through events, and checks what it refuses, how its
 * state changes and which requests it leaves for the front end. Apply returns nothing when an
 * event was carried out and the reason when it was not; refusal gives the same reason without
 * carrying anything out. Events name controls of the session's own window, so they are built from
 * that window. Start comes before any event, and takeRequests empties the list it returns, so what
 * a test reads there depends on when it last asked.
 */
#include "session/session.h"
#include "session/state_facts.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace fringolab {
namespace {

class SessionTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the window reference is already bound
    // when the session starts.
    SessionTest() { session.start(); }

    // Applies an event that the test expects to be accepted, and prints the reason if it is not. A
    // failed ASSERT leaves only this helper, so the calling test carries on with its next line.
    void apply(const UserEvent& event)
    {
        const std::optional<std::string> refused = session.apply(event);
        ASSERT_FALSE(refused) << *refused;
    }

    Session session;
    // Has to stay below session: members are initialised in the order they are declared, and this
    // one refers into the session.
    MainWindowModel& window = session.window();
};

// An event that a user could not perform now is refused with the reason and
// changes nothing, neither the state nor a picture.
struct Refused {
    const char* what;
    // Brings a started session to the state in which the event is out of place; empty where the
    // state after the start will do.
    std::function<void(Session&)> setUp;
    // Builds the event from the window it is given, because each case runs in a session of its own
    // whose controls do not exist when the table is made.
    std::function<UserEvent(MainWindowModel&)> event;
    std::string reason;
};

// The reasons are compared in full, which tells apart cases that touch the same control: the
// spacer list is refused once as disabled and once for having no item 3.
const Refused refusedEvents[] = {
    {"a slider on a page not shown", [](Session&) {},
     [](MainWindowModel& w) -> UserEvent { return Scroll{w.curvatureSlider, 60}; }, "radiussb is not shown"},
    {"a slider hidden by white light",
     [](Session& s) { s.apply(Click{s.window().whiteLightCheckBox}); },
     [](MainWindowModel& w) -> UserEvent { return StepWholeUnit{w.wavelengthSlider, 1}; }, "wlsb is not shown"},
    {"a list inside the panel while the save box is open",
     [](Session& s) { s.apply(Click{s.window().saveExperimentItem}); },
     [](MainWindowModel& w) -> UserEvent { return Choose{w.spacerMaterialList, 1}; }, "objectcb is disabled"},
    {"a list item it does not have", [](Session&) {},
     [](MainWindowModel& w) -> UserEvent { return Choose{w.spacerMaterialList, 3}; }, "objectcb has no item 3"},
    {"a page the notebook does not have", [](Session&) {},
     [](MainWindowModel& w) -> UserEvent { return SwitchPage{w.experimentNotebook, 3}; }, "typenb has no page 3"},
    {"a label", [](Session&) {}, [](MainWindowModel& w) -> UserEvent { return Click{w.lengthLabel}; },
     "lengthlb cannot be clicked"},
    {"a menu's title", [](Session&) {}, [](MainWindowModel& w) -> UserEvent { return Click{w.fileMenu}; },
     "File1 is not a menu command"},
    {"typing into the comment box before entering it",
     [](Session& s) { s.apply(Click{s.window().saveExperimentItem}); },
     [](MainWindowModel& w) -> UserEvent { return TypeText{w.commentBox, "x"}; },
     "Memo1 does not have the input focus (focus it first)"},
    {"the pointer where the soap film covers the side view",
     [](Session& s) { s.apply(SwitchPage{s.window().experimentNotebook, 2}); },
     [](MainWindowModel& w) -> UserEvent { return PointerMove{&w.sideView, 100, 50}; },
     "csim is covered by another control at that point"},
    {"the pointer on a group box as if on the window", [](Session&) {},
     [](MainWindowModel&) -> UserEvent { return PointerMove{nullptr, 20, 20}; },
     "the point is not on the bare window background"},
    {"a tick of the stopped timer",
     [](Session& s) {
         s.apply(SwitchPage{s.window().experimentNotebook, 2});
         // Pausing stops the timer, so a tick that still arrives is refused.
         s.apply(Click{s.window().pauseButton});
     },
     [](MainWindowModel& w) -> UserEvent { return TimerTick{w.drainTimer}; }, "Soaptr is stopped"},
    {"anything once the window has closed", [](Session& s) { s.apply(Click{s.window().exitButton}); },
     [](MainWindowModel& w) -> UserEvent { return Click{w.aboutItem}; }, "the program has already ended"},
};

TEST_F(SessionTest, RefusesWhatAUserCouldNotDoAndChangesNothing)
{
    for (const Refused& refused : refusedEvents) {
        SCOPED_TRACE(refused.what);
        // The cases leave a session paused, showing a box or even ended, so none may hand its
        // session on to the next. The fixture's own session is not used here.
        Session fresh;
        fresh.start();
        refused.setUp(fresh);
        // Drops whatever the start and the set-up asked for, so that the check at the end sees
        // only requests made by the refused event.
        fresh.takeRequests();
        const StateFacts before = describeStateFacts(fresh.window());
        // The pictures are compared as well as the facts, since drawing on one would not have to
        // show in the facts.
        const Bitmap sideView = fresh.window().sideView.snapshot();
        const Bitmap topView = fresh.window().topView.snapshot();

        const UserEvent event = refused.event(fresh.window());
        // Asked before applying, and both must agree: a front end may use refusal to find out
        // beforehand what apply would say.
        EXPECT_EQ(fresh.refusal(event), refused.reason);
        EXPECT_EQ(fresh.apply(event), refused.reason);
        EXPECT_EQ(describeStateFacts(fresh.window()), before);
        EXPECT_EQ(fresh.window().sideView.snapshot(), sideView);
        EXPECT_EQ(fresh.window().topView.snapshot(), topView);
        EXPECT_EQ(fresh.takeRequests(), Requests{});
    }
}

TEST_F(SessionTest, OnlyTheUsersEnteringTheCommentBoxClearsItsPlaceholder)
{
    apply(Click{window.saveExperimentItem});
    ASSERT_EQ(window.commentBox.text(), "*Insert Comment Here*");

    // The window moving the focus there, or the focus coming back with the
    // window, is no entry.
    apply(Focus{window.commentBox, FocusCause::Program});
    EXPECT_EQ(window.commentBox.text(), "*Insert Comment Here*");
    EXPECT_FALSE(window.state.commentEntered);

    // The focus has to leave the box first, so that the next event is a real entry. A Focus
    // without a cause counts as the user's.
    apply(Focus{window.fileContentsList});
    apply(Focus{window.commentBox});
    EXPECT_EQ(window.commentBox.text(), "");
    apply(TypeText{window.commentBox, "Rings\n"});
    // Replaces the whole text, so the line break typed just before is gone too.
    apply(ReplaceText{window.commentBox, "Rings of light"});
    EXPECT_EQ(window.commentBox.text(), "Rings of light");

    // Cancelled and opened again, the box takes the focus anew.
    apply(Click{window.cancelButton});
    apply(Click{window.saveExperimentItem});
    EXPECT_EQ(session.refusal(TypeText{window.commentBox, "x"}),
              "Memo1 does not have the input focus (focus it first)");
    apply(Focus{window.commentBox});
    // Entering after reopening empties the box again: the comment from the cancelled save does not
    // come back.
    EXPECT_EQ(window.commentBox.text(), "");
}

TEST_F(SessionTest, APointerHeldOnAPictureFollowsItOverOtherControls)
{
    // With measuring on, the releases on the side view set the ruler: the one at 100, 50 begins it
    // and the one at 300, 200 completes it, which leaves the phase at 2.
    apply(Click{window.measureCheckBox});
    apply(PointerMove{&window.sideView, 100, 50});
    apply(PointerRelease{&window.sideView, 100, 50});
    // Dragged from the side view down over the top view: the side view still
    // has the pointer, at a point below its own bottom edge.
    EXPECT_EQ(session.refusal(PointerMove{&window.sideView, 300, 200}),
              "csim is covered by another control at that point");
    // The last field says that the button is held. It alone makes the difference: the same point
    // was refused just above without it.
    apply(PointerMove{&window.sideView, 300, 200, true});
    EXPECT_EQ(window.state.rulerEndX, 300);
    apply(PointerRelease{&window.sideView, 300, 200, true});
    EXPECT_EQ(window.state.rulerPhase, 2);
}

TEST_F(SessionTest, StepsASliderByAWholeUnitOfItsLabel)
{
    // The label is compared rather than the slider's position, since a whole unit of the label
    // need not be one step of the slider.
    const std::string before = window.wavelengthLabel.caption;
    apply(StepWholeUnit{window.wavelengthSlider, 1});
    EXPECT_NE(window.wavelengthLabel.caption, before);
    apply(StepWholeUnit{window.wavelengthSlider, -1});
    EXPECT_EQ(window.wavelengthLabel.caption, before);

    // The curvature slider is on page 1 and would be refused while another page is shown. It
    // starts at 40, so one unit up gives 41.
    apply(SwitchPage{window.experimentNotebook, 1});
    apply(StepWholeUnit{window.curvatureSlider, 1});
    EXPECT_EQ(window.curvatureSlider.position(), 41);
}

TEST_F(SessionTest, HandsOverTheRequestsInOrderAndEndsWithTheWindow)
{
    apply(Click{window.aboutItem});
    apply(Click{window.colourChartItem});
    apply(Click{window.physicsGuideItem});
    EXPECT_EQ(session.takeRequests(), (Requests{ShowAbout{}, ShowColourChart{}, OpenPhysicsGuide{0}}));
    // Taking the requests has emptied the list, so a second call finds nothing to repeat.
    EXPECT_EQ(session.takeRequests(), Requests{});
    EXPECT_FALSE(session.ended());

    apply(Click{window.exitItem});
    EXPECT_TRUE(session.ended());
    // The last request can still be taken after the session has ended; a front end learns from it
    // that it should close.
    EXPECT_EQ(session.takeRequests(), Requests{EndProgram{}});
}

TEST_F(SessionTest, AsksTheFrontEndForFileNamesAlsoAfterAReset)
{
    std::vector<ControlKind> asked;
    // Answers every dialog with no file name, so nothing is opened or saved and only the kind of
    // dialog is noted. It is set once: the reset that follows must not lose it, or the save dialog
    // would be missing from the list.
    session.askFileNamesWith([&](const FileDialog& dialog) {
        asked.push_back(dialog.kind());
        return std::nullopt;
    });
    apply(Click{window.openExperimentItem});
    apply(Click{window.resetItem});
    apply(Click{window.saveExperimentItem});
    apply(Click{window.saveButton});
    EXPECT_EQ(asked, (std::vector<ControlKind>{ControlKind::OpenDialog, ControlKind::SaveDialog}));
}

} // namespace
} // namespace fringolab
