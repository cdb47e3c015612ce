/*
 * Turns the window's model into a text report of key=value lines. describeStateFacts walks the
 * controls, has describeControl read the state of each and addControlFacts file it under the
 * control's name, then adds the shared state and the drawing counts; formatStateFacts writes the
 * finished map out. The window is only read. The map keeps one value per key, so two controls of
 * the same name would overwrite each other's facts.
 */
#include "session/state_facts.h"

#include "session/control_state.h"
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
    // Seventeen significant digits let a double be read back exactly, so 0.1 appears as
    // 0.10000000000000001; even with sign and exponent the text fits the buffer.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string colourHex(Colour colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(colour));
    return text;
}

bool hasCaption(ControlKind kind)
{
    // A kind that falls to the default gets no caption key at all, so a new kind with a caption
    // must be listed here.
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

void addControlFacts(const ControlState& state, StateFacts& facts)
{
    const Control& control = *state.control;
    const std::string prefix = control.name() + ".";
    facts[prefix + "tag"] = std::to_string(state.tag);
    if (hasCaption(control.kind()))
        facts[prefix + "caption"] = state.caption;
    // Menus and dialogs have neither; a timer that runs is enabled.
    const bool onTheWindow = hasPlace(control.kind()) || control.kind() == ControlKind::MenuItem;
    if (onTheWindow)
        facts[prefix + "visible"] = flag(state.visible);
    if (onTheWindow || control.kind() == ControlKind::Timer)
        facts[prefix + "enabled"] = flag(state.enabled);
    // Presence is tested here, not the value: a box holding false still reports checked=0, while a
    // control without the property gets no key.
    if (state.checked)
        facts[prefix + "checked"] = flag(*state.checked);
    if (state.itemIndex)
        facts[prefix + "itemindex"] = std::to_string(*state.itemIndex);
    if (state.position)
        facts[prefix + "position"] = std::to_string(*state.position);
    if (state.pageIndex)
        facts[prefix + "page"] = std::to_string(*state.pageIndex);
    if (state.interval)
        facts[prefix + "interval"] = std::to_string(*state.interval);
}

} // namespace

StateFacts describeStateFacts(const MainWindowModel& window)
{
    StateFacts facts;
    for (const Control* control : window.controls())
        // What the program reports stays in English, whatever the window shows.
        addControlFacts(describeControl(window, *control, Language::English), facts);

    const SharedState& state = window.state;
    facts["currentWavelength"] = fullPrecision(state.currentWavelength);
    facts["swatch"] = colourHex(window.swatchColour());
    // Null means no image is active; the key is written even then.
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
    return facts;
}

std::string formatStateFacts(const StateFacts& facts)
{
    std::string text;
    // The map iterates in key order, which is what sorts the lines.
    for (const auto& [key, value] : facts)
        text += key + "=" + value + "\n";
    return text;
}

} // namespace fringolab
