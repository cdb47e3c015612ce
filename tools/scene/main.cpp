// fringolab-scene: runs the main window without a screen. It starts the
// window, plays the user events given as arguments, and writes every picture
// and the state of all controls into a folder.

#include "session/session.h"
#include "window/program_information.h"
#include "printable.h"
#include "scene_event.h"
#include "scene_output.h"
#include "scene_player.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Code 2 covers bad arguments, an unknown language and any SceneError; code 1 covers every other
// exception that reading, playing or writing the scene throws.
constexpr int exitBadScene = 2;
constexpr int exitCannotWrite = 1;

const char* const usage =
    "usage: fringolab-scene --out DIR [--language CODE] [EVENT ...]\n"
    "       fringolab-scene --help | --version\n"
    "events, one per argument:\n"
    "  scroll NAME POS       step NAME +1|-1       (a whole unit of the slider's value)\n"
    "  select NAME INDEX     click NAME\n"
    "  tab INDEX             tick N                focus NAME\n"
    "  move NAME X Y         release NAME X Y      (NAME a picture or form)\n"
    "  type NAME TEXT        (\\n in TEXT is Enter)\n"
    "  savefile PATH         canceldialog          (answers for the next save dialog)\n"
    "  savepicture N PATH    (answers Save Picture's dialog: the picture enlarged N times)\n"
    "  openfile PATH         (answers the next open dialog; canceldialog cancels it)\n"
    "  openlink LINK         (answers the next link dialog, File > Open Link)\n"
    "  chart D0 D1 N         (N gaps from D0 to D1 nm and their colours, to chart.txt)\n"
    "  profile               (the intensity profile as it stands, to profile.txt and .csv)\n"
    "  addreading M          (the ruler's reading on the top view as fringe or ring M)\n"
    "  editreading I M LEN   deletereading I       (reading I, counted from 0)\n"
    "  findradius 0|1        (the rings' readings find the wavelength, or the radius)\n"
    "  readings              (the readings window to readings.txt, its CSV to readings.csv)\n"
    "  challenge CODE        answer TEXT           teacherkey TEXT\n"
    "                        (typed into the Challenge menu's dialogs)\n"
    "  language NAME         (chosen in View > Language: Deutsch, or its code)\n"
    "The language (de, fr, …; en-XA the pseudo-language) is that of the messages,\n"
    "the locale's by default; the files written are the same in every language.\n"
    "Every event is played before anything is written. A scene with an event\n"
    "that is malformed or that a user could not perform then exits with 2 and\n"
    "writes nothing, neither the folder nor a saved file (but a file it saved\n"
    "and then opened again); one that cannot be written exits with 1.\n";

// Messages can quote raw arguments, so they pass through printable first. Handing the exit code
// back lets main report and leave in one return statement.
int fail(const std::string& message, int exitCode)
{
    std::cerr << "fringolab-scene: " << fringolab::printable(message) << '\n';
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace fringolab;

    // Saved files are written in the character set of the user's locale.
    std::setlocale(LC_CTYPE, "");
    // Answered before the check for --out, so that --help and --version work without a folder.
    switch (informationRequest(argc, argv)) {
    case InformationRequest::Help:
        std::cout << usage;
        return 0;
    case InformationRequest::Version:
        std::cout << versionText("fringolab-scene");
        return 0;
    case InformationRequest::None:
        break;
    }
    // The count is tested first, which keeps argv[1] and argv[2] within range.
    if (argc < 3 || std::strcmp(argv[1], "--out") != 0 || argv[2][0] == '\0') {
        std::cerr << usage;
        return exitBadScene;
    }
    const std::string folder = argv[2];
    int firstEvent = 3;

    Session session;
    // getenv gives null for an unset variable, and a string_view must not be built from null;
    // unset and empty therefore count as the same.
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value ? value : "");
    };
    session.window().language =
        languageOfEnvironment(variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
    // Recognised only directly after the folder; further on it would be read as an event. With
    // "--out d --language de" the code is argv[4] and events start at argv[5]. A missing code is
    // reported as the language "".
    if (argc > 3 && std::strcmp(argv[3], "--language") == 0) {
        const std::optional<Language> language = argc > 4 ? languageOfCode(argv[4]) : std::nullopt;
        if (!language)
            return fail(std::string("no language \"") + (argc > 4 ? argv[4] : "") + "\" is spoken", exitBadScene);
        session.window().language = *language;
        firstEvent = 5;
    }
    // Every event is read before the session starts, so a malformed last event stops the scene
    // before the first one is played. The events point at controls of the session's window, which
    // is declared earlier and so outlives them.
    std::vector<SceneEvent> events;
    try {
        for (int i = firstEvent; i < argc; ++i)
            events.push_back(parseEvent(argv[i], session.window()));

        ScenePlayer player(session);
        session.start();
        for (const SceneEvent& event : events)
            player.play(event);

        // Reached only when every event has played: a SceneError from play leaves the try block
        // before any save is committed or the folder written.
        player.commitSaves();
        writeSceneOutput(folder, session.window(), player.platform(), player.readings());
    } catch (const SceneError& error) {
        return fail(error.what(), exitBadScene);
    } catch (const std::exception& error) {
        return fail(error.what(), exitCannotWrite);
    }
    return 0;
}
