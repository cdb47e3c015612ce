/*
 * Derives a challenge's settings and teacher key from its code, hides the one quantity in question
 * and judges answers to it. The derivation is fixed arithmetic on the code, so two windows given
 * the same code arrive at the same unknown and the same key. While a challenge runs, the hidden
 * value is read back from the window's own state, and an answer counts as right within twice the
 * uncertainty that the lab finds from the pupil's readings. The verdict and the teacher's answer
 * need a running challenge; the hidden value and the concealment can also be asked for without
 * one.
 */
#include "window/challenge.h"

#include "window/main_window_model.h"
#include "window/measurement_lab.h"
#include "measure/decimal_input.h"
#include "measure/fixed_point_text.h"
#include "measure/lab_readings.h"
#include "language/phrasebook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fringolab {

namespace {

// The position of a letter is the number of its ChallengeKind: W is 0, R is 1 and T is 2. Writing
// and parsing a code both rely on this, so the string and the enumeration must change together.
constexpr std::string_view kindLetters = "WRT";

// Scatters the bits of a whole number, the same on every build.
std::uint32_t scattered(std::uint32_t value)
{
    // Shifting with exclusive-or and multiplying by an odd number can each be undone in 32 bits,
    // so different inputs never meet in one result. The products wrap around, which is well
    // defined for unsigned numbers. Another constant or order of steps would give every existing
    // code a different unknown and key.
    value ^= value >> 16;
    value *= 0x7FEB352Du;
    value ^= value >> 15;
    value *= 0x846CA68Bu;
    value ^= value >> 16;
    return value;
}

std::uint32_t codeSeed(ChallengeCode code, std::uint32_t use)
{
    // Kind and number first make one distinct whole number, so R-0317 becomes 1 * 10000 + 317 =
    // 10317. The use then shifts it, so that one code yields unrelated values: 1 for the
    // wavelength, 2 for the curvature, 3 for the thickness and 7 for the teacher key. A new use
    // needs a number not yet taken.
    return scattered(static_cast<std::uint32_t>(code.kind) * challengeNumbers + code.number + use * 0x9E3779B9u);
}

int between(std::uint32_t seed, int low, int high)
{
    // Both ends can occur, hence the 1 added to the span. From 30 to 150 there are 121 values: a
    // remainder of 0 gives 30 and one of 120 gives 150. High must not be below low.
    return low + static_cast<int>(seed % static_cast<std::uint32_t>(high - low + 1));
}

std::string digits(int value, int count)
{
    std::string text = std::to_string(value);
    // Missing places are filled with zeros, so 317 to four digits is "0317". A longer number is
    // kept whole, because the count of zeros does not go below 0.
    return std::string(static_cast<std::size_t>(std::max(0, count - static_cast<int>(text.size()))), '0') + text;
}

// What a challenge asks for, in the sentences that name it whole.
struct Quantity {
    // Tells labOutcome which result to work out from the readings, so it has to match the unit and
    // wording of the texts below.
    LabMeasurement measurement;
    int decimals;        // of the hidden value when shown
    const char* example; // a value in the unit
    const char* prompt;
    const char* notANumber; // {0} the answer given, {1} the example
    const char* within;     // {0} the uncertainty
    const char* right;      // {0} the within text, {1} the hidden value
    const char* hidden;     // {0} the challenge's code, {1} the hidden value
};

Quantity quantityOf(ChallengeKind kind)
{
    // The spacer leaves the switch and uses the return after it, so the function returns a value
    // on every path.
    switch (kind) {
    case ChallengeKind::Wavelength:
        return {LabMeasurement::Wavelength,
                2,
                "546.1",
                phrase("Your wavelength \u03BB, in nm:"),
                phrase("\u201C{0}\u201D is not a number: give your wavelength \u03BB in nm, such as {1}."),
                phrase("twice the uncertainty of your measurement (2 \u00D7 {0} nm)"),
                // Translators: {0} is "twice the uncertainty of your measurement (2 × 0.9 nm)".
                phrase("Right! Your wavelength \u03BB lies within {0} of the hidden value, \u03BB = {1} nm. "
                       "Challenge > End Challenge puts the window back as it was."),
                // Translators: {0} is the challenge's code, such as W-4821.
                phrase("Challenge {0}: the hidden wavelength \u03BB is \u03BB = {1} nm.")};
    case ChallengeKind::Radius:
        return {LabMeasurement::Radius,
                1,
                "350",
                phrase("Your radius of curvature R of the lens, in mm:"),
                phrase("\u201C{0}\u201D is not a number: give your radius of curvature R of the lens in mm, such as "
                       "{1}."),
                phrase("twice the uncertainty of your measurement (2 \u00D7 {0} mm)"),
                phrase("Right! Your radius of curvature R of the lens lies within {0} of the hidden value, R = {1} mm. "
                       "Challenge > End Challenge puts the window back as it was."),
                phrase("Challenge {0}: the hidden radius of curvature R of the lens is R = {1} mm.")};
    case ChallengeKind::Spacer:
        break;
    }
    return {LabMeasurement::Spacer,
            0,
            "420",
            phrase("Your thickness T of the spacer, in \u00B5m:"),
            phrase("\u201C{0}\u201D is not a number: give your thickness T of the spacer in \u00B5m, such as {1}."),
            phrase("twice the uncertainty of your measurement (2 \u00D7 {0} \u00B5m)"),
            phrase("Right! Your thickness T of the spacer lies within {0} of the hidden value, T = {1} \u00B5m. "
                   "Challenge > End Challenge puts the window back as it was."),
            phrase("Challenge {0}: the hidden thickness T of the spacer is T = {1} \u00B5m.")};
}

int experimentOf(ChallengeKind kind)
{
    // The result serves as the index of the readings that belong to the challenge: 0 for the
    // wedge, 1 for the rings.
    return kind == ChallengeKind::Spacer ? 0 : 1;
}

} // namespace

