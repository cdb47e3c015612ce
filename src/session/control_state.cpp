/*
 * Copies what a control shows at one moment into a plain ControlState that front ends can compare
 * and draw from. The overload that fills a given state does the work: first the fields common to
 * all kinds, then the value that belongs to the control's kind, then the screen reader's texts.
 * Next it replaces what a challenge conceals, and last it translates. The order matters, because
 * the later steps overwrite what the earlier ones wrote. The overload that returns a state, and
 * describeControls(), build on it.
 */
#include "session/control_state.h"

#include "session/reachability.h"
#include "language/phrasebook.h"
#include "window/accessible_text.h"
#include "window/main_window_model.h"

namespace fringolab {

namespace {

// Every text the control shows, in the language.
void localiseTexts(ControlState& state, Language language)
{
    if (language == Language::English)
        return;
    // A name that is the caption without its access key is the translated
    // caption's, whose key may be another letter.
    const bool namedByCaption = !state.caption.empty() && state.accessibleName == plainCaption(state.caption);
    // The loop overwrites both the caption and the accessible name, so the comparison above has to
    // come before it. A text box's content is not in the list and stays as typed.
    for (std::string* text : {&state.caption, &state.accessibleName, &state.accessibleDescription,
                              &state.accessibleValue, &state.toolTip})
        *text = localise(language, *text);
    if (namedByCaption)
        state.accessibleName = plainCaption(state.caption);
    for (std::string& page : state.pages)
        page = localise(language, page);
    for (std::string& item : state.items)
        item = localise(language, item);
}

} // namespace

ControlState describeControl(const MainWindowModel& window, const Control& control, std::optional<Language> language)
{
    ControlState state;
    describeControl(window, control, state, language);
    return state;
}

void describeControl(const MainWindowModel& window, const Control& control, ControlState& state,
                     std::optional<Language> language)
{
    state.control = &control;
    state.left = control.left;
    state.top = control.top;
    state.width = control.width;
    state.height = control.height;
    state.caption = control.caption;
    state.visible = control.visible;
    state.enabled = control.enabled;
    state.showing = isShowing(control);
    state.usable = isEnabledWithParents(control);
    state.tag = window.tagOf(control);
    // The state may still hold another control's values, so the fields that only some kinds fill
    // are emptied first. Otherwise a button described after a check box would keep its checked
    // value.
    state.checked.reset();
    state.itemIndex.reset();
    state.items.clear();
    state.position.reset();
    state.pageIndex.reset();
    state.pages.clear();
    state.text.reset();
    state.interval.reset();

    switch (control.kind()) {
    case ControlKind::CheckBox:
        state.checked = static_cast<const CheckBox&>(control).checked();
        break;
    case ControlKind::RadioButton:
        state.checked = static_cast<const RadioButton&>(control).checked();
        break;
    case ControlKind::MenuItem:
        // An entry that is not checkable leaves the field empty, which tells it apart from a
        // checkable one that is unchecked.
        if (static_cast<const MenuItem&>(control).checkable)
            state.checked = static_cast<const MenuItem&>(control).checked;
        break;
    case ControlKind::ComboBox:
        state.itemIndex = static_cast<const ComboBox&>(control).itemIndex();
        state.items = static_cast<const ComboBox&>(control).items;
        break;
    case ControlKind::ScrollBar:
        state.position = static_cast<const ScrollBar&>(control).position();
        break;
    case ControlKind::Notebook: {
        const auto& notebook = static_cast<const Notebook&>(control);
        state.pageIndex = notebook.pageIndex();
        state.pages = notebook.pages;
        break;
    }
    case ControlKind::Memo:
        state.text = static_cast<const Memo&>(control).text();
        break;
    case ControlKind::Timer:
        state.interval = static_cast<const Timer&>(control).interval;
        break;
    default:
        break;
    }

    state.accessibleName = accessibleName(window, control);
    state.accessibleDescription = accessibleDescription(window, control);
    state.accessibleValue = accessibleValue(window, control);
    state.announced = isAnnounced(window, control);
    // Kinds without a place have no rectangle to cover, so they stay false and skip the walk
    // through the controls.
    state.coveredWhole = hasPlace(control.kind()) && isCoveredWhole(window, control);
    state.toolTip = toolTip(window, control);

    // A challenge's unknown shows neither on its slider nor on its label.
    if (const std::optional<Concealment> concealed = concealmentOf(window, control)) {
        state.caption = concealed->caption;
        // Only the ScrollBar case above fills position, so the cast matches the kind. The slider
        // reports its minimum, wherever it really stands.
        if (state.position)
            state.position = static_cast<const ScrollBar&>(control).minimum;
        if (control.kind() == ControlKind::Label)
            state.accessibleName = concealed->caption;
        else
            state.accessibleValue = concealed->accessibleValue;
    }

    // This comes last so that the concealed texts are translated too. A language given by the
    // caller wins over the window's own.
    localiseTexts(state, language.value_or(window.language));
}

std::vector<ControlState> describeControls(const MainWindowModel& window)
{
    std::vector<ControlState> states;
    states.reserve(window.controls().size());
    for (const Control* control : window.controls())
        states.push_back(describeControl(window, *control));
    return states;
}

} // namespace fringolab
