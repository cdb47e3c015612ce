/*
 * Checks how a list of requests is handed out to handlers chosen by the type of their parameter.
 * At run time, a log filled by the handlers shows that each request reaches its own one and in
 * which order. At compile time, static assertions test the rule on sets of handlers: each kind of
 * request must be taken by exactly one, and none may take every kind. A new kind of request
 * therefore needs a handler in Handlers, an empty one below and a place in the full list.
 */
#include "session/request_handling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fringolab {
namespace {

// A front end's handlers: one for each kind of request.
struct Handlers {
    // One entry for each request carried out, with its content where it has some, so that both the
    // order and the data can be compared.
    std::vector<std::string> done;

    void carryOutAll(Requests requests)
    {
        // The order of the handlers does not matter, as each is found by its parameter type; it
        // differs on purpose from the order of the requests in the test.
        carryOut(
            std::move(requests), [&](const CopyToClipboard&) { done.push_back("copy"); },
            [&](const ShowAbout&) { done.push_back("about"); }, [&](const CloseWindow&) { done.push_back("close"); },
            [&](const EndProgram&) { done.push_back("end"); },
            [&](const ShowError& error) { done.push_back("error " + error.message); },
            [&](const ShowNote& note) { done.push_back("note " + note.text); },
            [&](const OpenPhysicsGuide& guide) { done.push_back("guide " + std::to_string(guide.experiment)); },
            [&](const ShowColourChart&) { done.push_back("chart"); },
            [&](const ShowIntensityProfile&) { done.push_back("profile"); },
            [&](const ShowReadings&) { done.push_back("readings"); },
            [&](const CopyLink& link) { done.push_back("link " + link.fragment); },
            [&](const AskForLink&) { done.push_back("ask for a link"); },
            [&](const AskForText& question) { done.push_back("ask " + question.prompt); },
            [&](const RememberLanguage& language) { done.push_back("remember " + language.code); });
    }
};

// One request of each of the fourteen kinds. The log must follow the order of the list, not that
// of the handlers, and carry the content along: OpenPhysicsGuide{2} becomes "guide 2".
TEST(CarryOut, HandsEachRequestToItsHandlerInOrder)
{
    Handlers handlers;
    handlers.carryOutAll({ShowNote{"saved"}, CopyToClipboard{Bitmap(1, 1)}, OpenPhysicsGuide{2}, ShowAbout{},
                          ShowError{"cannot"}, ShowColourChart{}, ShowIntensityProfile{}, ShowReadings{}, CopyLink{"#x"},
                          AskForLink{}, AskForText{TextQuestion::TeacherKey, "Challenge", "key?"},
                          RememberLanguage{"nl"}, CloseWindow{}, EndProgram{}});
    EXPECT_EQ(handlers.done,
              (std::vector<std::string>{"note saved", "copy", "guide 2", "about", "error cannot", "chart", "profile",
                                        "readings", "link #x", "ask for a link", "ask key?", "remember nl", "close",
                                        "end"}));
}

// A front end that does not handle a kind of request, or that would take any
// kind without looking, does not build.
const auto onCopy = [](const CopyToClipboard&) {};
// The bodies are empty because these handlers are never called; only their types are used, through
// decltype.
const auto onAbout = [](const ShowAbout&) {};
const auto onClose = [](const CloseWindow&) {};
const auto onEnd = [](const EndProgram&) {};
const auto onError = [](const ShowError&) {};
const auto onNote = [](const ShowNote&) {};
const auto onGuide = [](const OpenPhysicsGuide&) {};
const auto onChart = [](const ShowColourChart&) {};
const auto onProfile = [](const ShowIntensityProfile&) {};
const auto onReadings = [](const ShowReadings&) {};
const auto onCopyLink = [](const CopyLink&) {};
const auto onAskForLink = [](const AskForLink&) {};
const auto onAskForText = [](const AskForText&) {};
const auto onRememberLanguage = [](const RememberLanguage&) {};
// A generic lambda, which can be called with a request of any kind.
const auto onAnything = [](const auto&) {};

// The full set, one handler for each kind, must be accepted; otherwise the rejections below could
// come from a rule that refuses everything. Testing the condition as a value lets a wrong set be
// checked without a build that fails.
static_assert(handlesEachRequestOnce<decltype(onCopy), decltype(onAbout), decltype(onClose), decltype(onEnd),
                                     decltype(onError), decltype(onNote), decltype(onGuide), decltype(onChart),
                                     decltype(onProfile), decltype(onReadings), decltype(onCopyLink),
                                     decltype(onAskForLink), decltype(onAskForText), decltype(onRememberLanguage)>);
static_assert(!handlesEachRequestOnce<decltype(onCopy), decltype(onAbout), decltype(onClose), decltype(onEnd),
                                      decltype(onError), decltype(onNote), decltype(onGuide), decltype(onChart),
                                      decltype(onCopyLink), decltype(onAskForLink), decltype(onAskForText), decltype(onRememberLanguage)>,
              "the intensity profile is not handled");
// This one handler would be found for each kind if only the ability to call it counted. It must be
// turned away, or a new kind of request could go unnoticed.
static_assert(!handlesEachRequestOnce<decltype(onAnything)>, "a handler that takes every kind");
// The full set with onAbout added once more at the end, so every kind is covered and only the
// duplicate can be the reason for the rejection.
static_assert(!handlesEachRequestOnce<decltype(onCopy), decltype(onAbout), decltype(onClose), decltype(onEnd),
                                      decltype(onError), decltype(onNote), decltype(onGuide), decltype(onChart),
                                      decltype(onProfile), decltype(onReadings), decltype(onCopyLink),
                                      decltype(onAskForLink), decltype(onAskForText), decltype(onRememberLanguage), decltype(onAbout)>,
              "the about box is handled twice");

} // namespace
} // namespace fringolab