std::string challengeCodeText(ChallengeCode code)
{
    return std::string(1, kindLetters[static_cast<std::size_t>(code.kind)]) + "-" + digits(code.number, 4);
}

std::optional<ChallengeCode> parseChallengeCode(std::string_view text)
{
    text = withoutSurroundingSpaces(text);
    if (text.empty())
        return std::nullopt;
    // Clearing this one bit turns a small ASCII letter into its capital, so "w" and "W" both find
    // position 0 in the kind letters.
    const char letter = static_cast<char>(text.front() & ~0x20); // upper case
    const std::size_t kind = kindLetters.find(letter);
    if (kind == std::string_view::npos || (text.front() | 0x20) != (letter | 0x20))
        return std::nullopt;
    text.remove_prefix(1);
    // At most one dash or space is dropped, so "W-4821", "w 4821" and "W4821" are the same code,
    // while "W--4821" still has five characters and is refused.
    if (!text.empty() && (text.front() == '-' || text.front() == ' '))
        text.remove_prefix(1);
    // Exactly four characters are required, so leading zeros must be typed: "R-0317" gives 317 but
    // "R-317" is no code. This also keeps the number within 0 to 9999 without a range check.
    if (text.size() != 4)
        return std::nullopt;
    int number = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        number = 10 * number + (digit - '0');
    }
    return ChallengeCode{static_cast<ChallengeKind>(kind), number};
}

std::string teacherKeyOf(ChallengeCode code)
{
    // The remainder stays below a million and so fits six digits. The key follows from the code
    // alone, so a window that joined a challenge accepts the key shown where it was started.
    return digits(static_cast<int>(codeSeed(code, 7) % 1'000'000u), 6);
}

