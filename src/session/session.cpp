/*
 * Turns user events into calls on the window model and collects the requests the window makes in
 * answer. apply() asks refusal() first, and only an event without a reason against it reaches
 * perform(), whose casts and indexes rely on those checks. Afterwards the focus is dropped if its
 * control can no longer be used, and gatherRequests() moves the window's requests into the
 * session's own queue, translated. takeRequests() empties that queue for the front end. Once a
 * request to close the window or end the program has passed through, every further event is
 * refused.
 */
#include "session/session.h"

#include "language/phrasebook.h"

#include "session/overloaded.h"
#include "session/reachability.h"
#include "window/slider_units.h"

#include <algorithm>
#include <utility>

namespace fringolab {

namespace {

// The kinds listed here and the Click cases in perform() belong together. A kind added here
// without a case there would be cast to Button.
bool isClickable(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Button:
    case ControlKind::SpeedButton:
    case ControlKind::MenuItem:
        return true;
    default:
        return false;
    }
}

// Empty when the control can be used, by the same two tests as canOperate(). A control that is
// both hidden and disabled is reported as not shown.
std::optional<std::string> unreachable(const Control& control)
{
    if (!isShowing(control))
        return control.name() + " is not shown";
    if (!isEnabledWithParents(control))
        return control.name() + " is disabled";
    return std::nullopt;
}

} // namespace

// The requests made while starting up are gathered at once, so the front end can take them before
// the first event.
void Session::start()
{
    window_.startUp();
    gatherRequests();
}

void Session::askFileNamesWith(FileNameQuestion ask)
{
    // The casts give the three dialogs one pointer type for the list. Each dialog keeps its own
    // copy of the question and passes itself to it, so one function can serve all three and still
    // see which dialog asks.
    for (FileDialog* dialog : {static_cast<FileDialog*>(&window_.saveDialog),
                               static_cast<FileDialog*>(&window_.openDialog),
                               static_cast<FileDialog*>(&window_.savePictureDialog)})
        dialog->ask = [ask, dialog] { return ask(*dialog); };
}

