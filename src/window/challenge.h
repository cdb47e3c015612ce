#pragma once

#include "language/phrasebook.h"
#include "records/experiment_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace fringolab {

class Control;
class MainWindowModel;

// A challenge for the class: the program hides one quantity of an experiment,
// the pupils measure it with the ruler and the readings, and the program says
// whether an answer lies within the uncertainty of their measurement.
enum class ChallengeKind {
    Wavelength, // Newton's rings in a hidden wavelength, the lens known
    Radius,     // Newton's rings under a lens of hidden radius, the light known
    Spacer,     // an air wedge on a spacer of hidden thickness, the light known
};

// What names a challenge: its kind and one of 10 000 unknowns, written
// "W-4821", "R-0317" or "T-5566". The same code gives every window the same
// unknown, so that a teacher can give the whole class one.
struct ChallengeCode {
    ChallengeKind kind = ChallengeKind::Wavelength;
    int number = 0; // 0 to 9999
    friend bool operator==(const ChallengeCode&, const ChallengeCode&) = default;
};

inline constexpr int challengeNumbers = 10'000;

std::string challengeCodeText(ChallengeCode code);
// A code as typed: the letter in either case, the dash optional, spaces
// around allowed.
std::optional<ChallengeCode> parseChallengeCode(std::string_view text);
// The six digits that show a challenge's answer to whoever started it.
std::string teacherKeyOf(ChallengeCode code);

// The window's settings that a challenge puts in place: the sliders'
// positions, the hidden one among them.
struct ChallengeSetting {
    int wavelengthPosition = 0;
    int curvaturePosition = 0;
    int thicknessPosition = 0;
};

ChallengeSetting challengeSettingOf(ChallengeCode code);

// A challenge under way, and the settings it puts back when it ends.
struct RunningChallenge {
    ChallengeCode code;
    struct Before {
        ExperimentRecord experiment;
        int spacerMaterial = 0;
        bool spectralColours = false;
        bool whiteLight = false;
    } before;
};

// The true value of the hidden quantity, in the readings' units: nm, mm or µm.
double hiddenValueOf(const MainWindowModel& window);

// What a control shows in place of what would give the unknown away while a
// challenge hides it: the slider of the hidden quantity and its label.
struct Concealment {
    std::string caption;       // the label's
    std::string accessibleValue;
};
std::optional<Concealment> concealmentOf(const MainWindowModel& window, const Control& control);

struct ChallengeTexts {
    std::string_view menu = phrase("&Challenge");
    std::string_view findWavelength = phrase("Find the &Wavelength\u2026");
    std::string_view findRadius = phrase("Find the Lens's &Radius\u2026");
    std::string_view findSpacer = phrase("Find the &Spacer\u2026");
    std::string_view join = phrase("&Join a Challenge\u2026");
    std::string_view answer = phrase("&Answer\u2026");
    std::string_view teacherKey = phrase("&Teacher Key\u2026");
    std::string_view end = phrase("&End Challenge");
    std::string_view title = phrase("Challenge");
    std::string_view askCode = phrase("The challenge's code, as the teacher gives it (such as W-4821):");
    std::string_view askKey = phrase("The teacher key of this challenge:");
    std::string_view hidden = phrase("hidden for the challenge");
    std::string_view noReadout = phrase("The gap under the pointer is hidden during a challenge.");
};

inline constexpr ChallengeTexts challengeTexts{};

// What the pupil is asked for: "Your wavelength λ, in nm:".
std::string answerPrompt(ChallengeKind kind);
// What the challenge asks, and how: the note that starts it.
std::string challengeIntroduction(ChallengeCode code, bool withTeacherKey);
// The verdict on an answer as typed, against the readings of the
// challenge's experiment.
std::string challengeVerdict(const MainWindowModel& window, std::string_view answer);
// The answer, shown for a teacher key as typed, or why not.
std::string teacherAnswer(const MainWindowModel& window, std::string_view key);

} // namespace fringolab
