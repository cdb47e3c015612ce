/*
 * Drives a Session from scripted events in place of a user at a window. play() translates one
 * SceneEvent into user events, hands them to the session through deliver(), then works off the
 * requests the session raised and records them in platform_. Answers to dialogs do not go to the
 * session directly: they queue in dialogAnswers_ until a file or link dialog runs, so they must be
 * played before the event that opens it. Saved files gather in saves_ until commitSaves().
 */
#include "scene_player.h"

#include "optics/colour_chart.h"
#include "window/colour_chart_view.h"
#include "window/intensity_profile.h"
#include "window/measurement_lab.h"
#include "printable.h"
#include "session/request_handling.h"
#include "session/session.h"

#include <algorithm>
#include <random>
#include <iostream>
#include <stdexcept>
#include <variant>

namespace fringolab {

namespace {

[[noreturn]] void refuse(const SceneEvent& event, const std::string& why)
{
    throw SceneError("event \"" + event.text + "\": " + why);
}

// What the platform does to the input focus when the user works a control:
// it goes to the control, but never to a speed button or a menu entry.
bool takesFocusWhenUsed(const Control& control)
{
    switch (control.kind()) {
    case ControlKind::SpeedButton:
    case ControlKind::MenuItem:
        return false;
    default:
        return true;
    }
}

} // namespace

ScenePlayer::ScenePlayer(Session& session) : session_(session)
{
    // This callback and the one for writing files capture `this`, so the player must stay where it
    // is for as long as the session may call them.
    session_.askFileNamesWith([this](const FileDialog& dialog) -> std::optional<FileAnswer> {
        const bool opening = dialog.kind() == ControlKind::OpenDialog;
        int fileType = 0;
        std::optional<std::string> name = answerDialog(opening ? EventType::OpenFile : EventType::SaveFile, &fileType);
        // File types count from 0, as the enlargement less one. With four types offered, an
        // enlargement of 4 gives 3 and passes, while 5 gives 4 and is refused. The test for more
        // than 0 lets a plain savefile, whose type is 0, through a dialog that offers no types.
        if (fileType >= static_cast<int>(dialog.fileTypes.size()) && fileType > 0)
            refuse(*current_, "the save dialog that ran offers " +
                                  (dialog.fileTypes.empty() ? std::string("no enlargement")
                                                            : "enlargements up to " +
                                                                  std::to_string(dialog.fileTypes.size()) + " times"));
        if (!name)
            return std::nullopt;
        return FileAnswer{std::move(*name), fileType};
    });
    // New challenges draw their codes from a fixed sequence, so that a scene
    // plays the same every time.
    session_.window().drawChallengeNumber = [numbers = std::minstd_rand()]() mutable {
        // The generator lives inside the lambda and starts from its default seed, so each new
        // player begins the same sequence. The remainder keeps the number between 0 and
        // challengeNumbers - 1.
        return static_cast<int>(numbers() % challengeNumbers);
    };
    session_.window().writeFile = [this](const std::string& fileName, std::string_view bytes) {
        return holdBack(fileName, bytes);
    };
}

void ScenePlayer::play(const SceneEvent& event)
{
    // Set before perform(), because the dialog callback and the request handlers receive no event
    // of their own and take the one to blame from here.
    current_ = &event;
    perform(event);
    carryOutRequests();
    current_ = nullptr;
}

void ScenePlayer::deliver(const SceneEvent& event, const UserEvent& userEvent)
{
    // apply() returns a reason when the event could not be carried out and nothing when it was;
    // the reason ends up in the SceneError.
    if (std::optional<std::string> why = session_.apply(userEvent))
        refuse(event, *why);
}

void ScenePlayer::perform(const SceneEvent& event)
{
    if (session_.ended())
        refuse(event, "the program has already ended");
    Control* control = event.control;
    // The focus moves as an event of its own ahead of the action, and if the session refuses it,
    // the action is not delivered. Event types left out of this list, such as Type and Move, do
    // not shift the focus.
    if (control && takesFocusWhenUsed(*control) &&
        (event.type == EventType::Scroll || event.type == EventType::Step || event.type == EventType::Select ||
         event.type == EventType::Click || event.type == EventType::Tab))
        deliver(event, Focus{*control});

    switch (event.type) {
    case EventType::Scroll:
        // The casts in this switch are unchecked: they rely on the event's control being of the
        // class that its type calls for.
        deliver(event, Scroll{static_cast<ScrollBar&>(*control), event.number});
        break;
    case EventType::Step:
        deliver(event, StepWholeUnit{static_cast<ScrollBar&>(*control), event.number});
        break;
    case EventType::Select:
        deliver(event, Choose{static_cast<ComboBox&>(*control), event.number});
        break;
    case EventType::Click:
        deliver(event, Click{*control});
        break;
    case EventType::Tab:
        deliver(event, SwitchPage{static_cast<Notebook&>(*control), event.number});
        break;
    case EventType::Tick: {
        // Ticks arrive only while the timer runs, and only the user can start
        // a stopped timer again, so the rest are never delivered.
        Timer& timer = session_.window().drainTimer;
        // A tick may stop the timer, so `enabled` is read again before each one. If ten ticks are
        // asked for and the fourth stops the timer, four are delivered; on a timer already
        // stopped, none are, and that is no error.
        for (int tick = 0; tick < event.number && timer.enabled; ++tick)
            deliver(event, TimerTick{timer});
        break;
    }
    case EventType::Move:
        // A null control stays null through the cast, so a move can also be one over no picture.
        deliver(event, PointerMove{static_cast<Picture*>(control), event.x, event.y});
        break;
    case EventType::Release:
        deliver(event, PointerRelease{static_cast<Picture*>(control), event.x, event.y});
        break;
    case EventType::Focus:
        deliver(event, Focus{*control});
        break;
    case EventType::Type:
        deliver(event, TypeText{static_cast<Memo&>(*control), event.words});
        break;
    case EventType::SaveFile:
    case EventType::OpenFile:
    case EventType::OpenLink:
        dialogAnswers_.push_back({event.type, event.words});
        break;
    case EventType::SavePicture:
        // Scenes count enlargements from 1 and the dialog's file types from 0, so an enlargement
        // of 3 is queued as 2.
        dialogAnswers_.push_back({EventType::SaveFile, event.words, event.number - 1});
        break;
    case EventType::CancelDialog:
        // An answer without a path is what makes the dialog return nothing.
        dialogAnswers_.push_back({event.type, std::nullopt});
        break;
    case EventType::Chart:
        // Formatted at once, with the contrast setting of this moment, so later changes to the
        // window do not alter it. Another chart event replaces it.
        readings_.chart = formatChartRows(colourChartRows(event.firstGap, event.lastGap, event.number,
                                                          chartContrast(session_.window().realisticContrast())));
        break;
    case EventType::AddReading:
        deliver(event, AddReading{event.number});
        break;
    case EventType::EditReading:
        deliver(event, EditReading{event.number, event.firstWord, event.words});
        break;
    case EventType::DeleteReading:
        deliver(event, DeleteReading{event.number});
        break;
    case EventType::FindRadius:
        deliver(event, FindRadius{event.number == 1});
        break;
    case EventType::JoinChallenge:
        deliver(event, AnswerText{TextQuestion::ChallengeCode, event.words});
        break;
    case EventType::Answer:
        deliver(event, AnswerText{TextQuestion::ChallengeAnswer, event.words});
        break;
    case EventType::TeacherKey:
        deliver(event, AnswerText{TextQuestion::TeacherKey, event.words});
        break;
    case EventType::ChooseLanguage:
        deliver(event, AnswerText{TextQuestion::Language, event.words});
        break;
    case EventType::Readings:
        readings_.readings = readingsReport(session_.window());
        readings_.readingsCsv = readingsCsvOf(session_.window());
        break;
    case EventType::Profile: {
        const IntensityProfile profile = intensityProfileOf(session_.window());
        // Both texts are made from the same profile, so they describe the same moment.
        readings_.profile = formatIntensityProfile(profile);
        readings_.profileCsv = intensityProfileCsv(profile);
        break;
    }
    }
}

// The boxes and windows that a screen would show are reported on the standard
// error; the rest is kept for the scene's output. A link given to the link
// dialog is opened at once, and what that asks is carried out in turn.
void ScenePlayer::carryOutRequests()
{
    const auto report = [](const char* what, const std::string& text) {
        std::cerr << "fringolab-scene: " << what << ": " << printable(text) << '\n';
    };
    // Requests are taken again after each batch, because answering a link dialog applies another
    // event, whose own requests then come up in the next round.
    for (Requests requests = session_.takeRequests(); !requests.empty(); requests = session_.takeRequests())
        carryOut(
            std::move(requests),
            [&](CopyToClipboard& copy) {
                platform_.clipboard = std::move(copy.picture);
                // A picture displaces a copied link, and a link a picture, so at most one of the
                // two is set.
                platform_.clipboardText.reset();
            },
            [&](const ShowAbout&) { ++platform_.aboutBoxes; },
            [&](const CloseWindow&) {
                // Closing the window does not replace a recorded "endProgram", while EndProgram
                // replaces whatever is there.
                if (platform_.exitRequest == "none")
                    platform_.exitRequest = "closeWindow";
            },
            [&](const EndProgram&) { platform_.exitRequest = "endProgram"; },
            [&](const ShowError& error) { report("message box", error.message); },
            [&](const ShowNote& note) { report("information box", note.text); },
            [&](const OpenPhysicsGuide& guide) { platform_.physicsGuidePage = guide.experiment; },
            [&](const ShowColourChart&) { report("window", "interference colour chart"); },
            [&](const ShowIntensityProfile&) { report("window", "intensity profile"); },
            [&](const ShowReadings&) { report("window", "readings"); },
            [&](const CopyLink& link) {
                platform_.clipboardText = link.fragment;
                platform_.clipboard.reset();
            },
            [&](const AskForLink&) {
                if (std::optional<std::string> link = answerDialog(EventType::OpenLink))
                    deliver(*current_, OpenLink{std::move(*link)});
            },
            // The answer comes as an event of its own (challenge, answer, teacherkey).
            [&](const AskForText& question) { report("text dialog", question.prompt); },
            // The driver keeps nothing from one run to the next.
            [&](const RememberLanguage&) {});
}

// Uses up the answers in the order they were queued. When the file to open is one that a held-back
// save names, all held saves are committed first, so that the session finds it on disk with its
// saved contents.
std::optional<std::string> ScenePlayer::answerDialog(EventType kind, int* fileType)
{
    const char* dialog = kind == EventType::OpenFile ? "open" : kind == EventType::OpenLink ? "link" : "save";
    const char* answerEvent = kind == EventType::OpenFile   ? "openfile PATH"
                              : kind == EventType::OpenLink ? "openlink LINK"
                                                            : "savefile PATH";
    if (dialogAnswers_.empty())
        refuse(*current_, std::string("the ") + dialog + " dialog ran with no answer given (use " + answerEvent +
                              " or canceldialog first)");
    DialogAnswer answer = std::move(dialogAnswers_.front());
    // A cancel fits whichever dialog runs; other answers must match its kind. With a savefile
    // answer at the front, an open dialog is refused even if an openfile answer waits behind it.
    if (answer.kind != kind && answer.kind != EventType::CancelDialog)
        refuse(*current_,
               std::string("the ") + dialog + " dialog ran, but the next answer given is for the other dialog");
    dialogAnswers_.pop_front();
    if (fileType)
        *fileType = answer.fileType;
    // A file saved earlier in the scene is opened as saved.
    if (kind == EventType::OpenFile && answer.path &&
        std::any_of(saves_.begin(), saves_.end(),
                    [&](const PendingFile& save) { return save.fileName() == *answer.path; }))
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
    // Nothing means success to the session, although the file is not in place yet.
    return std::nullopt;
}

void ScenePlayer::commitSaves()
{
    // When two saves name the same file, the later one is committed last and its contents remain.
    for (PendingFile& save : saves_)
        if (std::optional<FileWriteError> error = save.commit())
            throw std::runtime_error("cannot write " + error->fileName + ": " + error->reason);
    // Emptied so that the files committed early by answerDialog() are not committed again at the
    // end of the scene.
    saves_.clear();
}

} // namespace fringolab
