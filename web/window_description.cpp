// Prints the main window as the page shows it once the program has started:
// the window, its controls and their state, as the model describes them, and
// the pictures that show, as the model draws them. The build puts all of it
// into the page, which shows the window from it while the module is still on
// its way; the model itself then draws the pictures again and has the last
// word on every control. It also prints the pictures of the physics guide.

#include "control_description.h"
#include "session/session.h"
#include "window/physics_guide.h"

#include <clocale>
#include <cstdint>
#include <iostream>

namespace {

// Each pixel as a canvas takes it, red, green, blue and opaque alpha from the
// lowest byte up, in one number.
void printPixels(std::ostream& out, const fringolab::Bitmap& bitmap)
{
    out << R"({"width":)" << bitmap.width() << R"(,"height":)" << bitmap.height() << R"(,"pixels":[)";
    const char* separator = "";
    for (fringolab::Colour colour : bitmap.pixels()) {
        out << separator << (std::uint32_t(colour) | 0xFF000000u);
        separator = ",";
    }
    out << "]}";
}

} // namespace

int main()
{
    // As in the page's module.
    std::setlocale(LC_ALL, "C.UTF-8");
    fringolab::Session session;
    session.start();
    const fringolab::MainWindowModel& window = session.window();
    fringolab::ControlStates states;
    std::cout << R"({"appearance":)" << fringolab::describeAppearance(fringolab::Language::English) << R"(,"texts":)"
              << fringolab::describeTexts(fringolab::Language::English) << R"(,"startTexts":)"
              << fringolab::describeStartTexts(window) << R"(,"controls":)"
              << fringolab::describeFixedControls(window) << R"(,"state":)" << states.changes(window)
              << R"(,"pictures":{)";
    const char* separator = "";
    for (const fringolab::Control* control : window.controls()) {
        const auto* picture = dynamic_cast<const fringolab::Picture*>(control);
        if (!picture || !fringolab::isShowing(*picture))
            continue;
        std::cout << separator << '"' << picture->name() << "\":";
        printPixels(std::cout, picture->snapshot());
        separator = ",";
    }
    // And the pictures of the physics guide, which the build writes beside its pages.
    std::cout << R"(},"guidePictures":{)";
    separator = "";
    for (const std::string& name : fringolab::guidePictureNames()) {
        std::cout << separator << '"' << name << "\":";
        printPixels(std::cout, *fringolab::guidePicture(name));
        separator = ",";
    }
    std::cout << "}}\n";
}
