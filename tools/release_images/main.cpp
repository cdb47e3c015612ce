// fringolab-release-images: makes the pictures that the package ships beside
// the program: the icon at every hicolor size from its drawing, and the
// software centre's screenshots of the real window, drawn off screen.
// Run it through the build's `release-images` target when the icon or the
// window changes, and commit what it writes.

#include "main_window.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>

#include <iostream>

using namespace fringolab;

namespace {

const int iconSizes[] = {16, 22, 24, 32, 48, 64, 128, 192, 256, 512};

template <typename Widget>
Widget* widgetNamed(const MainWindow& window, const char* name)
{
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path))
        return true;
    std::cerr << "fringolab-release-images: cannot write " << path.toStdString() << '\n';
    return false;
}

bool renderIcons(const QDir& icons)
{
    QSvgRenderer drawing(icons.filePath(QStringLiteral("org.fringolab.Fringolab.svg")));
    if (!drawing.isValid()) {
        std::cerr << "fringolab-release-images: cannot read the icon's drawing in " << icons.path().toStdString()
                  << '\n';
        return false;
    }
    for (const int size : iconSizes) {
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        drawing.render(&painter);
        painter.end();
        if (!save(icon, icons.filePath(QStringLiteral("%1x%1.png").arg(size))))
            return false;
    }
    return true;
}

void setScrollBar(const MainWindow& window, const char* name, int position)
{
    widgetNamed<QScrollBar>(window, name)->setValue(position);
}

void choose(const MainWindow& window, const char* name, int index)
{
    auto* box = widgetNamed<QComboBox>(window, name);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void tick(const MainWindow& window, const char* name)
{
    QTest::mouseClick(widgetNamed<QCheckBox>(window, name), Qt::LeftButton);
}

// Each scene starts from a freshly started window, as a user would set it up.
bool renderScreenshots(const QDir& screenshots)
{
    struct Scene {
        const char* file;
        void (*setUp)(MainWindow&);
    };
    const Scene scenes[] = {
        {"air-wedge.png",
         [](MainWindow& window) {
             setScrollBar(window, "thicknesssb", 200);
             setScrollBar(window, "wlsb", 1126); // sodium yellow, 589 nm
         }},
        {"newtons-rings.png",
         [](MainWindow& window) {
             widgetNamed<QTabWidget>(window, "typenb")->setCurrentIndex(1);
             choose(window, "curvecb", 1);
             setScrollBar(window, "radiussb", 60);
             tick(window, "wcb");
         }},
        {"soap-film.png",
         [](MainWindow& window) {
             widgetNamed<QTabWidget>(window, "typenb")->setCurrentIndex(2);
             setScrollBar(window, "wlsb", 1300);
             tick(window, "Crosscb");
             QTest::qWait(3000); // the film drains for 30 ticks
         }},
    };
    for (const Scene& scene : scenes) {
        MainWindow window;
        window.showCentred();
        scene.setUp(window);
        if (!save(window.grab().toImage(), screenshots.filePath(QString::fromLatin1(scene.file))))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: fringolab-release-images DATA_DIR\n";
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[1]));
    const bool done = renderIcons(QDir(data.filePath(QStringLiteral("icons")))) &&
                      renderScreenshots(QDir(data.filePath(QStringLiteral("screenshots"))));
    return done ? 0 : 1;
}
