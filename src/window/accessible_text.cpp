/*
 * Puts the window's present state into the words that a screen reader or a tool tip gives for one
 * control. Controls are recognised by address or by kind, and the window is only read. A name is
 * looked for among fixed phrases first, then on a label, and last in the slider's value, the
 * picture's content or the caption. Descriptions and tips are mostly fixed phrases, while the
 * sliders and pictures are worded from the current settings, so their texts are out of date once
 * those settings change.
 */
#include "window/accessible_text.h"

#include "window/main_window_model.h"
#include "window/slider_units.h"
#include "numeric/extended.h"
#include "language/phrasebook.h"

#include <algorithm>

namespace fringolab {

namespace {

// The lens's shape inside a sentence, as the list names it.
const char* lensShapeName(int shape)
{
    // The shape is used directly as an index, so it must be 0, 1 or 2 and this table must keep the
    // order of the numbers: 1 gives "circle".
    constexpr const char* names[] = {phrase("parabola"), phrase("circle"), phrase("cone")};
    return names[shape];
}

// The light of the chosen wavelength, as the swatch shows it.
std::string wavelengthText(const MainWindowModel& window)
{
    // The shown value already carries its unit, so it can stand alone or go into the sentence:
    // "452 nm" becomes "452 nm in black and white".
    const std::string wavelength = sliderShownValue(window, window.wavelengthSlider);
    return window.blackAndWhiteCheckBox.checked() ? compose("{0} in black and white", {wavelength}) : wavelength;
}

std::string lightText(const MainWindowModel& window)
{
    // White light has no single wavelength, so it is tested first, and the slider's value and the
    // black-and-white setting are then left out.
    return window.whiteLightCheckBox.checked() ? phrase("white light") : wavelengthText(window);
}

// The set-up that the wedge and rings pictures show, by the current experiment.
std::string setUpText(const MainWindowModel& window)
{
    // Experiment 0 is the wedge and any other number falls through to the rings sentence, so
    // pictureName asks for this text only when the experiment is 0 or 1.
    if (window.state.currentExperiment == 0) {
        // A negative index, as of a list with nothing chosen, counts as entry 0, the air wedge
        // without a named material. The same index picks the row of the thickness table, so the
        // number read out belongs to the material named beside it.
        const int material = std::max(window.spacerMaterialList.itemIndex(), 0);
        const int thickness = truncToward0(window.state.thicknessTable[material]);
        if (material == 0)
            return compose("air wedge, spacer {0} \u00B5m", {thickness});
        // Translators: {1} is the spacer's material, as its list names it.
        return compose("air wedge, spacer {0} \u00B5m of {1}", {thickness, window.spacerMaterialList.items[material]});
    }
    // Translators: {0} is the lens's shape, "parabola", "circle" or "cone".
    return compose("Newton's rings, {0}, curvature {1}",
                   {lensShapeName(window.state.lensShape), window.curvatureSlider.position()});
}

std::string soapFilmText(const MainWindowModel& window)
{
    // A running timer decides first, whatever the step. With the timer stopped, a step above 1
    // means that the film still has some way to go and is paused; at step 1 or below it counts as
    // drained.
    const char* state = window.drainTimer.enabled      ? phrase("draining")
                        : window.state.drainStep > 1 ? phrase("paused")
                                                     : phrase("drained");
    // Light and direction choose among four whole sentences and only the film's state is filled
    // in, so a translation can order the words of each sentence freely.
    const bool white = window.whiteLightCheckBox.checked();
    if (window.reflectedRadio.checked())
        // Translators: {0} is "draining", "paused" or "drained".
        return compose(white ? phrase("Soap film, reflected white light, {0}")
                             : phrase("Soap film, reflected light, {0}"),
                       {state});
    // Translators: {0} is "draining", "paused" or "drained".
    return compose(white ? phrase("Soap film, transmitted white light, {0}")
                         : phrase("Soap film, transmitted light, {0}"),
                   {state});
}

std::string pictureName(const MainWindowModel& window, const Control& picture)
{
    // While the soap film is shown, the wedge and rings pictures lie under it
    // as they were last drawn.
    const bool wedgeOrRings = window.state.currentExperiment == 0 || window.state.currentExperiment == 1;
    // With an experiment other than 0 or 1 the cross section and the top view get their bare
    // names, because setUpText would describe any such number as Newton's rings.
    if (&picture == &window.sideView)
        return wedgeOrRings ? compose("Cross section: {0}", {setUpText(window)}) : phrase("Cross section");
    if (&picture == &window.topView)
        // Translators: {0} is the set-up ("air wedge, spacer 500 µm"), {1} the light ("white light").
        return wedgeOrRings ? compose("Top view: {0}, {1}", {setUpText(window), lightText(window)})
                            : phrase("Top view");
    if (&picture == &window.soapFilmView)
        return soapFilmText(window);
    if (&picture == &window.soapFilmCrossSection)
        return phrase("Cross section of the soap film");
    // The swatch is worded by wavelengthText and not lightText, so it names the chosen wavelength
    // even while the fringes are drawn in white light.
    if (&picture == &window.swatchPicture)
        return compose("Colour of the light: {0}", {wavelengthText(window)});
    // A picture that matches none of the addresses above has no name.
    return {};
}

std::string sliderDescription(const MainWindowModel& window, const ScrollBar& bar, const char* purpose)
{
    // On the other sliders a position is already a whole unit.
    const bool finerSteps = &bar == &window.wavelengthSlider;
    // Translators: {0} is the slider's purpose ("The wavelength of the light"), {1} its range ("296 to 696 nm").
    const char* pattern = finerSteps ? phrase("{0}, {1}. Left and Up lower it, Right and Down raise it; with Ctrl or "
                                              "Shift by 1 nm. Home and End go to the ends.")
                                     : phrase("{0}, {1}. Left and Up lower it, Right and Down raise it. Home and End "
                                              "go to the ends.");
    // Both patterns take the same two parts in the same order, so one call fills either of them. A
    // change to the placeholders of one has to be made in the other too.
    return compose(pattern, {purpose, sliderRangeText(window, bar)});
}

} // namespace

std::string plainCaption(std::string_view caption)
{
    std::string plain;
    // An ampersand is skipped and the character after it is copied unseen, which is what keeps one
    // of a doubled pair. "E&xit" gives "Exit", and in "A && B" the first ampersand is dropped and
    // the second copied, giving "A & B". An ampersand at the very end has nothing to mark and
    // stays.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    // Spaces are trimmed after the marks are gone. A caption of spaces alone, or an empty one, has
    // no first character to start from and returns empty here, before the length is worked out
    // from the last one.
    const auto first = plain.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return plain.substr(first, plain.find_last_not_of(' ') - first + 1);
}

std::string accessibleName(const MainWindowModel& window, const Control& control)
{
    // The fixed names come before the label and the caption, so whatever caption these controls
    // carry is not read.
    if (&control == &window.exitButton)
        return phrase("Exit");
    if (&control == &window.experimentNotebook)
        return phrase("Experiment");
    if (&control == &window.spacerMaterialList)
        return phrase("Spacer");
    // A control with its own label takes that label's caption, with the marks removed, before its
    // kind is considered.
    if (const Control* label = nameLabelOf(window, control))
        return plainCaption(label->caption);
    if (&control == &window.fileContentsList)
        return phrase("Show");
    if (&control == &window.commentBox)
        return phrase("Comment");
    // What is left is named by its kind. A slider is cast to ScrollBar only under its own kind, as
    // static_cast checks nothing. A kind without a case gets an empty name, so a new list or text
    // box needs a line of its own above.
    switch (control.kind()) {
    case ControlKind::ScrollBar:
        return sliderValueText(window, static_cast<const ScrollBar&>(control));
    case ControlKind::Picture:
        return pictureName(window, control);
    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return plainCaption(control.caption);
    default:
        return {};
    }
}

const Control* nameLabelOf(const MainWindowModel& window, const Control& control)
{
    // A second labelled list would be added here; accessibleName then picks up its label without a
    // change.
    return &control == &window.lensShapeList ? &window.lensTypeLabel : nullptr;
}

std::string accessibleDescription(const MainWindowModel& window, const Control& control)
{
    // The sliders are handled before the table because their text holds a range that depends on
    // the window, while the rows of the table are fixed phrases.
    if (&control == &window.wavelengthSlider)
        return sliderDescription(window, window.wavelengthSlider, phrase("The wavelength of the light"));
    if (&control == &window.spacerThicknessSlider)
        return sliderDescription(window, window.spacerThicknessSlider,
                                 phrase("The thickness of the spacer between the plates"));
    if (&control == &window.curvatureSlider)
        return sliderDescription(window, window.curvatureSlider, phrase("The curvature of the lens face"));
    if (&control == &window.sideView || &control == &window.topView || &control == &window.soapFilmView)
        return phrase("Right-click for Copy and Save Picture; Ctrl+C copies the picture last under the pointer.");

    struct Text {
        const Control* control;
        const char* description;
    };
    // The rows hold addresses inside the window passed in, so the table is built anew on each
    // call; a static one would keep pointing into the first window it was asked about.
    const Text texts[] = {
        {&window.exitButton, phrase("Closes the window and ends the program.")},
        {&window.measureCheckBox,
         phrase("Measures distances on the cross section and the top view: point at the picture, click to anchor the "
                "ruler, click again to fix its other end, and click once more to start anew. The length shows below.")},
        {&window.whiteLightCheckBox, phrase("Draws the fringes in white light instead of light of one wavelength.")},
        {&window.blackAndWhiteCheckBox, phrase("Draws the light of the chosen wavelength in shades of grey.")},
        {&window.spacerMaterialList,
         phrase("The spacer that holds the plates apart: a thickness of your own, or one of two materials.")},
        {&window.lensShapeList, phrase("The shape of the lens face.")},
        {&window.dipButton, phrase("Dips the frame into the soap again; the new film starts to drain.")},
        {&window.pauseButton, phrase("Stops the draining film, or lets it drain on.")},
        {&window.showCrossSectionCheckBox, phrase("Shows the thickness of the film from the side, next to the film.")},
        {&window.commentBox, phrase("Saved in the experiment file, above the settings.")},
        {&window.saveButton, phrase("Asks for a file and saves the experiment's settings and the comment in it.")},
        {&window.cancelButton, phrase("Closes the box without saving. Escape does the same.")},
    };
    // Addresses are compared, not contents, and the first matching row wins. A control without a
    // row gives an empty text.
    const auto found = std::find_if(std::begin(texts), std::end(texts),
                                    [&control](const Text& text) { return text.control == &control; });
    return found == std::end(texts) ? std::string() : found->description;
}

std::string accessibleValue(const MainWindowModel& window, const Control& control)
{
    // The kind has to be tested before the cast below, which is valid for a ScrollBar alone.
    if (control.kind() != ControlKind::ScrollBar)
        return {};
    return sliderShownValue(window, static_cast<const ScrollBar&>(control));
}

bool isAnnounced(const MainWindowModel& window, const Control& control)
{
    // Only the length label qualifies; any other control's change of text is left for the user to
    // find.
    return &control == &window.lengthLabel;
}

std::string toolTip(const MainWindowModel& window, const Control& control)
{
    if (&control == &window.exitButton)
        return phrase("Exit Fringolab");
    if (&control == &window.wavelengthSlider)
        return phrase("Wavelength of the light (Ctrl+arrow keys: 1 nm steps)");
    if (&control == &window.spacerThicknessSlider)
        return phrase("Thickness of the spacer");
    if (&control == &window.curvatureSlider)
        return phrase("Curvature of the lens face");
    if (&control == &window.measureCheckBox)
        return phrase("Point at a picture, click to anchor the ruler, click again to fix it");
    if (&control == &window.spacerMaterialList)
        return phrase("Spacer between the plates");
    // Controls without a tip of their own end here, even where accessibleDescription has a text
    // for them.
    return {};
}

} // namespace fringolab
