#include "control_look.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Whole-number scale factors only, so pictures are enlarged by pixel
    // doubling and never blurred.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    const QString title = fringolab::toQString(fringolab::Twedgefrm::appearance.applicationTitle);
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);

    fringolab::MainWindow window;
    window.showCentred();
    return QApplication::exec();
}