// Only reads the state, so a caller can ask whether an event would be taken without carrying it
// out. Empty means that it would.
std::optional<std::string> Session::refusal(const UserEvent& event) const
{
    if (ended_)
        return "the program has already ended";
    return std::visit(
        Overloaded{
            [&](const Click& click) -> std::optional<std::string> {
                const Control& control = click.control;
                if (!isClickable(control.kind()))
                    return control.name() + " cannot be clicked";
                // Entries outside the pop-up menu go on to unreachable() below, as other controls
                // do. Those on it are judged by whether a picture can open the menu.
                if (control.kind() == ControlKind::MenuItem) {
                    if (!isMenuCommand(window_, static_cast<const MenuItem&>(control)))
                        return control.name() + " is not a menu command";
                    // The pop-up menu opens on a right click on a picture that carries it.
                    if (isOnPictureMenu(control))
                        return canOpenPictureMenu(window_)
                                   ? std::nullopt
                                   : std::optional<std::string>("no picture with its pop-up menu is shown");
                }
                return unreachable(control);
            },
            [&](const Scroll& scroll) { return unreachable(scroll.bar); },
            [&](const StepWholeUnit& step) { return unreachable(step.bar); },
            [&](const Choose& choice) -> std::optional<std::string> {
                // A list of three items takes 0 to 2. The -1 that stands for no choice is refused
                // here, so a user event cannot clear the selection.
                if (choice.item < 0 || choice.item >= static_cast<int>(choice.list.items.size()))
                    return choice.list.name() + " has no item " + std::to_string(choice.item);
                return unreachable(choice.list);
            },
            [&](const SwitchPage& tab) -> std::optional<std::string> {
                if (tab.page < 0 || tab.page >= static_cast<int>(tab.notebook.pages.size()))
                    return tab.notebook.name() + " has no page " + std::to_string(tab.page);
                return unreachable(tab.notebook);
            },
            [&](const Focus& focus) { return unreachable(focus.control); },
            [&](const TypeText& typing) { return typingRefusal(typing.box); },
            [&](const ReplaceText& editing) { return typingRefusal(editing.box); },
            [&](const PointerMove& move) -> std::optional<std::string> {
                return pointerRefusal(move.picture, move.x, move.y, move.captured);
            },
            [&](const PointerRelease& release) -> std::optional<std::string> {
                return pointerRefusal(release.picture, release.x, release.y, release.captured);
            },
            [&](const TimerTick& tick) -> std::optional<std::string> {
                // A timer is judged only by its own enabled flag, so a tick that arrives after the
                // timer was stopped does nothing.
                if (!tick.timer.enabled)
                    return tick.timer.name() + " is stopped";
                return std::nullopt;
            },
            [&](const OpenLink&) -> std::optional<std::string> {
                if (window_.challenge)
                    return std::string("a challenge is running: end it before opening another experiment");
                return std::nullopt;
            },
            [&](const AddReading&) { return window_.addReadingRefusal(); },
            [&](const EditReading& edit) -> std::optional<std::string> {
                // The index is checked before the texts, so a missing reading is reported even
                // when the new values are wrong as well.
                if (std::optional<std::string> why = readingRefusal(edit.index))
                    return why;
                // perform() parses the same texts again and takes the Reading without a test.
                // Without this check, std::get would throw there on texts that do not parse.
                const std::variant<Reading, std::string> parsed = parseReading(edit.fringe, edit.length);
                if (const auto* why = std::get_if<std::string>(&parsed))
                    return *why;
                return std::nullopt;
            },
            [&](const DeleteReading& deletion) { return readingRefusal(deletion.index); },
            [&](const FindRadius&) -> std::optional<std::string> {
                // Both tests are needed: without a lab the optional is empty and compares unequal
                // to Spacer, so the first test alone would let the event through.
                if (labMeasurementOf(window_) == LabMeasurement::Spacer || !labMeasurementOf(window_))
                    return std::string("only the rings' readings find a wavelength or a radius");
                return std::nullopt;
            },
            [&](const AnswerText& answer) -> std::optional<std::string> {
                // The language can be answered with or without a challenge running, so this
                // returns before the challenge tests.
                if (answer.question == TextQuestion::Language)
                    return languageNamed(answer.text) ? std::nullopt
                                                      : std::optional("the program does not speak " + answer.text);
                // Joining by code needs that no challenge is running, while the other questions
                // left at this point need one that is.
                const bool forChallenge = answer.question != TextQuestion::ChallengeCode;
                if (forChallenge && !window_.challenge)
                    return std::string("no challenge is running");
                if (!forChallenge && window_.challenge)
                    return std::string("a challenge is running already: end it before joining another");
                return std::nullopt;
            },
        },
        event);
}

std::optional<std::string> Session::readingRefusal(int index) const
{
    if (!labMeasurementOf(window_))
        return std::string(readingsTexts.noLab);
    // With three readings the valid indexes are 0 to 2. Refusing negative ones here is what lets
    // perform() cast the index to std::size_t.
    if (index < 0 || index >= static_cast<int>(currentReadings(window_).size()))
        return "there is no reading " + std::to_string(index);
    return std::nullopt;
}

// Only the text box with the input focus takes the keys.
std::optional<std::string> Session::typingRefusal(const Memo& box) const
{
    if (std::optional<std::string> why = unreachable(box))
        return why;
    if (!hasFocus(box))
        return box.name() + " does not have the input focus (focus it first)";
    return std::nullopt;
}

// Without a picture the point is in the window's client area, otherwise in the picture's own
// coordinates, which isCoveredAt() converts. Capture lifts the tests for bare background and for
// covering, but a picture must still be usable.
std::optional<std::string> Session::pointerRefusal(const Picture* picture, int x, int y, bool captured) const
{
    // A captured pointer reaches what it went down on wherever it is.
    if (!picture)
        return captured || isBareBackground(window_, x, y)
                   ? std::nullopt
                   : std::optional<std::string>("the point is not on the bare window background");
    if (!canOperate(*picture))
        return picture->name() + " is not shown";
    if (!captured && isCoveredAt(window_, *picture, x, y))
        return picture->name() + " is covered by another control at that point";
    return std::nullopt;
}

std::optional<std::string> Session::apply(const UserEvent& event)
{
    // A refused event leaves the window, the focus and the queue as they were.
    if (std::optional<std::string> why = refusal(event))
        return why;
    perform(event);
    // A control that the event hid or disabled has lost the focus.
    if (focused_ && !canOperate(*focused_))
        focused_ = nullptr;
    gatherRequests();
    return std::nullopt;
}

