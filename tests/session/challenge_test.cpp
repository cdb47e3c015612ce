/*
 * Tests challenges at two levels. The code functions are called directly, for parsing, writing
 * back, and the settings and teacher key derived from a number. The whole exercise then runs
 * through a Session, which takes user events through apply() and leaves its answers as requests to
 * be collected with takeRequests(). Collecting empties the queue, so a test that counts messages
 * must first clear those of earlier steps. Rings are measured with pointer events computed from
 * the lab's known values, and the wavelength fitted from those readings is what the pupil then
 * answers.
 */
#include "session/control_state.h"
#include "session/session.h"
#include "window/challenge.h"
#include "window/measurement_lab.h"
#include "window/predicted_fringes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace fringolab {
namespace {

TEST(ChallengeCodes, ReadAsTypedAndWriteBack)
{
    // An empty code marks text that must be refused.
    struct Case {
        const char* typed;
        std::optional<ChallengeCode> code;
    };
    // The accepted rows allow spaces around the code, either case, and a dash, a space or nothing
    // before the digits: " r0317 " is number 317. The digits must be exactly four, so three, five
    // or a letter among them are refused. In the last row a two-byte UTF-8 letter follows the w;
    // its literal is split because a hex escape would otherwise take the digits 1234 as its own.
    const Case cases[] = {
        {"W-4821", ChallengeCode{ChallengeKind::Wavelength, 4821}},
        {" r0317 ", ChallengeCode{ChallengeKind::Radius, 317}},
        {"t 0000", ChallengeCode{ChallengeKind::Spacer, 0}},
        {"T-9999", ChallengeCode{ChallengeKind::Spacer, 9999}},
        {"", std::nullopt},
        {"W-482", std::nullopt},
        {"W-48210", std::nullopt},
        {"X-1234", std::nullopt},
        {"W--1234", std::nullopt},
        {"W-12a4", std::nullopt},
        {"w\xC3\xA9" "1234", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        EXPECT_EQ(parseChallengeCode(test.typed), test.code);
        // Only accepted text makes the round trip, and it is the code that must survive, not the
        // spelling.
        if (test.code) {
            EXPECT_EQ(parseChallengeCode(challengeCodeText(*test.code)), test.code);
        }
    }
    // The number is padded with zeros to four digits, without which the parser would refuse it.
    EXPECT_EQ(challengeCodeText({ChallengeKind::Radius, 317}), "R-0317");
}

// Every code gives settings the lab can measure, and codes of one kind give
// many different unknowns and keys.
TEST(ChallengeCodes, GiveMeasurableUnknownsAndTheirOwnKeys)
{
    // Gathered over all numbers, to count the distinct values after the loop.
    std::vector<int> wavelengths;
    std::vector<std::string> keys;
    for (int number = 0; number < challengeNumbers; ++number) {
        const ChallengeCode code{ChallengeKind::Wavelength, number};
        const ChallengeSetting setting = challengeSettingOf(code);
        // Both ends of each range are allowed. ASSERT ends the test at the first number out of
        // range instead of repeating the failure for thousands of others.
        ASSERT_GE(setting.wavelengthPosition, 474);
        ASSERT_LE(setting.wavelengthPosition, 1472);
        ASSERT_GE(setting.curvaturePosition, 30);
        ASSERT_LE(setting.curvaturePosition, 150);
        ASSERT_GE(setting.thicknessPosition, 100);
        ASSERT_LE(setting.thicknessPosition, 800);
        wavelengths.push_back(setting.wavelengthPosition);
        keys.push_back(teacherKeyOf(code));
        ASSERT_EQ(keys.back().size(), 6u);
    }
    // std::unique drops only neighbouring equals, hence the sort; the distance to the iterator it
    // returns is the count of distinct values. The range 474 to 1472 holds 999 positions, and more
    // than 900 of them must turn up.
    std::sort(wavelengths.begin(), wavelengths.end());
    EXPECT_GT(std::unique(wavelengths.begin(), wavelengths.end()) - wavelengths.begin(), 900);
    std::sort(keys.begin(), keys.end());
    EXPECT_GT(std::unique(keys.begin(), keys.end()) - keys.begin(), 9900);
    // The kind goes into the key as well as the number, so the key of W-0001 does not open R-0001.
    EXPECT_NE(teacherKeyOf({ChallengeKind::Wavelength, 1}), teacherKeyOf({ChallengeKind::Radius, 1}));
}

// Plays the pupil on one started session and reads back what the program says.
class Challenge : public ::testing::Test {
protected:
    Challenge()
    {
        session.start();
        // Replaces the draw, so that a challenge begun from the menu is W-4821 on every run.
        session.window().drawChallengeNumber = [] { return 4821; };
    }

    MainWindowModel& window() { return session.window(); }

    // Empties the request queue and returns the texts of its notes and errors in order, errors
    // marked with "error: " so that neither passes for the other. Requests of other kinds are
    // dropped, so a bare call also serves to clear the queue.
    std::vector<std::string> notes()
    {
        std::vector<std::string> texts;
        for (const Request& request : session.takeRequests()) {
            if (const auto* note = std::get_if<ShowNote>(&request))
                texts.push_back(note->text);
            if (const auto* error = std::get_if<ShowError>(&request))
                texts.push_back("error: " + error->message);
        }
        return texts;
    }

    // Answers a question and returns the one message it brings. With none or several it returns a
    // count such as "0 messages", which fails the caller's comparison and says why. Messages left
    // over from earlier steps would be counted too.
    std::string answer(TextQuestion question, const std::string& text)
    {
        EXPECT_EQ(session.apply(AnswerText{question, text}), std::nullopt);
        const std::vector<std::string> said = notes();
        return said.size() == 1 ? said[0] : std::to_string(said.size()) + " messages";
    }

    // The ruler laid across dark rings from edge to edge, as the picture
    // draws them, each added with its ring number.
    void measureRings()
    {
        ASSERT_EQ(session.apply(Click{window().measureCheckBox}), std::nullopt);
        const LabKnowns knowns = labKnownsOf(window());
        // The rings' centre in pixels, one pixel left of the plate's middle.
        const double centreX = window().state.originX + window().state.plateLength / 2.0 - 1.0;
        const int y = window().topView.height / 2;
        for (int ring = 2; ring <= 8; ring += 2) {
            // Dark ring m has the radius sqrt(m λ R); 1e-6 turns nanometres into millimetres, and
            // the division turns millimetres into pixels. For m = 4, 500 nm and R = 1000 mm the
            // root is sqrt(2), about 1.41 mm.
            const double radius = std::sqrt(ring * knowns.wavelength * 1e-6 * knowns.radius) /
                                  knowns.readingUncertainty;
            const int left = static_cast<int>(std::lround(centreX - radius));
            const int right = static_cast<int>(std::lround(centreX + radius));
            for (const int x : {left, right}) {
                // Each edge takes a move and then a release at the same point, the left edge
                // first.
                ASSERT_EQ(session.apply(PointerMove{&window().topView, x, y}), std::nullopt);
                ASSERT_EQ(session.apply(PointerRelease{&window().topView, x, y}), std::nullopt);
            }
            // The reading is added while the ruler lies from edge to edge, after the second
            // release and before the third.
            ASSERT_EQ(session.apply(AddReading{ring}), std::nullopt);
            ASSERT_EQ(session.apply(PointerRelease{&window().topView, right, y}), std::nullopt);
        }
    }

    Session session;
};

// A pupil's challenge from start to end: the wavelength hidden on every way
// it could show, measured from the rings, answered wrong and right, shown
// with the teacher's key, and the window put back as it was.
TEST_F(Challenge, HidesTheWavelengthUntilMeasuredAndPutsTheWindowBack)
{
    // Gives the window a position set by the user, so that putting it back means more than a
    // reset.
    session.apply(Scroll{window().wavelengthSlider, 300});
    // Clears the queue, so that the introduction is counted alone.
    notes();
    const std::vector<ControlState> before = describeControls(window());

    ASSERT_EQ(session.apply(Click{window().findWavelengthItem}), std::nullopt);
    const std::vector<std::string> introduction = notes();
    ASSERT_EQ(introduction.size(), 1u);
    EXPECT_EQ(introduction[0].rfind("Challenge W-4821: find the wavelength", 0), 0u) << introduction[0];
    // Whoever starts a challenge from the menu is told the teacher key; whoever joins by code is
    // not, as the next test checks.
    EXPECT_NE(introduction[0].find("Teacher key: " + teacherKeyOf({ChallengeKind::Wavelength, 4821})),
              std::string::npos);

    const ChallengeSetting setting = challengeSettingOf({ChallengeKind::Wavelength, 4821});
    EXPECT_EQ(window().wavelengthSlider.position(), setting.wavelengthPosition);
    EXPECT_EQ(window().experimentNotebook.pageIndex(), 1);
    EXPECT_TRUE(window().spectralColours());
    // The model's slider holds the true position, since the picture is drawn from it. Only the
    // description for the user reports the minimum and a text in place of the value.
    const ControlState slider = describeControl(window(), window().wavelengthSlider);
    EXPECT_EQ(slider.position, window().wavelengthSlider.minimum);
    EXPECT_FALSE(slider.usable);
    EXPECT_EQ(slider.accessibleValue, "hidden for the challenge");
    EXPECT_EQ(describeControl(window(), window().wavelengthLabel).caption, "Wavelength= ? nm");
    EXPECT_NE(labScaleText(window()).find("\u03BB = ? nm"), std::string::npos) << labScaleText(window());
    // Set on the model directly, to show that the prediction is withheld even when its item is
    // checked. It is unchecked again because the checked states are compared at the end.
    window().predictedFringesItem.checked = true;
    EXPECT_FALSE(predictedFringesOf(window()));
    window().predictedFringesItem.checked = false;

    // What would change or reveal the unknown is locked.
    EXPECT_TRUE(session.refusal(Scroll{window().wavelengthSlider, 600}));
    for (MenuItem* item : {&window().saveExperimentItem, &window().copyLinkItem, &window().resetItem,
                                 &window().openExperimentItem, &window().spectralColoursItem,
                                 &window().findRadiusItem, &window().joinChallengeItem})
        EXPECT_TRUE(session.refusal(Click{*item})) << item->name();
    EXPECT_TRUE(session.refusal(OpenLink{"#Start%20Data%0D%0A1%200%2072%20600"}));
    EXPECT_TRUE(session.refusal(AnswerText{TextQuestion::ChallengeCode, "R-0001"}));

    EXPECT_NE(answer(TextQuestion::ChallengeAnswer, "500").find("your readings give none yet"), std::string::npos);
    EXPECT_EQ(answer(TextQuestion::ChallengeAnswer, "five hundred"),
              "\u201Cfive hundred\u201D is not a number: give your wavelength \u03BB in nm, such as 546.1.");

    measureRings();
    const double hidden = window().state.currentWavelength;
    // Wrong by more than 39 nm whatever the fraction: 546.1 would give 586.
    const std::string wrong = std::to_string(static_cast<int>(hidden) + 40);
    EXPECT_EQ(answer(TextQuestion::ChallengeAnswer, wrong).rfind("Not yet", 0), 0u);
    // The right answer comes from the fit of the readings, not from the hidden value, which proves
    // that a pupil can solve the challenge by measuring.
    const LabOutcome fit = labOutcome(LabMeasurement::Wavelength, currentReadings(window()), labKnownsOf(window()));
    ASSERT_TRUE(std::holds_alternative<LabResult>(fit));
    std::string measured = std::to_string(std::get<LabResult>(fit).value);
    std::replace(measured.begin(), measured.end(), '.', ','); // as a pupil with a decimal comma types it
    EXPECT_EQ(answer(TextQuestion::ChallengeAnswer, measured).rfind("Right!", 0), 0u);

    EXPECT_EQ(answer(TextQuestion::TeacherKey, "123"), "That is not the teacher key of challenge W-4821.");
    EXPECT_NE(answer(TextQuestion::TeacherKey, teacherKeyOf({ChallengeKind::Wavelength, 4821}))
                  .find("the hidden wavelength \u03BB is \u03BB = "),
              std::string::npos);

    ASSERT_EQ(session.apply(Click{window().endChallengeItem}), std::nullopt);
    EXPECT_FALSE(window().challenge);
    const std::vector<ControlState> after = describeControls(window());
    // Compares by index, which relies on describeControls() listing the same controls in the same
    // order both times.
    for (std::size_t i = 0; i < before.size(); ++i) {
        // The ruler and the readout stay as the measurement left them.
        if (before[i].control == &window().measureCheckBox || before[i].control == &window().lengthLabel)
            continue;
        EXPECT_EQ(after[i].caption, before[i].caption) << before[i].control->name();
        EXPECT_EQ(after[i].position, before[i].position) << before[i].control->name();
        EXPECT_EQ(after[i].usable, before[i].usable) << before[i].control->name();
        EXPECT_EQ(after[i].checked, before[i].checked) << before[i].control->name();
        EXPECT_EQ(after[i].pageIndex, before[i].pageIndex) << before[i].control->name();
    }
    EXPECT_TRUE(session.refusal(AnswerText{TextQuestion::ChallengeAnswer, "500"}));
}

// Joined by its code, each kind hides its own quantity and nothing else, and
// gives the same unknown in every window.
TEST_F(Challenge, JoinedByCodeHidesItsOwnQuantity)
{
    // The slider and label are pointers to members, so one row can be applied to the window of any
    // session.
    struct Case {
        const char* code;
        const ScrollBar MainWindowModel::*hidden;
        const Label MainWindowModel::*label;
        const char* caption;
        int page;
    };
    const Case cases[] = {
        {"W-0042", &MainWindowModel::wavelengthSlider, &MainWindowModel::wavelengthLabel, "Wavelength= ? nm", 1},
        {"R-0042", &MainWindowModel::curvatureSlider, &MainWindowModel::curvatureLabel, "Curvature: ?", 1},
        {"T-0042", &MainWindowModel::spacerThicknessSlider, &MainWindowModel::spacerThicknessLabel,
         "Thickness (T): ? \u00B5m", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.code);
        // A new session for each code, so that no challenge is still running from the row before.
        Session pupil;
        pupil.start();
        ASSERT_EQ(pupil.apply(AnswerText{TextQuestion::ChallengeCode, test.code}), std::nullopt);
        const MainWindowModel& seen = pupil.window();
        ASSERT_TRUE(seen.challenge);
        EXPECT_EQ(seen.experimentNotebook.pageIndex(), test.page);
        EXPECT_EQ(describeControl(seen, seen.*test.label).caption, test.caption);
        // Compares addresses: of the three sliders just the hidden quantity's may be disabled.
        for (const ScrollBar* slider : {&seen.wavelengthSlider, &seen.curvatureSlider, &seen.spacerThicknessSlider})
            EXPECT_EQ(slider->enabled, slider != &(seen.*test.hidden)) << slider->name();
        const std::vector<Request> requests = pupil.takeRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(std::get<ShowNote>(requests[0]).text.find("Teacher key"), std::string::npos);
        // A value above zero, so that the comparison with the classmate's below is of a real
        // quantity.
        EXPECT_EQ(hiddenValueOf(seen) > 0.0, true);

        // The two sessions share nothing but the code, so equal values and equal pictures must
        // come from it alone.
        Session classmate;
        classmate.start();
        classmate.apply(AnswerText{TextQuestion::ChallengeCode, test.code});
        EXPECT_EQ(hiddenValueOf(classmate.window()), hiddenValueOf(seen));
        EXPECT_EQ(classmate.window().topView.snapshot(), seen.topView.snapshot());
    }

    // A malformed code is not refused as an event: apply() accepts it, the reason arrives as an
    // error message, and no challenge starts.
    ASSERT_EQ(session.apply(AnswerText{TextQuestion::ChallengeCode, "Z-12"}), std::nullopt);
    EXPECT_EQ(notes(), std::vector<std::string>{"error: \u201CZ-12\u201D is not a challenge code. A code is the letter "
                                                "W, R or T, a dash and four digits, such as W-4821."});
    EXPECT_FALSE(window().challenge);
}

} // namespace
} // namespace fringolab
