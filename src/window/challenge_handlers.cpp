/*
 * Takes a challenge through the window, from the menu choice over the typed answers to the return
 * of the user's own settings. Questions go out as requests marked with a TextQuestion, and the
 * replies come back through textAnswered with the same mark. Beginning saves the settings, applies
 * those of the code and locks the controls that would reveal or change the unknown; ending unlocks
 * them and puts the saved settings back. The optional challenge is the state they share, and the
 * answer and teacher key handlers need it to be set.
 */
#include "window/main_window_model.h"
#include "language/phrasebook.h"

#include <random>

namespace fringolab {

void MainWindowModel::challengeChosen(ChallengeKind kind)
{
    // A number source set on the window takes precedence over the random device, which makes the
    // draw repeatable. The remainder brings its number below 10000, so 12345 becomes 2345 and fits
    // four digits.
    const int number =
        drawChallengeNumber ? drawChallengeNumber() : static_cast<int>(std::random_device{}() % challengeNumbers);
    beginChallenge({kind, number % challengeNumbers}, true);
}

void MainWindowModel::joinChallengeChosen()
{
    request<AskForText>(TextQuestion::ChallengeCode, std::string(challengeTexts.title),
                        std::string(challengeTexts.askCode));
}

void MainWindowModel::answerChosen()
{
    // The prompt depends on the kind of the running challenge, so this must not be called without
    // one; lockForChallenge enables its menu item only during a challenge.
    request<AskForText>(TextQuestion::ChallengeAnswer, std::string(challengeTexts.title),
                        answerPrompt(challenge->code.kind));
}

void MainWindowModel::teacherKeyChosen()
{
    request<AskForText>(TextQuestion::TeacherKey, std::string(challengeTexts.title),
                        std::string(challengeTexts.askKey));
}

void MainWindowModel::endChallengeChosen()
{
    endChallenge();
}

void MainWindowModel::textAnswered(TextQuestion question, const std::string& text)
{
    switch (question) {
    case TextQuestion::ChallengeCode:
        if (const std::optional<ChallengeCode> code = parseChallengeCode(text)) {
            // A running challenge is ended first, so that the next one saves the user's settings
            // and not those of the challenge before it. Since the code is parsed before this, a
            // mistyped one leaves the running challenge as it is.
            if (challenge)
                endChallenge();
            beginChallenge(*code, false);
        } else {
            request<ShowError>(compose("\u201C{0}\u201D is not a challenge code. A code is the letter W, R or T, a "
                                       "dash and four digits, such as W-4821.",
                                       {TextPart::verbatim(text)}));
        }
        break;
    case TextQuestion::ChallengeAnswer:
        // The verdict is only shown: even a right answer leaves the challenge running until the
        // user ends it.
        request<ShowNote>(challengeVerdict(*this, text));
        break;
    case TextQuestion::TeacherKey:
        request<ShowNote>(teacherAnswer(*this, text));
        break;
    case TextQuestion::Language:
        // A name that matches no language changes nothing and nothing is remembered.
        if (const std::optional<Language> chosen = languageNamed(text)) {
            language = *chosen;
            request<RememberLanguage>(std::string(infoOf(language).code));
        }
        break;
    }
}

void MainWindowModel::beginChallenge(ChallengeCode code, bool withTeacherKey)
{
    // The save box would write the hidden setting to a file.
    if (saveBox.visible)
        cancelClicked();
    // The settings are saved before the first change below, as endChallenge has no other source
    // for them.
    RunningChallenge running{code, {experimentRecord(), spacerMaterialList.itemIndex(), spectralColours(),
                                    whiteLightCheckBox.checked()}};

    // The ruler's lengths need the spectral colours' real scale, and the
    // fringes one wavelength.
    if (!spectralColours())
        spectralColoursChosen();
    whiteLightCheckBox.setChecked(false);
    const ChallengeSetting setting = challengeSettingOf(code);
    // The new record starts as a copy of the saved one, so fields not set here keep the user's
    // values, and the saved record stays untouched.
    ExperimentRecord record = running.before.experiment;
    record.experiment = code.kind == ChallengeKind::Spacer ? 0 : 1;
    record.lensShapeIndex = 0; // the Parabola, whose radius the lab knows
    record.curvature = code.kind == ChallengeKind::Spacer ? record.curvature : setting.curvaturePosition;
    record.spacerThickness = setting.thicknessPosition;
    record.wavelengthPosition = setting.wavelengthPosition;
    restoreExperiment(record);

    // Old readings of this experiment were taken at other settings and would spoil the uncertainty
    // that answers are judged by. The other experiment's readings are kept.
    lab.readings[static_cast<std::size_t>(record.experiment)].clear();
    lab.findRadius = code.kind == ChallengeKind::Radius;
    // This has to come before the lock, which reads the kind from the challenge.
    challenge = std::move(running);
    lockForChallenge(true);
    request<ShowNote>(challengeIntroduction(code, withTeacherKey));
}

void MainWindowModel::endChallenge()
{
    if (!challenge)
        return;
    // A copy is needed, because the reset on the next line destroys the original.
    const RunningChallenge::Before before = challenge->before;
    challenge.reset();
    lockForChallenge(false);
    // Each experiment's settings on its own page, as the user would put them
    // back: the spacer (choosing a material sets the light too), the lens,
    // then the page and the light.
    const ExperimentRecord& settings = before.experiment;
    experimentNotebook.selectPage(0);
    if (spacerMaterialList.itemIndex() != before.spacerMaterial)
        spacerMaterialList.userSelect(before.spacerMaterial);
    spacerThicknessSlider.setPosition(settings.spacerThickness);
    experimentNotebook.selectPage(1);
    if (lensShapeList.itemIndex() != settings.lensShapeIndex)
        lensShapeList.userSelect(settings.lensShapeIndex);
    curvatureSlider.setPosition(settings.curvature);
    experimentNotebook.selectPage(settings.experiment);
    wavelengthSlider.setPosition(settings.wavelengthPosition);
    // The call switches the spectral colours over, whichever way they stand, so it is made only
    // when the present state differs from the saved one.
    if (spectralColours() != before.spectralColours)
        spectralColoursChosen();
    whiteLightCheckBox.setChecked(before.whiteLight);
}

void MainWindowModel::lockForChallenge(bool locked)
{
    // Files and links would hold the hidden setting, and the predicted
    // fringes would draw it; Reset and opening would lose the challenge.
    for (MenuItem* item : {&openExperimentItem, &openLinkItem, &saveExperimentItem, &copyLinkItem, &resetItem,
                           &spectralColoursItem, &predictedFringesItem, &findWavelengthItem, &findRadiusItem,
                           &findSpacerItem, &joinChallengeItem})
        item->enabled = !locked;
    for (MenuItem* item : {&answerItem, &teacherKeyItem, &endChallengeItem})
        item->enabled = locked;
    // When unlocking, the challenge is already gone and must not be read. The kind used instead
    // has no effect, as each test below also asks for locked.
    const ChallengeKind kind = locked ? challenge->code.kind : ChallengeKind::Wavelength;
    // Only the hidden quantity's slider is disabled, together with the control that could change
    // or replace it: white light, the lens shape or the spacer material. In a radius challenge the
    // wavelength and thickness sliders therefore stay usable.
    wavelengthSlider.enabled = !(locked && kind == ChallengeKind::Wavelength);
    whiteLightCheckBox.enabled = wavelengthSlider.enabled;
    curvatureSlider.enabled = !(locked && kind == ChallengeKind::Radius);
    lensShapeList.enabled = curvatureSlider.enabled;
    spacerThicknessSlider.enabled = !(locked && kind == ChallengeKind::Spacer);
    spacerMaterialList.enabled = spacerThicknessSlider.enabled;
}

} // namespace fringolab
