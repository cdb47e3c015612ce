// fringolab-scene: runs the main window without a screen. It starts the
// window, plays the user events given as arguments, and writes every picture
// and the state of all controls into a folder.

#include "app/main_window.h"
#include "app/program_information.h"
#include "scene_event.h"
#include "scene_output.h"
#include "scene_player.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int exitBadScene = 2;
constexpr int exitCannotWrite = 1;

const char* const usage =
    "usage: fringolab-scene --out DIR [EVENT ...]\n"
    "       fringolab-scene --help | --version\n"
    "events, one per argument:\n"
    "  scroll NAME POS       select NAME INDEX     click NAME\n"
    "  tab INDEX             tick N                focus NAME\n"
    "  move NAME X Y         release NAME X Y      (NAME a picture or form)\n"
    "  type NAME TEXT        (\\n in TEXT is Enter)\n"
    "  savefile PATH         canceldialog          (answers for the next save dialog)\n"
    "  openfile PATH         (answers the next open dialog; canceldialog cancels it)\n"
    "  chart D0 D1 N         (N gaps from D0 to D1 nm and their colours, to chart.txt)\n";

} // namespace

int main(int argc, char** argv)
{
    using namespace fringolab;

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
    if (argc < 3 || std::strcmp(argv[1], "--out") != 0 || argv[2][0] == '\0') {
        std::cerr << usage;
        return exitBadScene;
    }
    const std::string folder = argv[2];

    Twedgefrm form;
    std::vector<SceneEvent> events;
    try {
        for (int i = 3; i < argc; ++i)
            events.push_back(parseEvent(argv[i], form));

        ScenePlayer player(form);
        form.FormCreate();
        for (const SceneEvent& event : events)
            player.play(event);

        try {
            writeSceneOutput(folder, form, player.requests());
            if (player.chart())
                writeChart(folder, *player.chart());
        } catch (const std::exception& error) {
            std::cerr << "fringolab-scene: " << error.what() << '\n';
            return exitCannotWrite;
        }
    } catch (const SceneError& error) {
        std::cerr << "fringolab-scene: " << error.what() << '\n';
        return exitBadScene;
    }
    return 0;
}
