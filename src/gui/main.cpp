#include "window/program_information.h"
#include "control_look.h"
#include "main_window.h"
#include "screen_scale.h"

#include <QApplication>
#include <QIcon>

#include <iostream>

namespace {

const char* const usage =
    "usage: fringolab [--help | --version]\n"
    "Opens Fringolab, a teaching program for thin-film interference.\n"
    "Apart from Qt's own options, such as -platform NAME, it takes no arguments.\n";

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
    // Qt has taken its own options out of the arguments; anything left is a mistake.
    if (argc > 1) {
        std::cerr << "fringolab: unexpected argument \"" << argv[1] << "\"\n" << usage;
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
    return QApplication::exec();
}
