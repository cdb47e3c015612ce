#include "window/accessible_text.h"

#include "window/main_window_model.h"
#include "window/slider_units.h"
#include "numeric/extended.h"

#include <algorithm>
#include <cctype>

namespace fringolab {

namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The light of the chosen wavelength, as the swatch shows it.
std::string wavelengthText(const MainWindowModel& window)
{
    const std::string wavelength = sliderShownValue(window, window.wavelengthSlider);
    return window.blackAndWhiteCheckBox.checked() ? wavelength + " in black and white" : wavelength;
}

std::string lightText(const MainWindowModel& window)
{
    return window.whiteLightCheckBox.checked() ? "white light" : wavelengthText(window);
}

// The set-up that the wedge and rings pictures show, by the current experiment.
std::string setUpText(const MainWindowModel& window)
{
    if (window.state.currentExperiment == 0) {
        const int material = std::max(window.spacerMaterialList.itemIndex(), 0);
        std::string text =
            "air wedge, spacer " + std::to_string(truncToward0(window.state.thicknessTable[material])) + " \u00B5m";
        if (material > 0)
            text += " of " + window.spacerMaterialList.items[material];
        return text;
    }
    return "Newton's rings, " + lowerCase(window.lensShapeList.items.at(window.state.lensShape)) + ", curvature " +
           std::to_string(window.curvatureSlider.position());
}

std::string soapFilmText(const MainWindowModel& window)
{
    const char* light = window.reflectedRadio.checked() ? "reflected " : "transmitted ";
    const char* state = window.drainTimer.enabled ? "draining" : window.state.drainStep > 1 ? "paused" : "drained";
    return std::string("Soap film, ") + light + (window.whiteLightCheckBox.checked() ? "white light, " : "light, ") +
           state;
}

std::string pictureName(const MainWindowModel& window, const Control& picture)
{
    // While the soap film is shown, the wedge and rings pictures lie under it
    // as they were last drawn.
    const bool wedgeOrRings = window.state.currentExperiment == 0 || window.state.currentExperiment == 1;
    if (&picture == &window.sideView)
        return wedgeOrRings ? "Cross section: " + setUpText(window) : "Cross section";
    if (&picture == &window.topView)
        return wedgeOrRings ? "Top view: " + setUpText(window) + ", " + lightText(window) : "Top view";
    if (&picture == &window.soapFilmView)
        return soapFilmText(window);
    if (&picture == &window.soapFilmCrossSection)
        return "Cross section of the soap film";
    if (&picture == &window.swatchPicture)
        return "Colour of the light: " + wavelengthText(window);
    return {};
}

std::string sliderDescription(const MainWindowModel& window, const ScrollBar& bar, const char* purpose)
{
    std::string text = std::string(purpose) + ", " + sliderRangeText(window, bar) +
                       ". Left and Up lower it, Right and Down raise it";
    // On the other sliders a position is already a whole unit.
    if (&bar == &window.wavelengthSlider)
        text += "; with Ctrl or Shift by 1 nm";
    return text + ". Home and End go to the ends.";
}

} // namespace

std::string plainCaption(std::string_view caption)
{
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    const auto first = plain.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return plain.substr(first, plain.find_last_not_of(' ') - first + 1);
}

std::string accessibleName(const MainWindowModel& window, const Control& control)
{
    if (&control == &window.exitButton)
        return "Exit";
    if (&control == &window.experimentNotebook)
        return "Experiment";
    if (&control == &window.spacerMaterialList)
        return "Spacer";
    if (const Control* label = nameLabelOf(window, control))
        return plainCaption(label->caption);
    if (&control == &window.fileContentsList)
        return "Show";
    if (&control == &window.commentBox)
        return "Comment";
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
    return &control == &window.lensShapeList ? &window.lensTypeLabel : nullptr;
}

std::string accessibleDescription(const MainWindowModel& window, const Control& control)
{
    if (&control == &window.wavelengthSlider)
        return sliderDescription(window, window.wavelengthSlider, "The wavelength of the light");
    if (&control == &window.spacerThicknessSlider)
        return sliderDescription(window, window.spacerThicknessSlider,
                                 "The thickness of the spacer between the plates");
    if (&control == &window.curvatureSlider)
        return sliderDescription(window, window.curvatureSlider, "The curvature of the lens face");
    if (&control == &window.sideView || &control == &window.topView || &control == &window.soapFilmView)
        return "Right-click for Copy and Save Picture; Ctrl+C copies the picture last under the pointer.";

    struct Text {
        const Control* control;
        const char* description;
    };
    const Text texts[] = {
        {&window.exitButton, "Closes the window and ends the program."},
        {&window.measureCheckBox,
         "Measures distances on the cross section and the top view: point at the picture, click to anchor the "
         "ruler, click again to fix its other end, and click once more to start anew. The length shows below."},
        {&window.whiteLightCheckBox, "Draws the fringes in white light instead of light of one wavelength."},
        {&window.blackAndWhiteCheckBox, "Draws the light of the chosen wavelength in shades of grey."},
        {&window.spacerMaterialList,
         "The spacer that holds the plates apart: a thickness of your own, or one of two materials."},
        {&window.lensShapeList, "The shape of the lens face."},
        {&window.dipButton, "Dips the frame into the soap again; the new film starts to drain."},
        {&window.pauseButton, "Stops the draining film, or lets it drain on."},
        {&window.showCrossSectionCheckBox, "Shows the thickness of the film from the side, next to the film."},
        {&window.commentBox, "Saved in the experiment file, above the settings."},
        {&window.saveButton, "Asks for a file and saves the experiment's settings and the comment in it."},
        {&window.cancelButton, "Closes the box without saving. Escape does the same."},
    };
    const auto found = std::find_if(std::begin(texts), std::end(texts),
                                    [&control](const Text& text) { return text.control == &control; });
    return found == std::end(texts) ? std::string() : found->description;
}

std::string accessibleValue(const MainWindowModel& window, const Control& control)
{
    if (control.kind() != ControlKind::ScrollBar)
        return {};
    return sliderShownValue(window, static_cast<const ScrollBar&>(control));
}

bool isAnnounced(const MainWindowModel& window, const Control& control)
{
    return &control == &window.lengthLabel;
}

std::string toolTip(const MainWindowModel& window, const Control& control)
{
    if (&control == &window.exitButton)
        return "Exit Fringolab";
    if (&control == &window.wavelengthSlider)
        return "Wavelength of the light (Ctrl+arrow keys: 1 nm steps)";
    if (&control == &window.spacerThicknessSlider)
        return "Thickness of the spacer";
    if (&control == &window.curvatureSlider)
        return "Curvature of the lens face";
    if (&control == &window.measureCheckBox)
        return "Point at a picture, click to anchor the ruler, click again to fix it";
    if (&control == &window.spacerMaterialList)
        return "Spacer between the plates";
    return {};
}

} // namespace fringolab