ChallengeSetting challengeSettingOf(ChallengeCode code)
{
    // Wavelengths from 420 to 680 nm; lenses from Curvature 30 to 150, where
    // enough rings fit the picture; spacers from 100 to 800 µm, whose
    // fringes the ruler can still tell apart.
    ChallengeSetting setting;
    // All three positions are drawn whatever the kind, since the quantities that are not hidden
    // need settled values too. The ranges are part of what a code means: changing one moves the
    // unknowns of existing codes.
    setting.wavelengthPosition = between(codeSeed(code, 1), 474, 1472);
    setting.curvaturePosition = between(codeSeed(code, 2), 30, 150);
    setting.thicknessPosition = between(codeSeed(code, 3), 100, 800);
    return setting;
}

double hiddenValueOf(const MainWindowModel& window)
{
    // Without a challenge there is nothing to hide and the result is 0.
    if (!window.challenge)
        return 0.0;
    // The value comes from the window and not from the code, so it is right only while the control
    // of the hidden quantity stays where the challenge put it; lockForChallenge disables that
    // control for this reason.
    switch (window.challenge->code.kind) {
    case ChallengeKind::Wavelength:
        return window.state.currentWavelength;
    case ChallengeKind::Radius:
        return labKnownsOf(window).radius;
    case ChallengeKind::Spacer:
        break;
    }
    // The wedge's fringes put the spacer at its slider's thickness in µm.
    return window.spacerThicknessSlider.position();
}

std::optional<Concealment> concealmentOf(const MainWindowModel& window, const Control& control)
{
    if (!window.challenge)
        return std::nullopt;
    const std::string hidden(challengeTexts.hidden);
    // Only the slider and the label of the hidden quantity are covered. The slider keeps its
    // caption and has its value replaced, while the label gets a text with a question mark. An
    // empty result tells the caller to show the control as usual.
    switch (window.challenge->code.kind) {
    case ChallengeKind::Wavelength:
        if (&control == &window.wavelengthSlider)
            return Concealment{control.caption, hidden};
        if (&control == &window.wavelengthLabel)
            return Concealment{phrase("Wavelength= ? nm"), ""};
        break;
    case ChallengeKind::Radius:
        if (&control == &window.curvatureSlider)
            return Concealment{control.caption, hidden};
        if (&control == &window.curvatureLabel)
            return Concealment{phrase("Curvature: ?"), ""};
        break;
    case ChallengeKind::Spacer:
        if (&control == &window.spacerThicknessSlider)
            return Concealment{control.caption, hidden};
        if (&control == &window.spacerThicknessLabel)
            return Concealment{phrase("Thickness (T): ? \u00B5m"), ""};
        break;
    }
    return std::nullopt;
}

std::string answerPrompt(ChallengeKind kind)
{
    return quantityOf(kind).prompt;
}

std::string challengeIntroduction(ChallengeCode code, bool withTeacherKey)
{
    const char* task = nullptr;
    switch (code.kind) {
    case ChallengeKind::Wavelength:
        task = phrase("find the wavelength of the light. Newton's rings are drawn in a light whose wavelength is "
                      "hidden; the lens's radius is known (View > Readings shows it). Measure the diameters of "
                      "several dark rings with the ruler and add each in the Readings window with its ring number.");
        break;
    case ChallengeKind::Radius:
        task = phrase("find the radius of curvature of the lens. Newton's rings are drawn under a lens whose radius "
                      "is hidden, in light of a known wavelength. Measure the diameters of several dark rings with "
                      "the ruler and add each in the Readings window with its ring number.");
        break;
    case ChallengeKind::Spacer:
        task = phrase("find the thickness of the spacer. The air wedge stands on a spacer whose thickness is hidden, "
                      "in light of a known wavelength. Measure how far several dark fringes lie from the contact "
                      "line with the ruler and add each in the Readings window with its fringe number.");
        break;
    }
    // Translators: {0} is the challenge's code, such as W-4821; {1} the task, from "find the …" on.
    const std::string text = compose("Challenge {0}: {1} Then give your result with Challenge > Answer\u2026.\n\n"
                                     "Whoever joins this challenge (Challenge > Join a Challenge\u2026) with the code "
                                     "{0} gets the same unknown.",
                                     {TextPart::verbatim(challengeCodeText(code)), task});
    // The key is added only for the one who starts the challenge; whoever joins by code gets the
    // text without it.
    if (!withTeacherKey)
        return text;
    // Translators: {0} is the challenge's introduction, {1} its teacher key, six digits.
    return compose("{0}\n\nTeacher key: {1}. Keep it to yourself: with it, Challenge > Teacher Key\u2026 shows the "
                   "answer.",
                   {text, TextPart::verbatim(teacherKeyOf(code))});
}

