#include "window/accessible_text.h"

#include "window/main_window.h"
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

std::string lightText(const Twedgefrm& form)
{
    if (form.wcb.checked())
        return "white light";
    const std::string wavelength = std::to_string(shownValueAt(form, form.wlsb, form.wlsb.position())) + " nm";
    return form.bwcb.checked() ? wavelength + " in black and white" : wavelength;
}

// The set-up that the wedge and rings pictures show, by the current experiment.
std::string setUpText(const Twedgefrm& form)
{
    if (form.typenb.Tag == 0) {
        const int material = std::max(form.objectcb.itemIndex(), 0);
        std::string text =
            "air wedge, spacer " + std::to_string(truncToward0(form.state.thicknessTable[material])) + " \u00B5m";
        if (material > 0)
            text += " of " + form.objectcb.items[material];
        return text;
    }
    return "Newton's rings, " + lowerCase(form.curvecb.items.at(form.curvecb.Tag)) + ", curvature " +
           std::to_string(form.radiussb.position());
}

std::string soapFilmText(const Twedgefrm& form)
{
    const char* light = form.reflectrb.checked() ? "reflected " : "transmitted ";
    const char* state = form.Soaptr.enabled ? "draining" : form.Soaptr.Tag > 1 ? "paused" : "drained";
    return std::string("Soap film, ") + light + (form.wcb.checked() ? "white light, " : "light, ") + state;
}

std::string pictureName(const Twedgefrm& form, const Control& picture)
{
    // While the soap film is shown, the wedge and rings pictures lie under it
    // as they were last drawn.
    const bool wedgeOrRings = form.typenb.Tag == 0 || form.typenb.Tag == 1;
    if (&picture == &form.csim)
        return wedgeOrRings ? "Cross section: " + setUpText(form) : "Cross section";
    if (&picture == &form.basecolorim)
        return wedgeOrRings ? "Top view: " + setUpText(form) + ", " + lightText(form) : "Top view";
    if (&picture == &form.soapbdim)
        return soapFilmText(form);
    if (&picture == &form.crossim)
        return "Cross section of the soap film";
    return {};
}

std::string sliderDescription(const Twedgefrm& form, const ScrollBar& bar, const char* purpose)
{
    std::string text = std::string(purpose) + ", " + sliderRangeText(form, bar) +
                       ". Left and Up lower it, Right and Down raise it";
    // On the other sliders a position is already a whole unit.
    if (&bar == &form.wlsb)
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

std::string accessibleName(const Twedgefrm& form, const Control& control)
{
    if (&control == &form.exitbt)
        return "Exit";
    if (&control == &form.typenb)
        return "Experiment";
    if (&control == &form.objectcb)
        return "Spacer";
    if (const Control* label = nameLabelOf(form, control))
        return plainCaption(label->caption);
    if (&control == &form.Showcb)
        return "Show";
    if (&control == &form.Memo1)
        return "Comment";
    switch (control.kind()) {
    case ControlKind::ScrollBar:
        return sliderValueText(form, static_cast<const ScrollBar&>(control));
    case ControlKind::Picture:
        return pictureName(form, control);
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

const Control* nameLabelOf(const Twedgefrm& form, const Control& control)
{
    return &control == &form.curvecb ? &form.Label1 : nullptr;
}

std::string accessibleDescription(const Twedgefrm& form, const Control& control)
{
    if (&control == &form.wlsb)
        return sliderDescription(form, form.wlsb, "The wavelength of the light");
    if (&control == &form.thicknesssb)
        return sliderDescription(form, form.thicknesssb, "The thickness of the spacer between the plates");
    if (&control == &form.radiussb)
        return sliderDescription(form, form.radiussb, "The curvature of the lens face");
    if (&control == &form.csim || &control == &form.basecolorim || &control == &form.soapbdim)
        return "Right-click for Copy; Ctrl+C copies the picture last under the pointer.";

    struct Text {
        const Control* control;
        const char* description;
    };
    const Text texts[] = {
        {&form.exitbt, "Closes the window and ends the program."},
        {&form.measurecb,
         "Measures distances on the cross section and the top view: point at the picture, click to anchor the "
         "ruler, click again to fix its other end, and click once more to start anew. The length shows below."},
        {&form.wcb, "Draws the fringes in white light instead of light of one wavelength."},
        {&form.bwcb, "Draws the light of the chosen wavelength in shades of grey."},
        {&form.objectcb, "The spacer that holds the plates apart: a thickness of your own, or one of two materials."},
        {&form.curvecb, "The shape of the lens face."},
        {&form.dipbt, "Dips the frame into the soap again; the new film starts to drain."},
        {&form.Stopbt, "Stops the draining film, or lets it drain on."},
        {&form.Crosscb, "Shows the thickness of the film from the side, next to the film."},
        {&form.Memo1, "Saved in the experiment file, above the settings."},
        {&form.Savebt, "Asks for a file and saves the experiment's settings and the comment in it."},
        {&form.Cancelbt, "Closes the box without saving. Escape does the same."},
    };
    const auto found = std::find_if(std::begin(texts), std::end(texts),
                                    [&control](const Text& text) { return text.control == &control; });
    return found == std::end(texts) ? std::string() : found->description;
}

std::string toolTip(const Twedgefrm& form, const Control& control)
{
    if (&control == &form.exitbt)
        return "Exit Fringolab";
    if (&control == &form.wlsb)
        return "Wavelength of the light (Ctrl+arrow keys: 1 nm steps)";
    if (&control == &form.thicknesssb)
        return "Thickness of the spacer";
    if (&control == &form.radiussb)
        return "Curvature of the lens face";
    if (&control == &form.measurecb)
        return "Point at a picture, click to anchor the ruler, click again to fix it";
    if (&control == &form.objectcb)
        return "Spacer between the plates";
    return {};
}

} // namespace fringolab
