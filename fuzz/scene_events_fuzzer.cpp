// The scene driver's events, one per line, parsed and played as
// fringolab-scene does with its arguments, up to the state it reports: a
// malformed event or one that a user could not perform stops the scene with a
// message that names it, and nothing crashes. The files a scene saves and
// opens stay in a temporary folder of their own.
#include "fuzz_check.h"
#include "temporary_folder.h"

#include "scene_event.h"
#include "scene_player.h"
#include "session/session.h"
#include "session/state_facts.h"

#include <algorithm>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace fringolab;
using fuzzing::check;

namespace {

// Enough events for a scene that opens what it saved and plays on.
constexpr std::size_t maxEvents = 12;
// The driver plays any number of ticks and chart rows; one input here stays
// quick.
constexpr int maxTicks = 20;
constexpr int maxChartRows = 200;

fuzzing::TemporaryFolder* folder = nullptr;

// One event a line. An event given as an argument cannot hold a NUL byte,
// which ends an event here too.
std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < maxEvents) {
        const std::size_t end = std::min(text.find_first_of(std::string_view("\n\0", 2)), text.size());
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// A file of the scene's own folder, whatever path the event gave.
std::string inFolder(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    return *folder / (name.empty() || name == "." || name == ".." ? "experiment.txt" : name);
}

void keepWithinBounds(SceneEvent& event)
{
    switch (event.type) {
    case EventType::Tick:
        event.number = std::min(event.number, maxTicks);
        break;
    case EventType::Chart:
        event.number = std::min(event.number, maxChartRows);
        break;
    case EventType::SaveFile:
    case EventType::SavePicture:
    case EventType::OpenFile:
        event.words = inFolder(event.words);
        break;
    default:
        break;
    }
}

void expectMessageNaming(const SceneError& error, const std::string& line)
{
    const std::string message = error.what();
    const std::string naming = "event \"" + line + "\": ";
    check(message.starts_with(naming) && message.size() > naming.size(),
          "the message \"" + message + "\" does not name the event and say what is wrong");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    folder = new fuzzing::TemporaryFolder;
    std::atexit([] { delete folder; });
    // The message boxes that the driver reports are of no interest here.
    std::cerr.setstate(std::ios::badbit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines = linesOf(std::string_view(reinterpret_cast<const char*>(data), size));
    // Whether an event is well formed depends on the window's controls alone,
    // which a window that never starts has as well; a scene whose events are
    // all well formed plays on a fresh window.
    static Session controlsOnly;
    for (const std::string& line : lines) {
        try {
            parseEvent(line, controlsOnly.window());
        } catch (const SceneError& error) {
            expectMessageNaming(error, line);
            return 0;
        }
    }

    Session session;
    std::vector<SceneEvent> events;
    for (const std::string& line : lines) {
        events.push_back(parseEvent(line, session.window()));
        keepWithinBounds(events.back());
    }

    ScenePlayer player(session);
    session.start();
    const SceneEvent* playing = nullptr;
    try {
        for (const SceneEvent& event : events) {
            playing = &event;
            player.play(event);
        }
        player.commitSaves();
        // The state that the driver writes for the scene.
        formatStateFacts(describeStateFacts(session.window()));
    } catch (const SceneError& error) {
        // Nothing is saved then, as in the driver.
        expectMessageNaming(error, playing->text);
    } catch (const std::runtime_error& error) {
        // A save to a name that cannot be written, such as a folder's.
        check(std::string_view(error.what()).starts_with("cannot write "),
              std::string("the scene failed with: ") + error.what());
    }
    folder->clear();
    return 0;
}
