#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    // Whole-number scale factors only, so pictures are enlarged by pixel
    // doubling and never blurred.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fringolab"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Fringolab"));
    window.show();
    return QApplication::exec();
}
