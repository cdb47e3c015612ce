/*
 * Flattens the window's state into a map from text keys to text values, then into lines of text.
 * describeState() goes through the controls, letting describeControl() add the facts that suit
 * each one's kind, and then adds the shared state, the drawing counts and the platform's requests.
 * All values become text on the way in, so formatState() only has to join them. The map keeps its
 * keys sorted, so the order in which facts are added does not show.
 */
#include "state_report.h"

#include "window/main_window_model.h"

#include <cstdio>

namespace fringolab {

namespace {

std::string flag(bool value)
{
    return value ? "1" : "0";
}

std::string fullPrecision(double value)
{
    char text[40];
    // Seventeen significant digits are enough to read back exactly the same double, so two
    // different values never print alike; 0.1 becomes 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string colourHex(Colour colour)
{
    char text[16];
    // Padded with zeros to at least six digits, so a value of 255 prints as 0x0000FF.
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(colour));
    return text;
}

bool hasCaption(ControlKind kind)
{
    switch (kind) {
    case ControlKind::GroupBox:
    case ControlKind::Panel:
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::SpeedButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::MenuItem:
        return true;
    default:
        return false;
    }
}

// Every control gets a tag; the other facts depend on its kind. The kind also decides which class
// the control is cast to, so a new case must pair the two correctly.
void describeControl(const MainWindowModel& window, const Control& control, std::map<std::string, std::string>& facts)
{
    const std::string prefix = control.name() + ".";
    facts[prefix + "tag"] = std::to_string(window.tagOf(control));
    if (hasCaption(control.kind()))
        facts[prefix + "caption"] = control.caption;
    // Menu items are named beside hasPlace() so that they report these two facts whatever it says
    // of them.
    if (hasPlace(control.kind()) || control.kind() == ControlKind::MenuItem) {
        facts[prefix + "visible"] = flag(control.visible);
        facts[prefix + "enabled"] = flag(control.enabled);
    }

    switch (control.kind()) {
    case ControlKind::CheckBox:
        facts[prefix + "checked"] = flag(static_cast<const CheckBox&>(control).checked());
        break;
    case ControlKind::RadioButton:
        facts[prefix + "checked"] = flag(static_cast<const RadioButton&>(control).checked());
        break;
    case ControlKind::ComboBox:
        facts[prefix + "itemindex"] = std::to_string(static_cast<const ComboBox&>(control).itemIndex());
        break;
    case ControlKind::ScrollBar:
        facts[prefix + "position"] = std::to_string(static_cast<const ScrollBar&>(control).position());
        break;
    case ControlKind::Notebook:
        facts[prefix + "page"] = std::to_string(static_cast<const Notebook&>(control).pageIndex());
        break;
    case ControlKind::MenuItem:
        // An entry that cannot be checked gets no "checked" fact at all, rather than a 0.
        if (static_cast<const MenuItem&>(control).checkable)
            facts[prefix + "checked"] = flag(static_cast<const MenuItem&>(control).checked);
        break;
    case ControlKind::Timer:
        facts[prefix + "enabled"] = flag(control.enabled);
        facts[prefix + "interval"] = std::to_string(static_cast<const Timer&>(control).interval);
        break;
    default:
        break;
    }
}

std::string exitRequest(const PlatformRequests& requests)
{
    // Tested first, so that ending the program wins when closing the window was requested too.
    if (requests.endProgram)
        return "endProgram";
    if (requests.closeWindow)
        return "closeWindow";
    return "none";
}

} // namespace

std::map<std::string, std::string> describeState(const MainWindowModel& window, const PlatformRequests& requests)
{
    std::map<std::string, std::string> facts;
    // Keys begin with the control's name, so names must be unique: a second control of the same
    // name would overwrite the first one's facts.
    for (const Control* control : window.controls())
        describeControl(window, *control, facts);

    const SharedState& state = window.state;
    facts["currentWavelength"] = fullPrecision(state.currentWavelength);
    facts["swatch"] = colourHex(window.swatchColour());
    // The pointer is null while no picture is active.
    facts["activeImage"] = state.activeImage ? state.activeImage->name() : "none";
    facts["rulerPhase"] = std::to_string(state.rulerPhase);
    facts["rulerStartX"] = std::to_string(state.rulerStartX);
    facts["rulerStartY"] = std::to_string(state.rulerStartY);
    facts["rulerEndX"] = std::to_string(state.rulerEndX);
    facts["rulerEndY"] = std::to_string(state.rulerEndY);
    facts["wedgeAngle"] = fullPrecision(state.wedgeAngle);

    const RenderCounts renders = window.renders();
    facts["renders.wedgebtClick"] = std::to_string(renders.airWedge);
    facts["renders.newtonbtClick"] = std::to_string(renders.newtonRings);
    facts["renders.soapbtClick"] = std::to_string(renders.soapFilm);
    facts["renders.probtClick"] = std::to_string(renders.ruler);

    facts["aboutShown"] = std::to_string(requests.aboutDialogs);
    facts["physicsGuidePage"] = requests.physicsGuidePage ? std::to_string(*requests.physicsGuidePage) : "none";
    facts["exitRequest"] = exitRequest(requests);
    return facts;
}

std::string formatState(const std::map<std::string, std::string>& facts)
{
    std::string text;
    // Keys come in the map's order, which compares characters by their codes: "rulerEndX" precedes
    // "rulerPhase", and capitals precede small letters. Each line, the last included, ends with a
    // newline, and no facts give an empty text.
    for (const auto& [key, value] : facts)
        text += key + "=" + value + "\n";
    return text;
}

} // namespace fringolab
