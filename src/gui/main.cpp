#include "window/program_information.h"
#include "control_look.h"
#include "main_window.h"
#include "screen_scale.h"

#include <QApplication>
#include <QIcon>

#include <cstring>
#include <iostream>

namespace {

const char* const usage =
    "usage: fringolab [--help | --version | LINK]\n"
    "Opens Fringolab, a teaching program for thin-film interference, with the\n"
    "experiment of LINK if one is given: an address of the web page that ends in\n"
    "#..., as File > Copy Link makes it, or that part of it alone. Apart from Qt's\n"
    "own options, such as -platform NAME, it takes no other arguments.\n";

// A link holds its experiment after a '#'.
bool isLink(const char* argument)
{
    return std::strchr(argument, '#') != nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before Qt starts, so that they work without a display.
    switch (fringolab::informationRequest(argc, argv)) {
    case fringolab::InformationRequest::Help:
        std::cout << usage;
        return 0;
    case fringolab::InformationRequest::Version:
        std::cout << fringolab::versionText("fringolab");
        return 0;
    case fringolab::InformationRequest::None:
        break;
    }

    // Whole-number scale factors only, so pictures are enlarged by pixel
    // replication and never blurred.
    fringolab::prepareWholeNumberScaling();
    QApplication application(argc, argv);
    // Qt has taken its own options out of the arguments; anything left but
    // one link is a mistake.
    const int unexpected = argc > 2 || (argc == 2 && !isLink(argv[1])) ? argc - 1 : 0;
    if (unexpected > 0) {
        std::cerr << "fringolab: unexpected argument \"" << argv[argc - unexpected] << "\"\n" << usage;
        return 2;
    }
    const QString title = fringolab::toQString(fringolab::MainWindowModel::appearance.applicationTitle);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    QApplication::setApplicationVersion(QString::fromLatin1(fringolab::projectVersion()));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(fringolab::applicationId));
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(fringolab::applicationId)));

    fringolab::MainWindow window;
    window.showCentred();
    if (argc == 2)
        window.openLink(argv[1]);
    return QApplication::exec();
}
