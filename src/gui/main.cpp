#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fringolab"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Fringolab"));
    window.show();
    return QApplication::exec();
}