std::string challengeVerdict(const MainWindowModel& window, std::string_view answer)
{
    const ChallengeKind kind = window.challenge->code.kind;
    const Quantity quantity = quantityOf(kind);
    // The checks run in order: an answer that is no number is reported first, then readings that
    // give no result, and only then is the answer compared. The first two replies do not touch the
    // hidden value.
    const std::optional<double> given = parseDecimalInput(answer);
    if (!given)
        return compose(quantity.notANumber,
                       {TextPart::verbatim(std::string(answer)), TextPart::decimal(quantity.example)});
    const LabOutcome outcome =
        labOutcome(quantity.measurement, window.lab.readings[static_cast<std::size_t>(experimentOf(kind))],
                   labKnownsOf(window));
    // The outcome holds either a sentence with the reason why there is no result or the result
    // itself, so the text has to be ruled out before the LabResult is taken out below.
    if (const auto* reason = std::get_if<std::string>(&outcome))
        // Translators: {0} says why the readings give no result yet.
        return compose("Your answer is judged against the uncertainty of your own measurement, and your readings "
                       "give none yet. {0}",
                       {*reason});
    const double uncertainty = std::get<LabResult>(outcome).uncertainty;
    const double hidden = hiddenValueOf(window);
    // The uncertainty to the decimals the readings window shows it with.
    const std::string shown = valueWithUncertainty(0.0, uncertainty);
    // The text is formatted with a value of 0 just to get the rounded uncertainty, and what
    // follows the plus-minus sign is cut out. The length is measured from the same string because
    // the sign takes more than one byte in UTF-8.
    const std::string within = compose(
        quantity.within,
        {TextPart::decimal(shown.substr(shown.find("\u00B1 ") + std::string_view("\u00B1 ").size()))});
    // The full uncertainty is compared, not the rounded one shown, and the limit itself still
    // counts as right. With a hidden 546.1 and an uncertainty of 0.9 the margin is 1.8, so 547.5
    // is right and 548.0 is not.
    if (std::fabs(*given - hidden) <= 2.0 * uncertainty)
        return compose(quantity.right,
                       {within, TextPart::decimal(fixedPointText(Extended(hidden), quantity.decimals, 0))});
    // Translators: {0} is "twice the uncertainty of your measurement (2 × 0.9 nm)".
    return compose("Not yet: your answer is not within {0} of the hidden value. Check the fringe numbers and the "
                   "readings, or add more, and answer again.",
                   {within});
}

std::string teacherAnswer(const MainWindowModel& window, std::string_view key)
{
    key = withoutSurroundingSpaces(key);
    const ChallengeCode code = window.challenge->code;
    // Keys are compared as text, so leading zeros count: where the key is "004215", typing "4215"
    // is refused.
    if (key != teacherKeyOf(code))
        return compose("That is not the teacher key of challenge {0}.",
                       {TextPart::verbatim(challengeCodeText(code))});
    const Quantity quantity = quantityOf(code.kind);
    return compose(quantity.hidden,
                   {TextPart::verbatim(challengeCodeText(code)),
                    TextPart::decimal(fixedPointText(Extended(hiddenValueOf(window)), quantity.decimals, 0))});
}

} // namespace fringolab
