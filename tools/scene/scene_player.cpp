#include "scene_player.h"

#include "window/main_window_model.h"
#include "optics/colour_chart.h"
#include "printable.h"
#include "reachability.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <variant>

namespace fringolab {

namespace {

[[noreturn]] void refuse(const SceneEvent& event, const std::string& why)
{
    throw SceneError("event \"" + event.text + "\": " + why);
}

bool isOnPopupMenu(const Control& item)
{
    for (const Control* c = item.parent; c; c = c->parent)
        if (c->kind() == ControlKind::PopupMenu)
            return true;
    return false;
}

} // namespace

ScenePlayer::ScenePlayer(MainWindowModel& window) : form_(window)
{
    form_.saveDialog.ask = [this] { return answerDialog(EventType::SaveFile); };
    form_.openDialog.ask = [this] { return answerDialog(EventType::OpenFile); };
    form_.writeFile = [this](const std::string& fileName, std::string_view bytes) {
        return holdBack(fileName, bytes);
    };
}

void ScenePlayer::play(const SceneEvent& event)
{
    if (requests_.closeWindow || requests_.endProgram)
        refuse(event, "the program has already ended");
    current_ = &event;
    requireReachable(event);
    perform(event);
    gatherRequests();
    current_ = nullptr;
}

void ScenePlayer::requireReachable(const SceneEvent& event) const
{
    Control* control = event.control;
    switch (event.type) {
    case EventType::Move:
    case EventType::Release:
        if (!control) {
            if (!isBareBackground(form_, event.x, event.y))
                refuse(event, "the point is not on the bare window background");
            return;
        }
        if (!canOperate(*control))
            refuse(event, control->name() + " is not shown");
        if (isCoveredAt(form_, *control, event.x, event.y))
            refuse(event, control->name() + " is covered by another control at that point");
        return;
    case EventType::Tick:
    case EventType::SaveFile:
    case EventType::OpenFile:
    case EventType::CancelDialog:
    case EventType::Chart:
        return;
    default:
        break;
    }
    if (control->kind() == ControlKind::MenuItem && isOnPopupMenu(*control)) {
        // The pop-up menu opens on a right click on a picture that carries it.
        const auto& controls = form_.controls();
        const bool reachable = std::any_of(controls.begin(), controls.end(), [&](const Control* c) {
            return c->kind() == ControlKind::Picture && static_cast<const Picture*>(c)->popupMenu &&
                   canOperate(*c);
        });
        if (!reachable)
            refuse(event, "no picture with its pop-up menu is shown");
        return;
    }
    if (!isShowing(*control))
        refuse(event, control->name() + " is not shown");
    if (!isEnabledWithParents(*control))
        refuse(event, control->name() + " is disabled");
    if (event.type == EventType::Type && !hasFocus(*control))
        refuse(event, control->name() + " does not have the input focus (focus it first)");
}

void ScenePlayer::perform(const SceneEvent& event)
{
    switch (event.type) {
    case EventType::Scroll:
        focus(*event.control);
        static_cast<ScrollBar*>(event.control)->setPosition(event.number);
        break;
    case EventType::Select:
        focus(*event.control);
        static_cast<ComboBox*>(event.control)->userSelect(event.number);
        break;
    case EventType::Click:
        click(*event.control);
        break;
    case EventType::Tab:
        focus(form_.experimentNotebook);
        form_.experimentNotebook.selectPage(event.number);
        break;
    case EventType::Tick:
        // Ticks arrive only while the timer runs, and only the user can start
        // a stopped timer again, so the rest are never delivered.
        for (int tick = 0; tick < event.number && form_.drainTimer.enabled; ++tick)
            form_.drainTimer.tick();
        break;
    case EventType::Move:
        if (event.control)
            static_cast<Picture*>(event.control)->mouseMove(event.x, event.y);
        else
            form_.backgroundPointerMoved(event.x, event.y);
        break;
    case EventType::Release:
        // The window background has no handler for a released button.
        if (event.control)
            static_cast<Picture*>(event.control)->mouseUp(event.x, event.y);
        break;
    case EventType::Focus:
        focus(*event.control);
        break;
    case EventType::Type:
        static_cast<Memo*>(event.control)->type(event.words);
        break;
    case EventType::SaveFile:
    case EventType::OpenFile:
        dialogAnswers_.push_back({event.type, event.words});
        break;
    case EventType::CancelDialog:
        dialogAnswers_.push_back({event.type, std::nullopt});
        break;
    case EventType::Chart:
        chart_ = formatChartRows(colourChartRows(event.firstGap, event.lastGap, event.number));
        break;
    }
}

void ScenePlayer::click(Control& control)
{
    switch (control.kind()) {
    case ControlKind::CheckBox:
        focus(control);
        static_cast<CheckBox&>(control).userClick();
        break;
    case ControlKind::RadioButton:
        focus(control);
        static_cast<RadioButton&>(control).select();
        break;
    case ControlKind::Button:
        focus(control);
        static_cast<Button&>(control).click();
        break;
    case ControlKind::SpeedButton:
        // A speed button never takes the focus.
        static_cast<Button&>(control).click();
        break;
    default:
        static_cast<MenuItem&>(control).click();
        break;
    }
}

// A control that is hidden or disabled has lost the focus, so entering it again
// counts as a new entry.
bool ScenePlayer::hasFocus(const Control& control) const
{
    return focused_ == &control && canOperate(control);
}

void ScenePlayer::focus(Control& control)
{
    if (hasFocus(control))
        return;
    focused_ = &control;
    if (control.kind() == ControlKind::Memo)
        static_cast<Memo&>(control).enter();
}

void ScenePlayer::gatherRequests()
{
    PlatformRequests latest = form_.takeRequests();
    if (latest.clipboard)
        requests_.clipboard = std::move(latest.clipboard);
    requests_.aboutDialogs += latest.aboutDialogs;
    if (latest.physicsGuidePage)
        requests_.physicsGuidePage = latest.physicsGuidePage;
    for (std::string& note : latest.notes) {
        std::cerr << "fringolab-scene: information box: " << printable(note) << '\n';
        requests_.notes.push_back(std::move(note));
    }
    requests_.closeWindow = requests_.closeWindow || latest.closeWindow;
    requests_.endProgram = requests_.endProgram || latest.endProgram;
    for (std::string& message : latest.errorMessages) {
        std::cerr << "fringolab-scene: message box: " << printable(message) << '\n';
        requests_.errorMessages.push_back(std::move(message));
    }
}

std::optional<std::string> ScenePlayer::answerDialog(EventType kind)
{
    const char* dialog = kind == EventType::OpenFile ? "open" : "save";
    if (dialogAnswers_.empty())
        refuse(*current_, std::string("the ") + dialog + " dialog ran with no answer given (use " +
                              (kind == EventType::OpenFile ? "openfile" : "savefile") + " PATH or canceldialog first)");
    DialogAnswer answer = std::move(dialogAnswers_.front());
    if (answer.kind != kind && answer.kind != EventType::CancelDialog)
        refuse(*current_, std::string("the ") + dialog + " dialog ran, but the next answer given is for the other dialog");
    dialogAnswers_.pop_front();
    // A file saved earlier in the scene is opened as saved.
    if (kind == EventType::OpenFile && answer.path &&
        std::any_of(saves_.begin(), saves_.end(), [&](const PendingFile& save) { return save.fileName() == *answer.path; }))
        commitSaves();
    return std::move(answer.path);
}

// A file that cannot be made ready fails the save at once, as it would in the
// window; one that can waits for the end of the scene.
std::optional<FileWriteError> ScenePlayer::holdBack(const std::string& fileName, std::string_view bytes)
{
    std::variant<PendingFile, FileWriteError> prepared = prepareFileWrite(fileName, bytes);
    if (FileWriteError* error = std::get_if<FileWriteError>(&prepared))
        return std::move(*error);
    saves_.push_back(std::move(std::get<PendingFile>(prepared)));
    return std::nullopt;
}

void ScenePlayer::commitSaves()
{
    for (PendingFile& save : saves_)
        if (std::optional<FileWriteError> error = save.commit())
            throw std::runtime_error("cannot write " + error->fileName + ": " + error->reason);
    saves_.clear();
}

} // namespace fringolab