// Must run only after refusal() has returned empty for the same event, as nothing is checked again
// here.
void Session::perform(const UserEvent& event)
{
    std::visit(Overloaded{
                   [&](const Click& click) {
                       Control& control = click.control;
                       switch (control.kind()) {
                       case ControlKind::CheckBox:
                           static_cast<CheckBox&>(control).userClick();
                           break;
                       case ControlKind::RadioButton:
                           static_cast<RadioButton&>(control).select();
                           break;
                       case ControlKind::MenuItem:
                           static_cast<MenuItem&>(control).click();
                           break;
                       // Button and SpeedButton come here, the clickable kinds that have no case
                       // of their own.
                       default:
                           static_cast<Button&>(control).click();
                           break;
                       }
                   },
                   [&](const Scroll& scroll) { scroll.bar.setPosition(scroll.position); },
                   [&](const StepWholeUnit& step) {
                       // The bar gets an absolute position, worked out from the window, the bar
                       // and the direction, so this ends in the same call as a scroll.
                       step.bar.setPosition(positionOfNextWholeUnit(window_, step.bar, step.direction));
                   },
                   [&](const Choose& choice) { choice.list.userSelect(choice.item); },
                   [&](const SwitchPage& tab) { tab.notebook.selectPage(tab.page); },
                   [&](const Focus& focus) { this->focus(focus.control, focus.cause); },
                   [&](const TypeText& typing) { typing.box.type(typing.characters); },
                   [&](const ReplaceText& editing) { editing.box.setText(editing.text); },
                   [&](const PointerMove& move) {
                       if (move.picture)
                           move.picture->mouseMove(move.x, move.y);
                       else
                           window_.backgroundPointerMoved(move.x, move.y);
                   },
                   [&](const PointerRelease& release) {
                       // The window background has no handler for a released button.
                       if (release.picture)
                           release.picture->mouseUp(release.x, release.y);
                   },
                   [&](const TimerTick& tick) { tick.timer.tick(); },
                   [&](const OpenLink& open) { window_.openExperimentLink(open.link); },
                   [&](const AddReading& addition) { window_.addReading(addition.fringe); },
                   [&](const EditReading& edit) {
                       window_.changeReading(static_cast<std::size_t>(edit.index),
                                             std::get<Reading>(parseReading(edit.fringe, edit.length)));
                   },
                   [&](const DeleteReading& deletion) {
                       window_.deleteReading(static_cast<std::size_t>(deletion.index));
                   },
                   [&](const FindRadius& find) { window_.findRadiusChosen(find.radius); },
                   [&](const AnswerText& answer) { window_.textAnswered(answer.question, answer.text); },
               },
               event);
}

bool Session::hasFocus(const Control& control) const
{
    return focused_ == &control;
}

void Session::focus(Control& control, FocusCause cause)
{
    // Has to be read before focused_ changes, or the control would always seem to have the focus
    // already. A text box is entered only when the user moves the focus into it, not when it
    // already had it or when the cause is another one.
    const bool entered = !hasFocus(control);
    focused_ = &control;
    if (entered && cause == FocusCause::User && control.kind() == ControlKind::Memo)
        static_cast<Memo&>(control).enter();
}

void Session::gatherRequests()
{
    // Read after the event was carried out, so if the event changed the language, its own messages
    // already come in the new one.
    const Language language = window_.language;
    for (Request& request : window_.takeRequests()) {
        // The request is still queued below, so the front end receives it too.
        if (std::holds_alternative<CloseWindow>(request) || std::holds_alternative<EndProgram>(request))
            ended_ = true;
        // What the front ends show, in the window's language.
        if (auto* error = std::get_if<ShowError>(&request))
            error->message = localise(language, error->message);
        if (auto* note = std::get_if<ShowNote>(&request))
            note->text = localise(language, note->text);
        if (auto* question = std::get_if<AskForText>(&request)) {
            question->title = localise(language, question->title);
            question->prompt = localise(language, question->prompt);
        }
        // Requests are added at the end, so those from earlier events that nobody has taken yet
        // keep their place in front.
        requests_.push_back(std::move(request));
    }
}

Requests Session::takeRequests()
{
    // Leaves an empty queue behind, so each request is handed out once.
    return std::exchange(requests_, {});
}

} // namespace fringolab
